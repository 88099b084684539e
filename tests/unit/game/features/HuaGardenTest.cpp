/*
 * Checks how a planted flower grows, falls ill and dies by the profile's stored values. Stock
 * turns into absorbed units in whole ticks counted from a stored start time, so growth is computed
 * when a refresh looks at the clock and needs no running game. Absorbed units plus the seed's own
 * amount give two gauges, and their mean gives the stage. The tests therefore set stock or
 * amounts, advance the fake clock, call a refresh or check, and read the keys back. Boosts, reward
 * codes and health act on the same keys.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaGarden.h"
#include "unit/game/features/HuaFixture.h"

namespace hexpop {
namespace {

using test::HuaFixture;

// --- consumption over real time -----------------------------------------------------------------

struct ConsumeCase {
    // One resource seen over one stretch of time: the stock and absorbed units before, the seconds
    // that pass, and what a single refresh must leave.
    const char* name;
    int stock, absorbedBefore, seconds;
    int absorbed, stockAfter;
    int startMoved;  // seconds the start time moved on; -1: consumption stopped (start 0)
};

class HuaConsumption : public HuaFixture, public ::testing::WithParamInterface<ConsumeCase> {};

// The start moves on by whole ticks only. Setting it to the present would lose the part tick at
// each refresh, and a player who looks often would see no growth.
TEST_P(HuaConsumption, WholeTicksAbsorbAndTheStartKeepsThePartTick) {
    const ConsumeCase& c = GetParam();
    Plant();
    Stock(c.stock, 0);
    Absorbed(c.absorbedBefore, 0);
    const int start = Now();
    // A start of 0 means that nothing is being consumed, which is the state that belongs to an
    // empty stock.
    Set("DB_HuaShuiStarTime", c.stock > 0 ? start : 0);
    Advance(c.seconds);
    HuaGarden::RefreshStateShui();
    EXPECT_EQ(I("iHuaShuiCount1"), c.absorbed);
    EXPECT_EQ(I("DB_HuaShuiCount"), c.stockAfter);
    EXPECT_EQ(I("DB_HuaShuiStarTime"), c.startMoved < 0 ? 0 : start + c.startMoved);
}

// Absorption is the least of three amounts: ticks x growth, the stock, and the room left. With 47
// absorbed the flower holds 57 of 60, so it takes 3 and leaves 97. Three days are 432 ticks, worth
// 864 units, but only 50 fit. Stock 4 gives 4 of the 6 wanted. Whenever stock or room runs out the
// start becomes 0; nine minutes change nothing.
INSTANTIATE_TEST_SUITE_P(
    Ticks, HuaConsumption,
    ::testing::Values(
        // 35 minutes at 10 a tick and growth 2: three ticks, six units, five minutes kept.
        ConsumeCase{"ThirtyFiveMinutes", 100, 0, 35 * 60, 6, 94, 3 * HuaFixture::kTick},
        ConsumeCase{"LessThanATick", 100, 0, 9 * 60, 0, 100, 0},
        ConsumeCase{"StockRunsOut", 4, 0, 35 * 60, 4, 0, -1},
        ConsumeCase{"NeedIsMet", 100, 47, 35 * 60, 50, 97, -1},
        ConsumeCase{"ClosedForThreeDays", 100, 0, 3 * 86400, 50, 50, -1},
        ConsumeCase{"NoStock", 0, 0, 35 * 60, 0, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuaFixture, GrowthFollowsTheClockEvenWhileTheGameIsClosed) {
    Plant();
    HuaGarden::AddShui(30);
    HuaGarden::AddFei(100);
    Advance(35 * 60);
    HuaGarden::Refresh();
    EXPECT_EQ(HuaGarden::Absorbed(HuaGarden::kShui), 6);
    EXPECT_EQ(HuaGarden::Absorbed(HuaGarden::kFei), 6);
    // Two days closed: the water runs out first, the fertiliser fills its need.
    Advance(2 * 86400);
    HuaGarden::Refresh();
    // 48 hours and 35 minutes are 291 ticks, worth 582 units, so the limits decide: the 30 water
    // in stock, and the 50 fertiliser that were missing.
    EXPECT_EQ(HuaGarden::Absorbed(HuaGarden::kShui), 30);
    EXPECT_EQ(HuaGarden::Stock(HuaGarden::kShui), 0);
    EXPECT_EQ(HuaGarden::StartTime(HuaGarden::kShui), 0);
    EXPECT_EQ(HuaGarden::Absorbed(HuaGarden::kFei), 50);
    // The gauge includes the 10 the seed started with, (10 + 30) / 60, while Absorbed counts only
    // what was taken from the stock.
    EXPECT_DOUBLE_EQ(HuaGarden::Gauge(HuaGarden::kShui), 40.0 / 60);
    EXPECT_DOUBLE_EQ(HuaGarden::Gauge(HuaGarden::kFei), 1.0);
    // Water bought later starts consuming from then on, not from when the old stock ran out.
    HuaGarden::AddShui(20);
    EXPECT_EQ(HuaGarden::StartTime(HuaGarden::kShui), Now());
    Advance(kTick);
    HuaGarden::Refresh();
    EXPECT_EQ(HuaGarden::Absorbed(HuaGarden::kShui), 32);
}

// Counting from the purchase would give the new flower five days, or 720 ticks, and drain the
// whole 40 at once. Planting sets the start instead.
TEST_F(HuaFixture, StockBoughtWithoutAFlowerWaitsForTheSeed) {
    HuaGarden::AddShui(40);
    EXPECT_EQ(HuaGarden::StartTime(HuaGarden::kShui), 0);
    Advance(5 * 86400);
    Plant();
    EXPECT_EQ(HuaGarden::StartTime(HuaGarden::kShui), Now());
    HuaGarden::Refresh();
    EXPECT_EQ(HuaGarden::Absorbed(HuaGarden::kShui), 0);
}

// The card's growth is added to the flower's own before the ticks are multiplied: 2 + 2 = 4 a
// tick, so two ticks take 8.
TEST_F(HuaFixture, TheCardAddsItsGrowthPerTick) {
    Plant();
    dm().SaveUserDate(HuaGarden::kCardGrowthKey, 2.0f);
    EXPECT_EQ(HuaGarden::ichengzhang(), 4);
    HuaGarden::AddShui(100);
    Advance(2 * kTick);
    HuaGarden::RefreshStateShui();
    EXPECT_EQ(I("iHuaShuiCount1"), 8);
}

// --- the fertiliser boost -----------------------------------------------------------------------

TEST_F(HuaFixture, BoostAddsAUnitPerUnitWhileItsCountersLast) {
    Plant();
    HuaGarden::AddShui(100);
    // One unit: 2 hours ("hua4" row 4) at growth 2 per 10 minutes gives 24 extra units each.
    HuaGarden::AddFeiliaoDouble(1);
    EXPECT_EQ(HuaGarden::BoostLeft(HuaGarden::kShui), 24);
    EXPECT_EQ(HuaGarden::BoostLeft(HuaGarden::kFei), 24);
    EXPECT_EQ(HuaGarden::BoostEnd(), Now() + 7200);
    EXPECT_TRUE(HuaGarden::ResFeiliaoDouble());
    // A second unit while it runs adds to both the counters and the end.
    HuaGarden::AddFeiliaoDouble(1);
    EXPECT_EQ(HuaGarden::BoostLeft(HuaGarden::kShui), 48);
    EXPECT_EQ(HuaGarden::BoostEnd(), Now() + 14400);
    Advance(35 * 60);
    HuaGarden::RefreshStateShui();
    // Three whole ticks give 6 units and the boost 6 more. The counter falls by the extra units
    // alone, 48 - 6 = 42.
    EXPECT_EQ(I("iHuaShuiCount1"), 12);
    EXPECT_EQ(HuaGarden::BoostLeft(HuaGarden::kShui), 42);
    // Past its end the boost is reset by the next look.
    Advance(5 * 3600);
    // 5 hours and 35 minutes have passed, beyond the four hours of two units. This look does the
    // reset itself, so the counters read after it are already 0.
    EXPECT_FALSE(HuaGarden::ResFeiliaoDouble());
    EXPECT_EQ(HuaGarden::BoostLeft(HuaGarden::kShui), 0);
    EXPECT_EQ(HuaGarden::BoostEnd(), 0);
    // Cutting a boost that has already been reset must leave the counter at 0.
    UserManager::Instance().CutDouble(0);
    EXPECT_EQ(HuaGarden::BoostLeft(HuaGarden::kShui), 0);
}

// --- reward codes 14-16 from anywhere ------------------------------------------------------------

TEST_F(HuaFixture, RewardCodesReachTheGardenWithoutItsScene) {
    ChinaPay::addRewardAll(ChinaPay::kWater, 3);
    ChinaPay::addRewardAll(ChinaPay::kFertiliser, 2);
    EXPECT_EQ(I("DB_HuaShuiCount"), 30) << "3 units of 10 water (hua4 row 2)";
    EXPECT_EQ(I("DB_HuaFeiCount"), 20) << "2 units of 10 fertiliser (hua4 row 3)";
    EXPECT_EQ(I("DB_HuaShuiStarTime"), 0) << "no flower consumes yet";
    Plant();
    ChinaPay::addRewardAll({{ChinaPay::kWater, 1}, {ChinaPay::kDoubleFertiliser, 1}});
    EXPECT_EQ(I("DB_HuaShuiCount"), 40);
    // The 30 water credited earlier only begins to be consumed with the planting. The clock has
    // not moved since, so the start equals the present.
    EXPECT_EQ(I("DB_HuaShuiStarTime"), Now());
    EXPECT_EQ(HuaGarden::BoostEnd(), Now() + 7200);
    int redrawn = 0;
    // The hook is set after the first boost, so the count covers the last reward alone.
    ProfileHooks::Get().RefreshFlower = [&] { ++redrawn; };
    ChinaPay::addRewardAll(ChinaPay::kDoubleFertiliser, 1);
    EXPECT_EQ(redrawn, 1) << "the flower's display follows a boost";
}

TEST_F(HuaFixture, AGardenTableThatDoesNotReadCreditsNothingAndSaysSo) {
    UseTable("hua4", "h\nid,iConfigData,\n1,10,\n");
    eng::Log::Capture log;
    // Keeps the expected error out of the test output; the capture still receives it.
    eng::Log::MuteStderr(true);
    ChinaPay::addRewardAll(ChinaPay::kWater, 3);
    eng::Log::MuteStderr(false);
    EXPECT_TRUE(log.Contains("reward code 14 x 3: table hua4: no row \"2\"; nothing credited"));
    EXPECT_EQ(I("DB_HuaShuiCount"), 0);
}

// --- stages and health ----------------------------------------------------------------------------

struct StageCase {
    // Amounts taken from the stock, without the 10 of each that flower 1 starts with, and the
    // stage they must give.
    const char* name;
    int water, fei;  // absorbed
    int stage;
};

class HuaStages : public HuaFixture, public ::testing::WithParamInterface<StageCase> {};

// For a fresh flower no stage has been paid, so a reward is due as soon as the stage is above 0.
// With 9 and 10 absorbed the mean is (19/60 + 20/60) / 2 = 0.325, below a third; 10 and 10 reach
// it exactly. With 50 and 49 the mean is 0.99, and the last stage needs both gauges full.
TEST_P(HuaStages, TheMeanOfTheTwoGaugesGivesTheStage) {
    const StageCase& c = GetParam();
    Plant();
    Absorbed(c.water, c.fei);
    const HuaGarden::StageCheck check = HuaGarden::Checkjieduanjiangli();
    EXPECT_EQ(check.stage, c.stage);
    EXPECT_EQ(I(HuaGarden::kStageKey), c.stage);
    EXPECT_EQ(check.due, c.stage > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gauges, HuaStages,
    ::testing::Values(StageCase{"Seed", 0, 0, 0},
                      // 20 of 60 is a third of a gauge: just under the first stage when both are.
                      StageCase{"JustBelowOne", 9, 10, 0}, StageCase{"One", 10, 10, 1},
                      // 0.5 and 0.9: 0.7, stage 2.
                      StageCase{"HalfAndNineTenths", 20, 44, 2}, StageCase{"AlmostFull", 50, 49, 2},
                      StageCase{"Full", 50, 50, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuaFixture, HealthZeroIsAHealthAndStaysWithinItsRange) {
    Plant();
    EXPECT_EQ(HuaGarden::Health(), 80);
    HuaGarden::AddJianKangDu(-100);
    EXPECT_EQ(HuaGarden::Health(), 0);
    HuaGarden::Checkjieduanjiangli();
    EXPECT_EQ(HuaGarden::Health(), 0) << "a flower at 0 must not come back to full";
    Set(HuaGarden::kSnailKey, 1);
    HuaGarden::AddJianKangDu(30);
    // Health adds up from the stored 0, so 30 gives 30. The boss win then adds 50, which makes 80
    // and drives the snail off.
    EXPECT_EQ(HuaGarden::Health(), 30);
    EXPECT_TRUE(HuaGarden::HasSnail()) << "less than 50 keeps the snail";
    HuaGarden::AddJianKangDu(HuaGarden::kBossWinHealth);
    EXPECT_EQ(HuaGarden::Health(), 80);
    EXPECT_FALSE(HuaGarden::HasSnail());
    HuaGarden::AddJianKangDu(50);
    // 80 + 50 is held at 100.
    EXPECT_EQ(HuaGarden::Health(), 100);
    Set(HuaGarden::kHealthKey, 250);
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    EXPECT_EQ(HuaGarden::Health(), 100);
    eng::Log::MuteStderr(false);
    EXPECT_TRUE(log.Contains("the profile's iinitjiankang is 250, outside 0..100"));
    EXPECT_EQ(I(HuaGarden::kHealthKey), 250) << "the stored value is not overwritten by a look";
}

// Neither asking for the flower nor refreshing may clear an id that the table does not know; it is
// reported and treated as no flower.
TEST_F(HuaFixture, AStoredFlowerTheTableLacksShowsNoFlowerAndStaysStored) {
    Set(HuaGarden::kFlowerKey, 9);
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    EXPECT_FALSE(HuaGarden::HasFlower());
    HuaGarden::Refresh();
    eng::Log::MuteStderr(false);
    EXPECT_TRUE(log.Contains("the profile's DB_NowHuaID is 9"));
    EXPECT_EQ(I(HuaGarden::kFlowerKey), 9);
}

TEST_F(HuaFixture, KillingTheFlowerKeepsTheStockAndTheCoins) {
    Plant();
    HuaGarden::AddShui(30);
    UserManager::Instance().AddHuaBi(40);
    Absorbed(20, 20);
    Set(HuaGarden::kSnailKey, 1);
    // Stores a stage above 0, as both gauges stand at (10 + 20) / 60 = 0.5. The keys tested below
    // thus include ones that really held a value.
    HuaGarden::Checkjieduanjiangli();
    UserManager::Instance().KillHua();
    for (const char* key : {"iHuaShuiCount1", "iHuaFeiCount1", "DB_HuaShuiStarTime", "DB_HuaFeiStarTime",
                            "Huajieduan", "HuajieduanOk", "DB_NowHuaID", "DB_NowHuaRandID",
                            "DB_NowHuangChong", "iinitjiankang", HuaGarden::kHealthSetKey})
        EXPECT_EQ(I(key), 0) << key;
    // Stock and coins belong to the player and not to the flower, so the next seed can use them.
    EXPECT_EQ(I("DB_HuaShuiCount"), 30);
    EXPECT_EQ(UserManager::Instance().GetHuaBi(), 40);
}

}  // namespace
}  // namespace hexpop
