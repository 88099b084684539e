/*
 * Reads one row of the loaded shop item table into a plain struct and rejects rows with an
 * unusable amount or price.
 */
#include "game/features/BuyDaojuItem.h"

#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"

namespace hexpop {

BuyDaojuItem BuyDaojuItem::Read(int id) {
    const ConfigTable& table = DataManager::Instance().dDataBuyDaojuList;
    const std::string row = std::to_string(id);
    if (!table.Has(row)) throw TableError("BuyDaojuList: no row \"" + row + "\" (a shop item id)");
    BuyDaojuItem item;
    item.id = id;
    item.iconID = table.Int(row, "iconID");
    item.number = table.Int(row, "number");
    item.money = table.Int(row, "money");
    item.oldmoney = table.Int(row, "oldmoney");
    item.gold = table.Int(row, "gold");
    item.oldgold = table.Int(row, "oldgold");
    item.sale = table.Int(row, "sale");
    item.itype = table.Int(row, "itype");
    item.umeng = table.Cell(row, "umeng");
    // A price of 0 is accepted. The old prices, sale and itype are not range-checked.
    if (item.number < 1 || item.money < 0 || item.gold < 0)
        throw TableError("BuyDaojuList row \"" + row + "\": number must be at least 1 and prices at least 0");
    return item;
}

bool BuyDaojuItem::IsDayBooster() const {
    // Both conditions are needed: another item may have the amount 100, and a booster with a
    // different amount is an ordinary counted item.
    return iconID >= ChinaPay::kBooster1 && iconID <= ChinaPay::kBooster6 && number == kDayBooster;
}

}  // namespace hexpop
