/*
 * Tests when the garden is open and what depends on that: the period id, the one-time
 * announcement, the checks on its tables and the coins earned by winning levels. Opening takes
 * enough passed levels, an edition that has the garden, and a day inside a row of "hua5". bOpenHua
 * answers with the seconds left, 0 when closed, and the other answers follow the same state. The
 * tests swap one table or move the fake clock and then ask UserManager, HuaTables or InitGame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaPeriod.h"
#include "game/rules/HuaTables.h"
#include "unit/game/features/HuaFixture.h"

namespace hexpop {
namespace {

using test::HuaFixture;

// A ten-day period, a gap of four days and a period of a single day, so that edges, gap and equal
// start and end can each be tried.
constexpr const char* kPeriods =
    "h\nid,start,end,\n"
    "P1,20260101,20260110,\n"
    "P2,20260115,20260115,\n";

TEST_F(HuaFixture, TheGardenOpensAfterThirtyLevelsOutsideTheEnglishIosEdition) {
    UserManager& um = UserManager::Instance();
    EXPECT_GT(um.bOpenHua(), 0);
    Set("DB_iNowPassLevelID", 29);
    // The count of passed levels is read at each call: lowering it to 29 closes the garden at
    // once, and 30 is the first value that opens it.
    EXPECT_EQ(um.bOpenHua(), 0) << "29 levels passed";
    EXPECT_EQ(um.getHuaBuyID(), "");
    Set("DB_iNowPassLevelID", 30);
    // A static switch that outlives this test; the fixture sets it back to false before the next
    // one.
    InitGame::bEnios = true;
    EXPECT_EQ(um.bOpenHua(), 0);
}

// A local time in 2026, with the seconds left and the period id expected then; 0 and an empty id
// go together.
struct PeriodCase {
    const char* name;
    int month, day, hour;
    int left;  // seconds
    const char* period;
};

class HuaPeriods : public HuaFixture, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(HuaPeriods, ThePeriodRunsToTheEndOfItsLastDay) {
    const PeriodCase& c = GetParam();
    UseTable("hua5", kPeriods);
    clock_->SetLocal(2026, c.month, c.day, c.hour);
    EXPECT_EQ(UserManager::Instance().bOpenHua(), c.left);
    EXPECT_EQ(UserManager::Instance().getHuaBuyID(), c.period);
}

// The end day counts in full. P1 has ten days left at its first midnight and 3600 seconds at 23:00
// on the 10th, and is closed at midnight of the 11th. A period whose start and end are the same
// day still has 12 hours at noon.
INSTANTIATE_TEST_SUITE_P(Calendar, HuaPeriods,
                         ::testing::Values(PeriodCase{"FirstMidnight", 1, 1, 0, 10 * 86400, "P1"},
                                           PeriodCase{"LastDayEvening", 1, 10, 23, 3600, "P1"},
                                           PeriodCase{"DayAfter", 1, 11, 0, 0, ""},
                                           PeriodCase{"OneDayPeriod", 1, 15, 12, 12 * 3600, "P2"},
                                           PeriodCase{"AfterTheCalendar", 3, 1, 12, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuaFixture, TheAnnouncementComesOncePerPeriod) {
    UseTable("hua5", kPeriods);
    clock_->SetLocal(2026, 1, 2);
    UserManager& um = UserManager::Instance();
    EXPECT_TRUE(um.bOpenHuaUI());
    EXPECT_FALSE(um.bOpenHuaUI());
    // The flag's key ends in the period id, so P2 is announced although P1's flag stays set.
    EXPECT_EQ(I("iFlagbOpenHuaUIP1"), 1);
    clock_->SetLocal(2026, 1, 12);
    EXPECT_FALSE(um.bOpenHuaUI()) << "closed between periods";
    clock_->SetLocal(2026, 1, 15);
    EXPECT_TRUE(um.bOpenHuaUI());
}

// A row with an unreadable date is skipped instead of closing the garden: P2 covers the day and is
// found. The second query must not log the error again.
TEST_F(HuaFixture, ABrokenPeriodIsNamedOnceAndLeftOut) {
    UseTable("hua5", "h\nid,start,end,\nP1,2026-01-01,20260110,\nP2,20260101,20260131,\n");
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    EXPECT_EQ(UserManager::Instance().getHuaBuyID(), "P2");
    EXPECT_EQ(UserManager::Instance().getHuaBuyID(), "P2");
    eng::Log::MuteStderr(false);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(
        log.Contains("table hua5, row \"P1\", column \"start\": \"2026-01-01\" is not a day stamp yyyyMMdd"));
}

// The bad-table cases below rest on this: they read the first fault, so the tables they leave
// alone must not produce any.
TEST_F(HuaFixture, TheShippedGardenTablesAreSound) {
    EXPECT_EQ(
        HuaTables::Check(dm().dDataHua1, dm().dDataHua2, dm().dDataHua3, dm().dDataHua4, dm().dDataHua5),
        std::vector<std::string>{});
}

struct BadCase {
    const char* name;
    const char* table;
    const char* text;
    // Part of the expected message, enough to show the place and the rejected value.
    const char* fault;
};

class HuaBadTables : public HuaFixture, public ::testing::WithParamInterface<BadCase> {};

TEST_P(HuaBadTables, EveryFaultNamesItsTableRowAndColumn) {
    const BadCase& c = GetParam();
    // Replaces one table and leaves the other shipped ones loaded.
    UseTable(c.table, c.text);
    const std::vector<std::string> faults =
        HuaTables::Check(dm().dDataHua1, dm().dDataHua2, dm().dDataHua3, dm().dDataHua4, dm().dDataHua5);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
}

// Some limits come from other data. A seed's water of 70 is measured against its own row's need of
// 60, and the shop key 209901_1 needs a period 209901 in "hua5". The others are fixed: a reward
// has three parts, a chance ends at 100, item codes run from 1 to 17, and a tick is at least 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, HuaBadTables,
    ::testing::Values(
        BadCase{
            "NeedBelowTheSeed", "hua2",
            "h\nid,name,chengzhang,ishui,ufei,iinitshui,iinitfei,ijiankang,iinitjiankang,iRand,fayujiangli1,"
            "fayujiangli2,fayujiangli3,\n1,HuaName1,2,60,60,70,10,100,80,30,2|1|100,2|1|100,2|1|100,\n",
            "Data/hua2: table hua2, row \"1\", column \"iinitshui\": 70 is outside 0..60"},
        BadCase{
            "RewardItem", "hua2",
            "h\nid,name,chengzhang,ishui,ufei,iinitshui,iinitfei,ijiankang,iinitjiankang,iRand,fayujiangli1,"
            "fayujiangli2,fayujiangli3,\n1,HuaName1,2,60,60,10,10,100,80,30,2|1,2|1|100,2|1|100,\n",
            "column \"fayujiangli1\": \"2|1\" is not code|count|chance"},
        BadCase{
            "CardChance", "hua1",
            "h\nid,sname,ihuastate1,ihuastate2,igailv1,igailv2,igailv3,igailv4,igailv5,iReward1,iReward2,"
            "iReward3,iReward4,iReward5,\n1,HuaCard1,2,20,100,100,100,100,150,3|10,2|500,14|2,15|2,16|1,\n",
            "Data/hua1: table hua1, row \"1\", column \"igailv5\": 150 is outside 0..100"},
        BadCase{"ShopWithoutPeriod", "hua3",
                "h\nid,name,money,iNum,ilimited,img,icode,\n209901_1,HuaShopItem1,10,1,30,14,14,\n",
                "Data/hua3: row \"209901_1\": its key is not a \"hua5\" period"},
        BadCase{"ShopCode", "hua3",
                "h\nid,name,money,iNum,ilimited,img,icode,\n202601_1,HuaShopItem1,10,1,30,14,40,\n",
                "column \"icode\": 40 is outside 1..17"},
        BadCase{"Tick", "hua4", "h\nid,iConfigData,\n1,0,\n2,10,\n3,10,\n4,2,\n5,10,\n6,3,\n",
                "Data/hua4: table hua4, row \"1\", column \"iConfigData\": 0 is outside 1.."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop

namespace hexpop {
namespace {

// A won level and the conditions around it; open false means too few passed levels, not a day
// outside the calendar.
struct CoinCase {
    const char* name;
    int level;
    bool firstPass, domestic, open;
    int coins;
};

class HuaWinCoins : public test::HuaFixture, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(HuaWinCoins, MapLevelsEarnFlowerCoinsWhileTheGardenIsOpen) {
    const CoinCase& c = GetParam();
    InitGame::bChinaVersion = c.domestic;
    // The fixture passes 30 levels, which opens the garden; 12 closes it again.
    if (!c.open) Set("DB_iNowPassLevelID", 12);
    EXPECT_EQ(InitGame::WinFlowerCoins(c.level, c.firstPass), c.coins);
}

// A first pass earns 10 and a replay 3. Each of the remaining cases is a first pass with one
// condition changed, so its 0 comes from the closed garden, the edition or the kind of level.
INSTANTIATE_TEST_SUITE_P(Wins, HuaWinCoins,
                         ::testing::Values(CoinCase{"FirstPass", 31, true, true, true, 10},
                                           CoinCase{"Replay", 12, false, true, true, 3},
                                           CoinCase{"Closed", 13, true, true, false, 0},
                                           CoinCase{"OtherEdition", 31, true, false, true, 0},
                                           CoinCase{"BossLevel", 80003, true, true, true, 0},
                                           CoinCase{"Challenge", 10002, true, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop
