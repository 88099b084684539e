#pragma once
#include <string>

namespace hexpop {

// One item of the shop's item list: a row of "BuyDaojuList" (ids 1 to 39).
struct BuyDaojuItem {
    int id = 0;
    int iconID = 0;               // reward code of the item
    int number = 0;               // amount; 100 with a booster code is one booster for 24 hours
    int money = 0, oldmoney = 0;  // price and struck-out price in diamonds
    int gold = 0, oldgold = 0;    // price and struck-out price in gold coins
    int sale = 0;                 // discount in percent shown on the badge; 0 = no badge
    int itype = 0;                // description group ("ShopDaojuInfo" + itype)
    std::string umeng;            // analytics name

    // The amount that means a booster for a day.
    static constexpr int kDayBooster = 100;

    // The row of `id`; TableError naming "BuyDaojuList", the row and the column when the row is
    // missing or a cell is not a whole number.
    static BuyDaojuItem Read(int id);

    // A booster for 24 hours (a booster code with amount 100); always sold for gold coins.
    bool IsDayBooster() const;
    // Sold for gold coins: the list's gold-priced item, or a 24-hour booster.
    bool SoldForGold(int goldId) const { return id == goldId || IsDayBooster(); }
    int Price(bool forGold) const { return forGold ? gold : money; }
    int OldPrice(bool forGold) const { return forGold ? oldgold : oldmoney; }
};

}  // namespace hexpop
