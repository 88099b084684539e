#pragma once
#include "game/play/BoosterBuyPanelBase.h"

namespace hexpop {

class MuTong;

// The barrel purchase panel: fills the barrel the player tapped before it was full
// (BubbleSpawner::buyskillGang, GameUI::iGangType) and closes; the barrel is then tapped again.
class BuyGangUIPanel : public BoosterBuyPanelBase {
public:
    static inline BuyGangUIPanel* panel = nullptr;
    // Icons by icon number 1..4: the booster shot and its barrel.
    static constexpr const char* LGangSprite[4] = {"Img/bubble/47", "Img/bubble/46", "Img/bubble/49",
                                                   "Img/bubble/48"};
    static constexpr const char* LGangSprite2[4] = {"Img/game/mutong_1", "Img/game/mutong_2",
                                                    "Img/game/mutong_4", "Img/game/mutong_5"};

    // The barrel (1..5) and its icon number (1..4).
    int iGangType = 1;
    int iIcon = 1;

    // The icon number of barrel i: 1, 2, 3, 4 for barrels 1, 2, 4, 5; barrel 3 shows barrel 1's
    // texts with icon number 4.
    static int IconNumber(int barrel);
    // The barrel that a purchase fills: the one remembered at the tap.
    static MuTong* RememberedBarrel();

    UIPanelType GetUIPanelType() override { return UIPanelType::BuyGangUI; }
    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    std::string PriceRow() const override;
    bool CanDeliver() const override;
    void Deliver(bool diamonds) override;
    bool CloseAfterDiamonds() const override { return true; }
};

}  // namespace hexpop
