#pragma once
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Text;
}

namespace hexpop {

// The booster purchase panel of the other editions: offers of 1, 3 and 9 boosters of one type
// at the prices of the edition's price table ("SkillPriceChina" in the domestic edition,
// "SkillPrice" otherwise; columns "numb1", "numb3", "numb9"), paid in gold coins ("buyType" 1)
// or diamonds (2). Opened during a level for in-level button DataManager::iSkillOpenType (1..3,
// stock types 4..6); elsewhere for that stock type itself. Too few diamonds opens the diamond
// shop; too few gold coins does nothing. A purchase closes the panel.
class BuySkillUIPanel : public BasePanel {
public:
    static inline BuySkillUIPanel* panel = nullptr;
    static constexpr std::array<int, 3> kOffers = {1, 3, 9};
    static constexpr int kPayGold = 1, kPayDiamonds = 2;
    static constexpr const char* kIcon[7] = {"Img/ui/booster_0", "Img/ui/booster_1", "Img/ui/booster_2",
                                             "Img/ui/booster_3", "Img/ui/booster_4", "Img/ui/booster_5",
                                             "Img/ui/booster_6"};
    static constexpr const char* kGoldIcon = "Img/ui/icon_coin";
    static constexpr const char* kDiamondIcon = "Img/ui/icon_diamond";

    // The stock type on sale (0..6), how it is paid and the price of each offer (-1: no row).
    int iSkillType = 4;
    int buyType = kPayGold;
    std::array<int, 3> prices{-1, -1, -1};
    std::array<eng::Ref<eng::Text>, 3> priceTexts;

    // The stock type the panel sells when opened now.
    static int OpenType();
    // Buys offer i (0..2).
    void Buy(int i);

    UIPanelType GetUIPanelType() override { return UIPanelType::BuySkillUI; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadPrices();
    bool closing_ = false;
};

}  // namespace hexpop
