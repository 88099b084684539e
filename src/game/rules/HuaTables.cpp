/*
 * Turns rows of the five garden tables into typed records and refuses cells outside their range.
 * The lookups pass the loaded tables to the Read functions, while Check runs the same readers on
 * the tables handed to it, so both keep the same rules. A refused cell ends its reader with a
 * TableError that names the place. Periods logs and drops such a row, Check collects the message,
 * and the other lookups let the error reach their caller. Only the periods are cached; other rows
 * are read anew at each call.
 */
#include "game/rules/HuaTables.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"

namespace hexpop {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kMaxHealth = 100;

std::string Where(const ConfigTable& t, const std::string& row, const std::string& column) {
    return "table " + t.Name() + ", row \"" + row + "\", column \"" + column + "\"";
}

[[noreturn]] void Fail(const ConfigTable& t, const std::string& row, const std::string& column,
                       const std::string& what) {
    throw TableError(Where(t, row, column) + ": " + what);
}

// A whole number of the cell within [lo, hi].
int Number(const ConfigTable& t, const std::string& row, const std::string& column, int lo, int hi) {
    const int v = t.Int(row, column);
    // Both ends are allowed. INT32_MAX stands for no upper limit and is left out of the message: a
    // 0 where 1 is the least reads "0 is outside 1..".
    if (v < lo || v > hi)
        Fail(t, row, column,
             std::to_string(v) + " is outside " + std::to_string(lo) + ".." +
                 (hi == INT32_MAX ? std::string("") : std::to_string(hi)));
    return v;
}

// The garden's tables, as the catalogue loaded them.
const DataManager& DM() {
    return DataManager::Instance();
}

}  // namespace

std::vector<HuaRewardItem> HuaTables::ParseRewardList(const std::string& text, const std::string& where) {
    std::vector<HuaRewardItem> items;
    // "3|2|50F5|1|100" gives {3, 2, 50} and {5, 1, 100}, provided both codes exist. One bad item
    // throws, so a list is never returned in part.
    for (const std::string& item : Util::Split(text, 'F')) {
        if (item.empty()) continue;
        const std::vector<std::string> parts = Util::Split(item, '|');
        int32_t code = 0, count = 0, chance = 0;
        if (parts.size() != 3 || !ParseDecimalInt(parts[0], code) || !ParseDecimalInt(parts[1], count) ||
            !ParseDecimalInt(parts[2], chance))
            throw TableError(where + ": \"" + item + "\" is not code|count|chance");
        if (!ChinaPay::IsCode(code))
            throw TableError(where + ": \"" + item + "\": no reward code " + parts[0]);
        if (count < 1) throw TableError(where + ": \"" + item + "\": the count must be 1 or more");
        if (chance < 0 || chance > kChanceMax)
            throw TableError(where + ": \"" + item + "\": the chance must be 0..100");
        items.push_back({code, count, chance});
    }
    return items;
}

HuaFlowerRow HuaTables::ReadFlower(const ConfigTable& t, const std::string& row) {
    HuaFlowerRow f;
    f.id = std::stoi(row);
    f.name = t.Cell(row, "name");
    if (f.name.empty()) Fail(t, row, "name", "empty (a \"Language\" key)");
    f.chengzhang = Number(t, row, "chengzhang", 1, INT32_MAX);
    f.ishui = Number(t, row, "ishui", 1, INT32_MAX);
    f.ufei = Number(t, row, "ufei", 1, INT32_MAX);
    // The need read above is the upper bound here, so ishui and ufei must be read first. With
    // ishui 100 the seed may start with 0..100, which keeps the gauge's start at 1 or less.
    f.iinitshui = Number(t, row, "iinitshui", 0, f.ishui);
    f.iinitfei = Number(t, row, "iinitfei", 0, f.ufei);
    f.ijiankang = Number(t, row, "ijiankang", 1, kMaxHealth);
    // Bounded by the flower's own ijiankang, not by 100: with ijiankang 80 a start of 90 is
    // refused.
    f.iinitjiankang = Number(t, row, "iinitjiankang", 1, f.ijiankang);
    f.iRand = Number(t, row, "iRand", 0, INT32_MAX);
    for (int k = 1; k <= HuaFlowerRow::kStages; ++k) {
        const std::string column = "fayujiangli" + std::to_string(k);
        f.fayujiangli[k - 1] = ParseRewardList(t.Cell(row, column), Where(t, row, column));
    }
    return f;
}

