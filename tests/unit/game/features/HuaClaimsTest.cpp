/*
 * Exercises what the garden hands out: stage rewards, the daily fortune with its seed, the
 * weighted seed draw and the snail's rolls. Claims work on state that HuaGarden leaves in the
 * profile, so a test plants, sets the absorbed amounts and has the stage worked out before it
 * claims. A claim pays the stages between the last paid and the one reached, and the last stage
 * also ends the flower. The fortune and the snail are limited by calendar day and quarter, so
 * moving the fake clock is what permits another one.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Rng.h"
#include "game/features/HuaClaims.h"
#include "game/profile/TestScript.h"
#include "game/rules/HuaGarden.h"
#include "unit/game/features/HuaFixture.h"

namespace hexpop {
namespace {

using test::HuaFixture;

// Flower 1 with certain rewards: stage k pays 100 x k gold and one booster of code 3 + k.
constexpr const char* kCertainFlowers =
    "h\n"
    "id,name,chengzhang,ishui,ufei,iinitshui,iinitfei,ijiankang,iinitjiankang,iRand,fayujiangli1,"
    "fayujiangli2,"
    "fayujiangli3,\n"
    "1,HuaName1,2,60,60,10,10,100,100,30,2|100|100F4|1|100,2|200|100F5|1|100,2|300|100F6|1|100,\n"
    "2,HuaName2,2,60,60,10,10,100,100,30,2|100|0,2|100|0,2|100|0,\n"
    "3,HuaName3,2,60,60,10,10,100,100,0,2|100|0,2|100|0,2|100|0,\n"
    "4,HuaName4,2,60,60,10,10,100,100,0,2|100|0,2|100|0,2|100|0,\n"
    "5,HuaName5,2,60,60,10,10,100,100,0,2|100|0,2|100|0,2|100|0,\n"
    "6,HuaName6,2,60,60,10,10,100,100,9,2|100|0,2|100|0,2|100|0,\n";

class HuaClaimsTest : public HuaFixture {
protected:
    void SetUp() override {
        HuaFixture::SetUp();
        // The shipped flower 1 starts at health 80, which would scale the gold down. This table
        // starts it at 100, and its chances of 100 make every reward list exact.
        UseTable("hua2", kCertainFlowers);
    }
    // The amounts are totals since planting, because Absorbed overwrites the counters. The check
    // must follow: it stores the stage that the claim reads.
    void Grow(int water, int fei) {
        Absorbed(water, fei);
        HuaGarden::Checkjieduanjiangli();
    }
};

TEST_F(HuaClaimsTest, EachDueStagePaysItsListOnceAndTheLastHarvests) {
    Plant();
    EXPECT_EQ(HuaClaims::ClaimStageRewards().to, 0) << "nothing is due on a seed";
    // Each gauge counts the 10 the seed starts with: (10 + 20) / 60 = 0.5 and (10 + 44) / 60 =
    // 0.9, so the mean is 0.7.
    Grow(20, 44);  // stage 2: the rewards of stages 1 and 2 are both due
    const HuaClaims::StageClaim two = HuaClaims::ClaimStageRewards();
    EXPECT_EQ(two.from, 0);
    EXPECT_EQ(two.to, 2);
    // The list keeps stage order and does not merge equal codes: the gold stays as 100 and 200
    // although 300 is credited.
    EXPECT_EQ(two.rewards, (RewardList{{2, 100}, {4, 1}, {2, 200}, {5, 1}}));
    EXPECT_EQ(I("DB_GB"), 300);
    EXPECT_EQ(I(HuaGarden::kStagePaidKey), 2);
    EXPECT_FALSE(two.harvested);
    EXPECT_EQ(HuaClaims::ClaimStageRewards().rewards, RewardList{}) << "a second tap pays nothing";
    EXPECT_EQ(I("DB_GB"), 300);
    Stock(7, 3);
    // 10 + 50 fills both needs of 60. Stages 1 and 2 are already marked as paid, so only the third
    // list is due.
    Grow(50, 50);
    const HuaClaims::StageClaim three = HuaClaims::ClaimStageRewards();
    EXPECT_TRUE(three.harvested);
    EXPECT_EQ(three.rewards, (RewardList{{2, 300}, {6, 1}}));
    EXPECT_EQ(I("DB_GB"), 600);
    EXPECT_EQ(I("DB_Skill_Count_1") + I("DB_Skill_Count_2") + I("DB_Skill_Count_3"), 3);
    EXPECT_EQ(I(HuaGarden::kFlowerKey), 0);
    // The paid mark has to go with the flower, or the next one would find its first stages already
    // paid.
    EXPECT_EQ(I(HuaGarden::kStagePaidKey), 0);
    EXPECT_EQ(I("DB_HuaShuiCount"), 7) << "the stock outlives the flower";
    EXPECT_EQ(HuaClaims::ClaimStageRewards().rewards, RewardList{});
}

struct ScaleCase {
    const char* name;
    int code, count, health, paid;
};

class HuaRewardScale : public HuaClaimsTest, public ::testing::WithParamInterface<ScaleCase> {};

// Only the first flower's row is swapped, for one whose stage 1 holds a single certain item. The
// expected list therefore depends on nothing but code, count and health.
TEST_P(HuaRewardScale, GoldAndDiamondsFollowTheHealth) {
    const ScaleCase& c = GetParam();
    const std::string row = "1,HuaName1,2,60,60,10,10,100,100,30," + std::to_string(c.code) + "|" +
                            std::to_string(c.count) + "|100,2|1|0,2|1|0,\n";
    std::string table = kCertainFlowers;
    table.replace(table.find("1,HuaName1"), table.find("2,HuaName2") - table.find("1,HuaName1"), row);
    UseTable("hua2", table);
    EXPECT_EQ(HuaClaims::DrawStageList(1, 1, c.health), (RewardList{{c.code, c.paid}}));
}

// Gold and diamonds pay count x health / 100, rounded down but at least 1: 150 at 60 gives 90, 150
// at 1 gives 1.5 and so 1, and 500 at 0 still gives 1. Codes 7 and 14 keep their count.
INSTANTIATE_TEST_SUITE_P(
    Items, HuaRewardScale,
    ::testing::Values(ScaleCase{"GoldAtSixty", 2, 150, 60, 90}, ScaleCase{"GoldAtOne", 2, 150, 1, 1},
                      ScaleCase{"DiamondsAtFull", 3, 20, 100, 20}, ScaleCase{"DiamondsAtHalf", 3, 20, 50, 10},
                      ScaleCase{"GoldAtZero", 2, 500, 0, 1}, ScaleCase{"BoosterIgnoresHealth", 7, 1, 10, 1},
                      ScaleCase{"WaterIgnoresHealth", 14, 3, 10, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HuaClaimsTest, TheFortuneIsDrawnWhollyOnceADay) {
    const HuaClaims::Fortune first = HuaClaims::ZhanBu();
    ASSERT_TRUE(first.drawn);
    EXPECT_GE(first.card, 1);
    EXPECT_LE(first.card, 4);
    EXPECT_EQ(first.seed, 1) << "the first fortune ever gives the lily of the valley";
    EXPECT_EQ(I(HuaGarden::kFlowerKey), 1);
    EXPECT_GE(I(HuaGarden::kRandIdKey), 10000);
    EXPECT_LE(I(HuaGarden::kRandIdKey), 89999);
    EXPECT_EQ(I("DB_HuaShuiCount"), 10);
    EXPECT_EQ(I("DB_HuaFeiCount"), 10);
    EXPECT_EQ(I("DB_HuaShuiStarTime"), Now());
    EXPECT_EQ(I(HuaClaims::kCardKey), first.card);
    EXPECT_TRUE(HuaClaims::FortuneDrawnToday());
    EXPECT_FALSE(first.rewards.empty()) << "every card's first reward is certain";
    // Again today: nothing at all changes, neither card nor seed nor rewards.
    HuaGarden::KillHua();
    // The flower was killed just before, so a second seed would show; with it still standing, a
    // seed of 0 would prove nothing about the daily limit.
    const size_t keys = Keys();
    const int gold = I("DB_GB"), diamonds = I("DB_GOLD");
    const HuaClaims::Fortune again = HuaClaims::ZhanBu();
    EXPECT_FALSE(again.drawn);
    EXPECT_EQ(I(HuaGarden::kFlowerKey), 0) << "no second seed today";
    EXPECT_EQ(I("DB_GB"), gold);
    EXPECT_EQ(I("DB_GOLD"), diamonds);
    EXPECT_EQ(I(HuaClaims::kCardKey), first.card);
    EXPECT_EQ(Keys(), keys);
    // Tomorrow: a new card and, with no flower, a seed again.
    Advance(86400);
    const HuaClaims::Fortune next = HuaClaims::ZhanBu();
    EXPECT_TRUE(next.drawn);
    EXPECT_GE(next.seed, 1);
    EXPECT_EQ(I(HuaGarden::kFlowerKey), next.seed);
    // And with a flower growing there is no seed.
    Advance(86400);
    EXPECT_EQ(HuaClaims::ZhanBu().seed, 0);
    EXPECT_EQ(I(HuaGarden::kFlowerKey), next.seed);
}

TEST_F(HuaClaimsTest, EachFlowerTakesItsWeightPlusOneOfTheSeedDraw) {
    // Weights 30, 30, 0, 0, 0, 9 (+ 10 for flower 6): shares 31, 31, 1, 1, 1, 20 of 85.
    std::map<int, int> counts;
    // 85 shares make 1000 draws per share. The margin of 600 is over four standard deviations for
    // the largest shares, yet still requires the flowers of weight 0 to turn up.
    constexpr int kDraws = 85000;
    for (int i = 0; i < kDraws; ++i) ++counts[HuaClaims::GetRandom(10)];
    const int want[] = {31, 31, 1, 1, 1, 20};
    for (int id = 1; id <= 6; ++id) EXPECT_NEAR(counts[id], want[id - 1] * 1000, 600) << "flower " << id;
}

struct QuarterCase {
    int hour, quarter;
};

class HuaQuarters : public HuaFixture, public ::testing::WithParamInterface<QuarterCase> {};

// The quarters are not equal: 0 to 6, 7 to 12, 13 to 18 and 19 to 23. The cases are the first and
// last hour of each.
TEST_P(HuaQuarters, HoursFallIntoTheirQuarter) {
    EXPECT_EQ(HuaClaims::Quarter(GetParam().hour), GetParam().quarter);
}

INSTANTIATE_TEST_SUITE_P(Day, HuaQuarters,
                         ::testing::Values(QuarterCase{0, 0}, QuarterCase{6, 0}, QuarterCase{7, 1},
                                           QuarterCase{12, 1}, QuarterCase{13, 2}, QuarterCase{18, 2},
                                           QuarterCase{19, 3}, QuarterCase{23, 3}));

TEST_F(HuaClaimsTest, TheSnailRollsOncePerQuarterAndBitesWhenItComes) {
    EXPECT_FALSE(HuaClaims::RollSnail()) << "no flower, no roll";
    EXPECT_EQ(I("DB_NowHuangChongCount20260101"), 0);
    Plant();
    const std::string day = "DB_NowHuangChongCount20260101";
    int arrivals = 0;
    // Six visits in four quarters: 1 and 3 share the first, 20 and 22 the last. A roll that brings
    // nothing still uses up its quarter.
    for (int hour : {1, 3, 8, 14, 20, 22}) {
        clock_->SetLocal(2026, 1, 1, hour);
        if (HuaClaims::RollSnail()) {
            ++arrivals;
            EXPECT_EQ(HuaGarden::Health(), 90) << "the snail bites 10";
            // The snail stays until a boss is beaten: no roll while it is there.
            EXPECT_FALSE(HuaClaims::RollSnail());
            // Takes the snail away and lifts health from 90 back to the cap of 100, so the next
            // arrival can again be checked against 90.
            HuaGarden::AddJianKangDu(HuaGarden::kBossWinHealth);
        }
    }
    EXPECT_EQ(I(day), 4) << "one roll per quarter";
    for (int q = 0; q < 4; ++q) EXPECT_EQ(I(day + std::to_string(q)), 1) << q;
}

TEST_F(HuaClaimsTest, TheSnailComesAtHalfTheRollsAndMoreOftenOnTheFirstCard) {
    Plant();
    int plain = 0, card1 = 0;
    constexpr int kDays = 400;
    for (int d = 0; d < kDays; ++d) {
        for (int q = 0; q < 2; ++q) {
            Set(HuaClaims::kCardKey, q == 0 ? 3 : 1);
            // The two rolls of a day lie eight hours apart, longer than any quarter, so the second
            // is never refused as a repeat.
            clock_->SetSeconds(test::kNow + d * 86400 + (q == 0 ? 2 : 10) * 3600);
            const bool came = HuaClaims::RollSnail();
            (q == 0 ? plain : card1) += came;
            // A snail left in place would block the rolls after it and spoil the rate.
            if (came) Set(HuaGarden::kSnailKey, 0);
        }
    }
    EXPECT_NEAR(plain, kDays * 49 / 100, 40) << "r below 50 of 1..100";
    EXPECT_NEAR(card1, kDays * 64 / 100, 40) << "r below 65 of 1..100";
}

}  // namespace
}  // namespace hexpop
