/*
 * Turns one prize row into a checked value: the row number becomes the string key, cells become
 * fields, and a value out of range throws with its table, row and column. Both label names are
 * kept, since the edition is asked only when LabelKey is called.
 */
#include "game/features/ZhuanpanPrize.h"

#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"

namespace hexpop {

ZhuanpanPrize ZhuanpanPrize::Read(int row) {
    const ConfigTable& t = DataManager::Instance().dDatazhuanpan;
    const std::string key = std::to_string(row);
    if (!t.Has(key))
        throw TableError("table " + t.Name() + ": no row \"" + key + "\" (the wheel's prize rows are 1 to " +
                         std::to_string(kRows) + ")");
    ZhuanpanPrize p;
    p.row = row;
    p.icon = t.Int(key, "icon");
    p.inumber = t.Int(key, "inumber");
    p.name = t.Cell(key, "name");
    p.nameen = t.Cell(key, "nameen");
    for (int i = 0; i < kTiers; ++i) {
        // For i = 3 this fills imax[3] from column "imax3". A weight of 0 is accepted; only
        // negative ones throw.
        const std::string column = "imax" + std::to_string(i);
        p.imax[i] = t.Int(key, column);
        if (p.imax[i] < 0)
            throw TableError("table " + t.Name() + ", row \"" + key + "\", column \"" + column +
                             "\": a weight below 0");
    }
    if (!ChinaPay::IsCode(p.icon))
        throw TableError("table " + t.Name() + ", row \"" + key +
                         "\", column \"icon\": " + std::to_string(p.icon) + " is no reward code");
    if (p.inumber < 1)
        throw TableError("table " + t.Name() + ", row \"" + key +
                         "\", column \"inumber\": an amount below 1");
    return p;
}

const std::string& ZhuanpanPrize::LabelKey() const {
    // Returns a reference into this prize, so it must not outlive the object.
    return DataManager::Instance().bGooglePay ? nameen : name;
}

}  // namespace hexpop