HuaCardRow HuaTables::ReadCard(const ConfigTable& t, const std::string& row) {
    HuaCardRow c;
    c.id = std::stoi(row);
    c.sname = t.Cell(row, "sname");
    if (c.sname.empty()) Fail(t, row, "sname", "empty (a \"Language\" key)");
    c.ihuastate1 = Number(t, row, "ihuastate1", 0, INT32_MAX);
    c.ihuastate2 = Number(t, row, "ihuastate2", 0, INT32_MAX);
    for (int k = 1; k <= HuaCardRow::kRewards; ++k) {
        const std::string n = std::to_string(k);
        c.igailv[k - 1] = Number(t, row, "igailv" + n, 0, kChanceMax);
        const std::string& reward = t.Cell(row, "iReward" + n);
        int code = 0, count = 0;
        if (!ChinaPay::ParseReward(reward, code, count) || !ChinaPay::IsCode(code) || count < 1)
            Fail(t, row, "iReward" + n,
                 "\"" + reward + "\" is not a reward code|count with a count of 1 or more");
        c.iReward[k - 1] = {code, count};
    }
    return c;
}

HuaShopRow HuaTables::ReadShopItem(const ConfigTable& t, const std::string& row) {
    HuaShopRow s;
    s.row = row;
    s.name = t.Cell(row, "name");
    if (s.name.empty()) Fail(t, row, "name", "empty (a \"Language\" key)");
    s.money = Number(t, row, "money", 1, INT32_MAX);
    s.iNum = Number(t, row, "iNum", 1, INT32_MAX);
    s.ilimited = Number(t, row, "ilimited", 0, INT32_MAX);
    // The icon and the credited code share one range but are separate cells, so an item may show
    // another icon than its own code's.
    s.img = Number(t, row, "img", ChinaPay::kFirstCode, ChinaPay::kLastCode);
    s.icode = Number(t, row, "icode", ChinaPay::kFirstCode, ChinaPay::kLastCode);
    return s;
}

HuaPeriodRow HuaTables::ReadPeriod(const ConfigTable& t, const std::string& row) {
    HuaPeriodRow p;
    p.row = row;
    int64_t end = 0;
    // A time that does not parse becomes a TableError, which names the cell and is what Periods
    // catches; otherwise one bad date would stop the whole list.
    try {
        p.start = Util::StringToIntTime(t.Cell(row, "start"));
    } catch (const std::invalid_argument& e) {
        Fail(t, row, "start", e.what());
    }
    try {
        end = Util::StringToIntTime(t.Cell(row, "end"));
    } catch (const std::invalid_argument& e) {
        Fail(t, row, "end", e.what());
    }
    // Compared before the extra day is added, so a period may start and end on the same day: with
    // both at T it runs from T up to T + 86400.
    if (end < p.start) Fail(t, row, "end", "the period ends before it starts");
    p.end = end + kSecondsPerDay;
    return p;
}

int HuaTables::ReadConfig(const ConfigTable& t, int row) {
    // Only the coin rows, 5 and 6, may hold 0. Rows 1 to 4 need at least 1, so a tick length of
    // zero is refused.
    const int least = row >= kCoinsFirstPassRow ? 0 : 1;
    return Number(t, std::to_string(row), "iConfigData", least, INT32_MAX);
}

HuaFlowerRow HuaTables::Flower(int id) {
    if (id < 1 || id > kFlowers) throw TableError("table hua2: no flower " + std::to_string(id));
    return ReadFlower(DM().dDataHua2, std::to_string(id));
}

