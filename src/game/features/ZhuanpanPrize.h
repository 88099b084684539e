#pragma once
#include <array>
#include <string>

namespace hexpop {

// One prize row of the lottery wheel's table (DataManager.dDatazhuanpan: "zhuanpanGG" in the
// Google Play edition, else "zhuanpan"), rows "1".."10".
struct ZhuanpanPrize {
    static constexpr int kRows = 10;
    static constexpr int kTiers = 5;  // weight columns "imax0".."imax4"
    // An amount of 100 with a booster code is a booster for 24 hours (the segment's marker).
    static constexpr int kTimeLimitedAmount = 100;

    int row = 0;
    int icon = 0;              // reward code, also the icon number
    int inumber = 0;           // amount
    std::string name, nameen;  // Language keys of the label
    std::array<int, kTiers> imax{};

    // Row `row` (1..10); TableError naming the table, the row and the column when the row is
    // missing, a cell is not a whole number, the code is no reward code, the amount is below 1
    // or a weight is negative.
    static ZhuanpanPrize Read(int row);
    // The label's key of the running edition ("nameen" in the Google Play edition).
    const std::string& LabelKey() const;
    // The segment shows the time-limited marker.
    bool TimeLimited() const { return inumber == kTimeLimitedAmount; }
};

}  // namespace hexpop
