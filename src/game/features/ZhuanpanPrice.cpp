/*
 * Reads one row of the price table into a value and throws when the row is absent or its price is
 * negative, so no half-filled price is returned.
 */
#include "game/features/ZhuanpanPrice.h"

#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"

namespace hexpop {

ZhuanpanPrice ZhuanpanPrice::Read(int tier) {
    const ConfigTable& t = DataManager::Instance().dDatazhuanpanMoney;
    const std::string key = std::to_string(tier);
    // The table decides which tiers exist; kMaxTier only words the message.
    if (!t.Has(key))
        throw TableError("table " + t.Name() + ": no row \"" + key + "\" (the wheel's price rows are 0 to " +
                         std::to_string(kMaxTier) + ")");
    ZhuanpanPrice p;
    p.tier = tier;
    p.Type = t.Int(key, "Type");
    p.money = t.Int(key, "money");
    p.UpText = t.Cell(key, "UpText");
    if (p.money < 0)
        throw TableError("table " + t.Name() + ", row \"" + key + "\", column \"money\": a price below 0");
    return p;
}

}  // namespace hexpop