HuaCardRow HuaTables::Card(int id) {
    if (id < 1 || id > kCards) throw TableError("table hua1: no fortune card " + std::to_string(id));
    return ReadCard(DM().dDataHua1, std::to_string(id));
}

int HuaTables::Config(int row) {
    return ReadConfig(DM().dDataHua4, row);
}

int HuaTables::TickSeconds() {
    return Config(kTickMinutesRow) * kSecondsPerMinute;
}

std::vector<HuaPeriodRow> HuaTables::Periods() {
    // Read once per table contents; a broken row is said once, not at every look.
    const ConfigTable& t = DM().dDataHua5;
    std::vector<HuaPeriodRow>& periods = periodCache.periods;
    // The cache counts only for the same serial and a table that is not empty. The caller gets a
    // copy, so a later reading that clears the cache does not touch a list already handed out.
    if (periodCache.serial == t.Serial() && !t.Empty()) return periods;
    periodCache.serial = t.Serial();
    periods.clear();
    for (const std::string& row : t.Keys()) {
        if (row.empty()) continue;
        try {
            periods.push_back(ReadPeriod(t, row));
        } catch (const TableError& e) {
            eng::Log::Error(std::string("flower garden: ") + e.what() + "; the period is left out");
        }
    }
    return periods;
}

std::vector<HuaShopRow> HuaTables::ShopItems(const std::string& period) {
    std::vector<HuaShopRow> items;
    const ConfigTable& t = DM().dDataHua3;
    // The underscore keeps periods apart: "1" takes "1_2" but not "10_2". An empty period gives an
    // empty list; a broken item throws, so no shortened list comes back.
    const std::string prefix = period + "_";
    for (const std::string& row : t.Keys())
        if (!period.empty() && row.rfind(prefix, 0) == 0) items.push_back(ReadShopItem(t, row));
    return items;
}

HuaShopRow HuaTables::ShopItem(const std::string& row) {
    return ReadShopItem(DM().dDataHua3, row);
}

std::vector<std::string> HuaTables::Check(const ConfigTable& hua1, const ConfigTable& hua2,
                                          const ConfigTable& hua3, const ConfigTable& hua4,
                                          const ConfigTable& hua5) {
    std::vector<std::string> faults;
    auto source = [](const ConfigTable& t) { return "Data/" + t.Name() + ": "; };
    // Each read has its own catch, so a fault in one row does not hide those of later rows.
    // Catching std::exception, not just TableError, also lists other errors a reader raises.
    auto attempt = [&](const ConfigTable& t, auto&& read) {
        try {
            read();
        } catch (const std::exception& e) {
            faults.push_back(source(t) + e.what());
        }
    };
    for (int id = 1; id <= kCards; ++id) attempt(hua1, [&] { ReadCard(hua1, std::to_string(id)); });
    for (int id = 1; id <= kFlowers; ++id) attempt(hua2, [&] { ReadFlower(hua2, std::to_string(id)); });
    for (int row = kTickMinutesRow; row <= kCoinsReplayRow; ++row)
        attempt(hua4, [&] { ReadConfig(hua4, row); });
    for (const std::string& row : hua5.Keys())
        if (!row.empty()) attempt(hua5, [&] { ReadPeriod(hua5, row); });
    for (const std::string& row : hua3.Keys()) {
        if (row.empty()) continue;
        attempt(hua3, [&] { ReadShopItem(hua3, row); });
        // Cut at the last underscore, so a period key may itself contain one: "a_b_3" belongs to
        // "a_b". This test runs even if the item failed to read, so one row can add two lines.
        const size_t bar = row.rfind('_');
        if (bar == std::string::npos || !hua5.Has(row.substr(0, bar)))
            faults.push_back(source(hua3) + "row \"" + row +
                             "\": its key is not a \"hua5\" period, \"_\" and a number");
    }
    return faults;
}

}  // namespace hexpop
