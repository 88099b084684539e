#pragma once
#include "game/play/BoosterBuyPanelBase.h"

namespace hexpop {

// The in-level booster purchase panel of the domestic edition: one booster of the button the
// player tapped with an empty stock (DataManager::iSkillOpenType, 1..3; stock type 4..6).
class BuySkillUIChinaPanel : public BoosterBuyPanelBase {
public:
    static inline BuySkillUIChinaPanel* panel = nullptr;
    // Headers and descriptions of buttons 1..3, and their icons.
    static constexpr const char* kIcon[3] = {"Img/ui/booster_4", "Img/ui/booster_5", "Img/ui/booster_6"};

    // The stock type being bought (4..6).
    int iSkillType = 4;

    UIPanelType GetUIPanelType() override { return UIPanelType::BuySkillUIChina; }
    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    std::string PriceRow() const override;
    void Deliver(bool diamonds) override;
    bool CloseAfterDiamonds() const override { return false; }
};

}  // namespace hexpop
