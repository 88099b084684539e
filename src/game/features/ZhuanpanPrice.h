#pragma once
#include <string>

namespace hexpop {

// The price of a spin at one tier (DataManager.dDatazhuanpanMoney: "zhuanpanMoneyGG" in the
// Google Play edition, else "zhuanpanMoney"), rows "0".."4".
struct ZhuanpanPrice {
    static constexpr int kMaxTier = 4;
    static constexpr int kGoldType = 1;  // "Type" 1: gold coins; any other: diamonds

    int tier = 0;
    int Type = 0;
    int money = 0;
    std::string UpText;  // Language key of the spin button's caption

    // Tier `tier` (0..4); TableError naming the table, the row and the column when the row is
    // missing, a cell is not a whole number or the price is below 0.
    static ZhuanpanPrice Read(int tier);
    bool Gold() const { return Type == kGoldType; }
};

}  // namespace hexpop
