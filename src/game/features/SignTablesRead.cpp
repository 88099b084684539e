// The reading and checking of the sign-in tables (SignTables::Parse).
#include <optional>
#include <string_view>

#include "game/profile/ChinaPay.h"
#include "game/rules/SignTables.h"

namespace hexpop {
namespace {

// Shared prefix of the fault texts, so each names its table, row and column: a table T, row 3 and
// column x give Data/T: row "3", column "x".
std::string Where(const ConfigTable& t, std::string_view row, std::string_view column) {
    return "Data/" + t.Name() + ": row \"" + std::string(row) + "\", column \"" + std::string(column) + "\"";
}

// Empty means the cell is missing or not a whole number, and the fault is already recorded, so
// callers just stop. A cell holding 0 is a valid result, which is why the optional is tested and
// not the number.
std::optional<int> IntCell(const ConfigTable& t, const std::string& row, const std::string& column,
                           std::vector<std::string>& faults) {
    const std::string* cell = t.FindCell(row, column);
    int32_t v = 0;
    if (!cell) {
        faults.push_back(Where(t, row, column) + ": missing");
        return std::nullopt;
    }
    if (!ParseDecimalInt(*cell, v)) {
        faults.push_back(Where(t, row, column) + ": \"" + *cell + "\" is not a whole number");
        return std::nullopt;
    }
    return v;
}

// A reward pair read from two cells: a reward code and an amount above 0. `optional` slots may
// hold a code of 0 or less (no reward there); they give {0, 0}.
std::optional<std::pair<int, int>> PairCells(const ConfigTable& t, const std::string& row,
                                             const std::string& codeColumn, const std::string& amountColumn,
                                             bool optional, std::vector<std::string>& faults) {
    // The code is settled before the amount is looked at: an empty optional slot may lack its
    // amount cell, and a bad code gives one fault instead of two.
    const std::optional<int> code = IntCell(t, row, codeColumn, faults);
    if (!code) return std::nullopt;
    // {0, 0} says "empty slot" and nullopt says "broken slot"; ParseSlots skips the first and
    // fails on the second.
    if (optional && *code <= 0) return std::pair{0, 0};
    if (!ChinaPay::IsCode(*code)) {
        faults.push_back(Where(t, row, codeColumn) + ": " + std::to_string(*code) + " is no reward code (" +
                         std::to_string(ChinaPay::kFirstCode) + ".." + std::to_string(ChinaPay::kLastCode) +
                         ")");
        return std::nullopt;
    }
    const std::optional<int> amount = IntCell(t, row, amountColumn, faults);
    if (!amount) return std::nullopt;
    if (*amount <= 0) {
        faults.push_back(Where(t, row, amountColumn) + ": the amount " + std::to_string(*amount) +
                         " is not above 0");
        return std::nullopt;
    }
    return std::pair{*code, *amount};
}

// "code|amount" entries separated by "F".
bool ParseEntries(const ConfigTable& t, const std::string& row, RewardList& out,
                  std::vector<std::string>& faults) {
    const char* column = "reward";
    const std::string* cell = t.FindCell(row, column);
    if (!cell) {
        faults.push_back(Where(t, row, column) + ": missing");
        return false;
    }
    // The loop stops once kQiandaoRewards entries are read, so text after them is not checked. It
    // also stops when nothing is left, so a trailing F adds no entry; too few entries are reported
    // below.
    std::string_view rest = *cell;
    while (static_cast<int>(out.size()) < SignTables::kQiandaoRewards && !rest.empty()) {
        const size_t f = rest.find('F');
        const std::string_view entry = rest.substr(0, f);
        // With "1|5F2|3" the first pass takes "1|5" and leaves "2|3". The second finds no F, takes
        // all that is left and empties `rest`, which ends the loop.
        rest = f == std::string_view::npos ? std::string_view{} : rest.substr(f + 1);
        int code = 0, amount = 0;
        if (!ChinaPay::ParseReward(entry, code, amount) || !ChinaPay::IsCode(code) || amount <= 0) {
            faults.push_back(Where(t, row, column) + ": \"" + std::string(entry) +
                             "\" is not a reward code|amount above 0");
            // Entries read before the bad one stay in `out`, so the list may be used only when the
            // result is true.
            return false;
        }
        out.emplace_back(code, amount);
    }
    if (static_cast<int>(out.size()) < SignTables::kQiandaoRewards) {
        faults.push_back(Where(t, row, column) + ": \"" + *cell + "\" holds fewer than " +
                         std::to_string(SignTables::kQiandaoRewards) +
                         " rewards (code|amount, separated by F)");
        return false;
    }
    return true;
}

// The four optional slots "reward"k / "count"k; at least one must hold a reward.
bool ParseSlots(const ConfigTable& t, const std::string& row, RewardList& out,
                std::vector<std::string>& faults) {
    // A bad slot does not end the loop: the later slots are still read, so one run reports the
    // faults of all of them.
    bool ok = true;
    for (int k = 1; k <= SignTables::kGiftSlots; ++k) {
        const auto p =
            PairCells(t, row, "reward" + std::to_string(k), "count" + std::to_string(k), true, faults);
        if (!p) {
            ok = false;
        } else if (p->first > 0) {
            // Empty slots leave no gap: rewards in slots 1 and 3 become entries 0 and 1, so a
            // position in the list does not tell the slot number.
            out.push_back(*p);
        }
    }
    // Reported only when every slot read properly. After a broken slot an empty list is just its
    // consequence, and that fault is already recorded.
    if (ok && out.empty()) {
        faults.push_back(Where(t, row, "reward1") + ": no reward in any of the four slots");
        return false;
    }
    return ok;
}

// True means the row is absent and reported. The callers then skip the whole row, which gives one
// fault per row and not one per column.
bool MissingRow(const ConfigTable& t, const std::string& row, std::vector<std::string>& faults) {
    if (t.Has(row)) return false;
    faults.push_back("Data/" + (t.Name().empty() ? std::string("(sign-in table)") : t.Name()) + ": row \"" +
                     row + "\" is missing");
    return true;
}

}  // namespace

// A null source is replaced by the default-built table, so the parsers need no null checks and its
// absent rows are reported like those of any other table. Nothing stops at the first fault: all
// four tables add to the same `faults`, and the per-row flags tell which rows can be used.
SignTables::Parsed SignTables::Parse(const Sources& tables) {
    Parsed out;
    const ConfigTable empty;
    ParseSevenDays(tables.Signmap7 ? *tables.Signmap7 : empty, out);
    ParseSquares(tables.Signmap31 ? *tables.Signmap31 : empty, out);
    ParseCycle(tables.Signmap31Reward ? *tables.Signmap31Reward : empty, out);
    ParseWeek(tables.signinGG ? *tables.signinGG : empty, out);
    return out;
}

// The two halves of a day are judged apart: a broken "reward" cell clears qiandaoOk but giftOk can
// still be true. The arrays are indexed by the row number itself, from 1.
void SignTables::ParseSevenDays(const ConfigTable& t, Parsed& out) {
    for (int d = 1; d <= kSevenDays; ++d) {
        const std::string row = std::to_string(d);
        if (MissingRow(t, row, out.faults)) continue;
        out.qiandaoOk[d] = ParseEntries(t, row, out.qiandao[d], out.faults);
        out.giftOk[d] = ParseSlots(t, row, out.gift[d], out.faults);
    }
}

void SignTables::ParseSquares(const ConfigTable& t, Parsed& out) {
    for (int s = 1; s <= kSquares; ++s) {
        const std::string row = std::to_string(s);
        if (MissingRow(t, row, out.faults)) continue;
        // Both cells are read before either is tested, so a row lacking x and y reports both.
        const std::optional<int> x = IntCell(t, row, "x", out.faults), y = IntCell(t, row, "y", out.faults);
        if (!x || !y) continue;
        // The edges belong to the board: 0 and kBoardWidth or kBoardHeight themselves are
        // accepted.
        if (*x < 0 || *x > kBoardWidth || *y < 0 || *y > kBoardHeight) {
            out.faults.push_back(Where(t, row, "x") + ": " + std::to_string(*x) + "-" + std::to_string(*y) +
                                 " lies outside the board (0-" + std::to_string(kBoardWidth) + " by 0-" +
                                 std::to_string(kBoardHeight) + ")");
            continue;
        }
        out.squares[s] = {*x, *y};
        out.squareOk[s] = true;
    }
}

void SignTables::ParseCycle(const ConfigTable& t, Parsed& out) {
    for (int d = 1; d <= kCycleDays; ++d) {
        const std::string row = std::to_string(d);
        if (MissingRow(t, row, out.faults)) continue;
        // A box day takes one to four rewards from the optional slots. Any other day must have
        // exactly the pair reward1/count1, where a code of 0 is a fault and not an empty slot.
        if (IsBoxDay(d)) {
            out.cycleOk[d] = ParseSlots(t, row, out.cycle[d], out.faults);
            continue;
        }
        const auto p = PairCells(t, row, "reward1", "count1", false, out.faults);
        if (!p) continue;
        out.cycle[d] = {*p};
        out.cycleOk[d] = true;
    }
}

// Rows count straight through the sets, so a multiple of kWeekDays is the last day of a set; with
// seven-day weeks row 14 ends the second set. That day needs a second reward from its own two
// columns.
void SignTables::ParseWeek(const ConfigTable& t, Parsed& out) {
    for (int r = 1; r <= kWeekSets * kWeekDays; ++r) {
        const std::string row = std::to_string(r);
        if (MissingRow(t, row, out.faults)) continue;
        const auto day = PairCells(t, row, "icon", "inumber1", false, out.faults);
        if (!day) continue;
        out.week[r] = {*day};
        if (r % kWeekDays == 0) {
            const auto second = PairCells(t, row, "reward", "inumber2", false, out.faults);
            // The first reward is already stored here while weekOk stays unset, so weekOk has to
            // be checked before the list is used.
            if (!second) continue;
            out.week[r].push_back(*second);
        }
        out.weekOk[r] = true;
    }
}

}  // namespace hexpop
