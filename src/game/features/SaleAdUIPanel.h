#pragma once
#include <string>

#include "game/profile/ProfileHooks.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// The offer panel (panel type SaleAdUI): the offer of DataManager.sale_adKey with its poster,
// title and buy button. Two keys are the panel's own: "SaleAdUILoginReward", whose button
// ("SaleAdUIFree") gives the free login pack once per profile, and "Pay2", whose button opens the
// shop; any other key is a store product its button buys. Closing it after a result goes back to
// the map (SaleAdPage::AfterClose).
class SaleAdUIPanel : public BasePanel {
public:
    static inline SaleAdUIPanel* panel = nullptr;
    static constexpr const char* kLoginRewardKey = "SaleAdUILoginReward";
    static constexpr const char* kShopKey = "Pay2";

    std::string key;
    bool isClickPayBtn = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnExit() override;
    void OnBuyBtn();
    void OnCloseButton();

    // The free login pack: one booster of code 7, 18 diamonds and one booster of code 8.
    static RewardList LoginReward();
    // Gives the login pack unless it was taken ("SaleAdUILoginReward"); false when it was.
    static bool TakeLoginReward();
};

}  // namespace hexpop
