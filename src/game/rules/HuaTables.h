#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hexpop {

class ConfigTable;

// One item of a stage reward list: a reward code, its count and its chance in percent.
struct HuaRewardItem {
    int code = 0, count = 0, chance = 0;
};

// A flower of "hua2".
struct HuaFlowerRow {
    static constexpr int kStages = 3;
    int id = 0;
    std::string name;                 // a "Language" key
    int chengzhang = 0;               // growth per tick
    int ishui = 0, ufei = 0;          // water and fertiliser needed
    int iinitshui = 0, iinitfei = 0;  // what the seed starts with (counted in the gauges)
    int ijiankang = 0, iinitjiankang = 0;
    int iRand = 0;                                                // seed weight
    std::array<std::vector<HuaRewardItem>, kStages> fayujiangli;  // stages 1..3
};

// A fortune card of "hua1".
struct HuaCardRow {
    static constexpr int kRewards = 5;
    int id = 0;
    std::string sname;   // a "Language" key
    int ihuastate1 = 0;  // extra growth per tick
    int ihuastate2 = 0;  // extra seed weight of flower 6
    std::array<int, kRewards> igailv{};
    std::array<std::pair<int, int>, kRewards> iReward{};  // (code, count)
};

// An item of the flower shop ("hua3"). Its row key is the garden period's key, "_" and the
// item's number, so each period has its own items and purchase counts.
struct HuaShopRow {
    std::string row;
    std::string name;  // a "Language" key
    int money = 0;     // unit price: diamonds for the fertiliser boost (code 16), else flower coins
    int iNum = 0;      // reward units per unit bought
    int ilimited = 0;  // units a player may buy in the period; 0: no limit
    int img = 0;       // the reward icon shown (Img/SigninUI/signin_icon_ + img)
    int icode = 0;     // the reward code credited
};

// A garden period of "hua5": open from local midnight of its start day to the end of its end day.
struct HuaPeriodRow {
    std::string row;
    int64_t start = 0;  // StringToIntTime("start")
    int64_t end = 0;    // StringToIntTime("end") + one day: the end day counts
};

// The periods of a "hua5" table as read, with the serial of the table they were read from.
struct HuaPeriodCache {
    uint64_t serial = ~uint64_t{0};
    std::vector<HuaPeriodRow> periods;
};

// The garden's tables "hua1".."hua5", read into records. A row that the garden cannot use throws
// TableError naming the table, the row and the column; the levels check lists them all.
class HuaTables {
public:
    static constexpr int kFlowers = 6, kCards = 4;
    static constexpr int kChanceMax = 100;
    // "hua4" rows.
    static constexpr int kTickMinutesRow = 1, kWaterUnitRow = 2, kFertiliserUnitRow = 3, kBoostHoursRow = 4,
                         kCoinsFirstPassRow = 5, kCoinsReplayRow = 6;
    static constexpr int kSecondsPerMinute = 60;

    static HuaFlowerRow Flower(int id);
    static HuaCardRow Card(int id);
    // "iConfigData" of a "hua4" row.
    static int Config(int row);
    // Seconds per growth tick (row 1 in minutes).
    static int TickSeconds();
    // The periods in file order. A row that does not read is logged once (until the table
    // changes) and left out.
    static std::vector<HuaPeriodRow> Periods();
    // The shop's items of a period, in file order.
    static std::vector<HuaShopRow> ShopItems(const std::string& period);
    static HuaShopRow ShopItem(const std::string& row);

    // Every fault of the five tables, one line each ("Data/hua2: row "3": column "ishui": ...").
    static std::vector<std::string> Check(const ConfigTable& hua1, const ConfigTable& hua2,
                                          const ConfigTable& hua3, const ConfigTable& hua4,
                                          const ConfigTable& hua5);

    // The periods as last read, by the table's serial (one reading per table contents).
    static inline HuaPeriodCache periodCache;

    // The readers on a given table (the levels check reads the files itself).
    static HuaFlowerRow ReadFlower(const ConfigTable& t, const std::string& row);
    static HuaCardRow ReadCard(const ConfigTable& t, const std::string& row);
    static HuaShopRow ReadShopItem(const ConfigTable& t, const std::string& row);
    static HuaPeriodRow ReadPeriod(const ConfigTable& t, const std::string& row);
    static int ReadConfig(const ConfigTable& t, int row);
    // A stage reward list: items "code|count|chance" separated by "F", empty items skipped.
    static std::vector<HuaRewardItem> ParseRewardList(const std::string& text, const std::string& where);
};

}  // namespace hexpop
