/*
 * Checks the daily challenge chain: who may start one, what it costs, which levels it draws and
 * what winning it pays. Begin checks the conditions, charges the price, counts the start under the
 * day's key and leaves the drawn levels in LevelManager. PayReward later reads the progress there
 * and pays a finished chain once. No level is actually played: the tests write progress, lives and
 * diamonds directly and look at the results in the profile, DataManager and LevelManager.
 */
#include "game/features/DareChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Rng.h"
#include "game/data/LevelManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/UserManager.h"
#include "game/ui/Edition.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using Outcome = DareChain::Outcome;

// The global edition (the challenge's), five lives, the fake clock on 2026-01-01 00:00 UTC.
class DareChainTest : public test::ProfileFixture {
protected:
    // The base setup has to run first, because the edition and the lives are then put on top of
    // its profile. Without the global edition Begin would answer Unavailable.
    void SetUp() override {
        ProfileFixture::SetUp();
        Edition::Apply(Edition::Kind::Global);
        Set("DB_LoveCount", 5);
    }
    LevelManager& lm() { return LevelManager::Instance(); }
    // Each day has a key of its own, the prefix followed by a date such as 20260102, so a new day
    // starts from 0 without anything being reset.
    static std::string CountKey(const char* day) { return std::string(DareChain::kCountKey) + day; }
    // Begin, and what it left in the profile.
    Outcome Start() { return DareChain::Begin(); }
    // The chain in LevelManager as its fourth level left it.
    void WinChain() {
        // Only the progress is written here. Paying is left to the test, which calls PayReward
        // itself.
        lm().dareIndex = DareChain::kChainLength;
        dm().iDareScore = 5920;
    }
    int Diamonds() { return I("DB_GOLD"); }
    // `n` lives, the missing ones coming back one refill apart.
    void Lives(int n) {
        // The second key is the moment when all lives are back. With a maximum of 5 and n = 1 it
        // lies 4 * ResTime after now, and with full lives it is 0.
        Set("DB_LoveCount", n);
        Set("DB_FullLoveTime",
            n >= dm().iLoveMaxAll ? 0 : static_cast<int>(test::kNow) + (dm().iLoveMaxAll - n) * lm().ResTime);
    }
};

TEST_F(DareChainTest, TwoChainsADayTheFirstFreeTheSecondForFiftyDiamondsAndTheNextDayFreeAgain) {
    Set("DB_GOLD", 0);
    EXPECT_EQ(DareChain::PlaysLeftText(), "2/2");
    ASSERT_EQ(Start(), Outcome::Started) << "the first chain of a day costs nothing, even with 0 diamonds";
    EXPECT_EQ(I(CountKey(test::kToday)), 1);
    EXPECT_EQ(DareChain::PlaysLeftText(), "1/2");

    EXPECT_EQ(Start(), Outcome::NoDiamonds);
    Set("DB_GOLD", 50);
    ASSERT_EQ(Start(), Outcome::Started);
    EXPECT_EQ(Diamonds(), 0) << "exactly 50 diamonds leave 0";
    EXPECT_EQ(I(CountKey(test::kToday)), 2);
    EXPECT_EQ(DareChain::PlaysLeftText(), "0/2");

    // Ample diamonds make sure that the refusal comes from the day's limit and not from the price.
    Set("DB_GOLD", 500);
    EXPECT_EQ(Start(), Outcome::DayUsed);
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(I(CountKey(test::kToday)), 2);

    // The run goes on past midnight: the new day's key counts, without a restart.
    clock_->SetSeconds(test::kNow + 86400 + 5);
    EXPECT_EQ(DareChain::PlaysLeftText(), "2/2");
    ASSERT_EQ(Start(), Outcome::Started);
    EXPECT_EQ(Diamonds(), 500) << "the new day's first chain is free";
    EXPECT_EQ(I(CountKey("20260102")), 1);
    EXPECT_EQ(I(CountKey(test::kToday)), 2) << "yesterday's count is left as it was";
    // The count held in memory has to follow the new day as well, not only the stored key.
    EXPECT_EQ(dm().iDareCount, 1);
}

