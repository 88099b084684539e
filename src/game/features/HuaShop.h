#pragma once
#include <string>

#include "game/profile/ProfileHooks.h"
#include "game/rules/HuaTables.h"

namespace hexpop {

// The flower shop's purchase rule (BuyHuaObj.ClickBuy) on the stored profile. The fertiliser
// boost (reward code 16) costs diamonds, every other item flower coins.
class HuaShop {
public:
    enum class Result { Bought, TooSoon, Closed, NotForSale, OverLimit, NotEnough };

    static constexpr const char* kLastBuyKey = "DB_HuaPayLastTime";
    static constexpr int kRepeatSeconds = 3;

    // Buys `quantity` units of the shop row `row` as one profile operation: nothing when the last
    // purchase is less than kRepeatSeconds old, the garden is closed, the row is not one of the
    // current period's items, the limit does not allow
    // the quantity or the currency does not cover the price. A purchase stores its time, spends,
    // credits (code, quantity x "iNum") and counts the units. `credited` gets what was credited.
    static Result Buy(const std::string& row, int quantity, RewardList* credited = nullptr);

    // "HuaID_" + code + "_" + row: the units of the item bought.
    static std::string CountKey(const HuaShopRow& item);
    static int Bought(const HuaShopRow& item);
    // Units the limit still allows; -1 without a limit.
    static int Remaining(const HuaShopRow& item);
    static bool PaysDiamonds(const HuaShopRow& item);
    // The balance the item is paid from.
    static int Balance(const HuaShopRow& item);
    static bool CanAfford(const HuaShopRow& item, int quantity);
};

}  // namespace hexpop
