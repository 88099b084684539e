#pragma once
#include <string>

#include "game/ui/BasePanel.h"

namespace eng {
class Text;
}

namespace hexpop {

// The domestic edition's lives panel: two refills to five lives for diamonds (rows 1 and 2 of
// "ChinaBuyLive"), the store products of rows 3 and 4 ("Fivelives", "TwoHourUnlimitedLives"),
// and the lives with the time to the next one (or the infinite time left), refreshed once a
// second. A diamond refill with too few diamonds opens the diamond shop instead.
class BuyLivesChinaUIPanel : public BasePanel {
public:
    static inline BuyLivesChinaUIPanel* panel = nullptr;
    static constexpr int kLivesShown = 5;  // the refill is "up to 5" whatever the maximum

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnUpdate() override;

    void OnS_Button();  // the first diamond refill
    void Buy();         // the second diamond refill
    // Refills to five lives for `money` diamonds; `count` is the row's lives (shown, not used).
    // With full lives (or infinite lives) nothing is sold.
    void BuyTiLi(int money, int count);
    // Asks the store for a product of the table.
    void BuyProduct(int row);
    void OnCloseButton();
    // Lives, countdown and the price labels.
    void Refresh();

    // A "ChinaBuyLive" row's diamond price and store product (empty for a diamond offer).
    static int OfferMoney(int row);
    static std::string OfferProduct(int row);

private:
    double nextTick_ = 0;
};

}  // namespace hexpop