// A start that cannot go ahead spends, counts and draws nothing.
struct RefusedCase {
    // State before the start and the answer expected. Since a refusal changes nothing, the same
    // numbers are also the state expected afterwards.
    const char* name;
    int startedToday;
    int diamonds;
    int lives;
    Outcome outcome;
};

class DareChainRefused : public DareChainTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DareChainRefused, LeavesTheProfileAsItWas) {
    const RefusedCase& c = GetParam();
    Set(CountKey(test::kToday), c.startedToday);
    Set("DB_GOLD", c.diamonds);
    Lives(c.lives);
    // Taken after the preparation, so that only keys written by Begin make a difference.
    const size_t keys = Keys();
    EXPECT_EQ(Start(), c.outcome);
    EXPECT_EQ(Diamonds(), c.diamonds);
    EXPECT_EQ(I(CountKey(test::kToday)), c.startedToday);
    EXPECT_EQ(I(DareChain::kDrawnKey), 0);
    EXPECT_TRUE(lm().dareLevels.empty());
    EXPECT_EQ(lm().dareChain, 0);
    EXPECT_GE(I("DB_LoveCount"), 0);
    EXPECT_LE(Keys(), keys + 2) << "at most the lives' refill keys are written";
}

// The last case lacks both a life and a diamond and expects NoLives, which fixes the order: lives
// are checked before the price.
INSTANTIATE_TEST_SUITE_P(Starts, DareChainRefused,
                         ::testing::Values(RefusedCase{"SecondWith49Diamonds", 1, 49, 5, Outcome::NoDiamonds},
                                           RefusedCase{"ThirdOfTheDay", 2, 1000, 5, Outcome::DayUsed},
                                           RefusedCase{"NoLifeAtAll", 0, 0, 0, Outcome::NoLives},
                                           RefusedCase{"NoLifeBeforeThePrice", 1, 49, 0, Outcome::NoLives}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DareChainTest, AChainStartsAsAnyLevelDoesWithOneLifeOrInfiniteLives) {
    Lives(1);
    EXPECT_EQ(Start(), Outcome::Started) << "one life for the first level, as for any level";
    Lives(0);
    // The second chain of the day costs 50. Without them the start would be refused for the price
    // and say nothing about lives.
    Set("DB_GOLD", 50);
    ChinaPay::addRewardAll(ChinaPay::kInfiniteHalfHours, 1);
    EXPECT_EQ(Start(), Outcome::Started) << "infinite lives";
}

TEST_F(DareChainTest, TheModeExistsOnlyOutsideTheDomesticEdition) {
    for (Edition::Kind kind : Edition::kKinds) {
        Edition::Apply(kind);
        EXPECT_EQ(DareChain::Exists(), kind == Edition::Kind::Global) << Edition::Name(kind);
        if (kind != Edition::Kind::Global) {
            EXPECT_EQ(Start(), Outcome::Unavailable) << Edition::Name(kind);
        }
    }
    // Back to the edition that has the mode, so that the flag cleared next is the only reason left
    // for it to be missing.
    Edition::Apply(Edition::Kind::Global);
    dm().bGooglePay = false;
    EXPECT_FALSE(DareChain::Exists()) << "without the platform store on a device that is not an iOS device";
}

TEST_F(DareChainTest, EveryDrawIsFourDistinctChallengeLevelsInTheOrderOfPlay) {
    std::set<int> seen;
    // Fixed seeds make each run repeat the same 300 draws, so the check that every level turns up
    // cannot fail by chance from run to run.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        eng::Random::SeedAll(seed);
        const std::vector<int> levels = DareChain::Draw();
        ASSERT_EQ(levels.size(), 4u);
        EXPECT_EQ(std::set<int>(levels.begin(), levels.end()).size(), 4u) << "seed " << seed;
        for (int e : levels) {
            EXPECT_GE(e, 1);
            EXPECT_LE(e, DareChain::kPool);
            seen.insert(e);
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(DareChain::kPool)) << "every challenge level is drawn";

    ASSERT_EQ(Start(), Outcome::Started);
    // Challenge levels are selected by their number plus 10000, so a drawn 7 is played as 10007.
    EXPECT_EQ(lm().iNowSelectLevelIndex, lm().dareLevels[0] + 10000) << "the first one drawn is played first";
    EXPECT_EQ(lm().dareIndex, 0);
}

TEST_F(DareChainTest, ADrawStartsFromNothingWhateverTheLastChainCarried) {
    ASSERT_EQ(Start(), Outcome::Started);
    // Leaves a finished index and a score of 5920 behind, and the next line adds 7 to the remains,
    // so values that are not reset would be noticed.
    WinChain();
    dm().iDareBushu = 7;
    Set("DB_GOLD", 50);
    ASSERT_EQ(Start(), Outcome::Started);
    EXPECT_EQ(dm().iDareScore, 0);
    EXPECT_EQ(dm().iDareBushu, 0);
    EXPECT_EQ(lm().dareIndex, 0);
    // The number goes up with each chain drawn, while score and index start again from 0.
    EXPECT_EQ(lm().dareChain, 2);
}

TEST_F(DareChainTest, TheRewardOfAChainWonToItsEndIsPaidOnce) {
    Set("DB_GOLD", 0);
    EXPECT_TRUE(DareChain::PayReward().empty()) << "no chain was drawn (a level started alone)";
    // The index alone looks like a finished chain, so PayReward must also require that one was
    // drawn.
    lm().dareIndex = DareChain::kChainLength;
    EXPECT_TRUE(DareChain::PayReward().empty()) << "a chain list that was never drawn pays nothing";

    ASSERT_EQ(Start(), Outcome::Started);
    // One short of the end. A chain that was begun but not finished pays nothing, and asking early
    // does not use up the later reward.
    lm().dareIndex = DareChain::kChainLength - 1;
    EXPECT_TRUE(DareChain::PayReward().empty()) << "three levels won are no chain won";
    WinChain();
    const RewardList paid = DareChain::PayReward();
    ASSERT_EQ(paid.size(), 4u);
    EXPECT_EQ(Diamonds(), 15);
    EXPECT_GT(UserManager::Instance().getLoveInfinite(), 0);
    EXPECT_EQ(I(DareChain::kPaidKey), 1);
    int boosters = 0;
    // Summed over the types because which boosters are paid is random, while their total of two is
    // not.
    for (int type = 0; type <= 6; ++type) boosters += PayManager::GetSkillCount(type);
    EXPECT_EQ(boosters, 2);

    EXPECT_TRUE(DareChain::PayReward().empty()) << "the window opened again pays nothing";
    EXPECT_EQ(Diamonds(), 15);

    // Covers the price of the second chain exactly. The balance drops to 0, and the reward brings
    // it to 15 again.
    Set("DB_GOLD", 50);
    ASSERT_EQ(Start(), Outcome::Started);
    WinChain();
    EXPECT_EQ(DareChain::PayReward().size(), 4u) << "the next chain pays its own reward";
    EXPECT_EQ(Diamonds(), 15);
}

TEST_F(DareChainTest, TheRewardGrowsWithTheLevelsWon) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        eng::Random::SeedAll(seed);
        const RewardList r = DareChain::Reward(4);
        ASSERT_EQ(r.size(), 4u);
        // The order is fixed: diamonds, infinite lives, then two boosters. The first booster is of
        // type 2 to 4 and the second of type 4 to 6, so both can be type 4, but they remain
        // separate entries.
        EXPECT_EQ(r[0], (std::pair<int, int>{ChinaPay::kDiamonds, 15}));
        EXPECT_EQ(r[1], (std::pair<int, int>{ChinaPay::kInfiniteHalfHours, 1}));
        EXPECT_GE(ChinaPay::BoosterType(r[2].first), 2);
        EXPECT_LE(ChinaPay::BoosterType(r[2].first), 4);
        EXPECT_GE(ChinaPay::BoosterType(r[3].first), 4);
        EXPECT_LE(ChinaPay::BoosterType(r[3].first), 6);
        EXPECT_EQ(r[2].second + r[3].second, 2);
    }
    // A chain that stops early is worth one entry per level won, and no level won gives an empty
    // list.
    for (int levels = 0; levels <= 3; ++levels)
        EXPECT_EQ(DareChain::Reward(levels).size(), static_cast<size_t>(levels));
}

}  // namespace
}  // namespace hexpop
