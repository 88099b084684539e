/*
 * Checks the store of lives: what a level start costs, what a win returns, how the refill
 * countdown is worked out, and when a refill may be bought or is offered. The state is two profile
 * values, the number of lives and the time at which all of them will be back, and the tests write
 * both directly before a call and read them afterwards. A refill takes 1800 seconds and the
 * maximum in these tests is 5. Infinite lives are a separate end time that overrides the count
 * while it runs.
 */
#include "game/profile/Lives.h"

#include "game/data/BaseUIAnimation.h"
#include "game/profile/PayManager.h"
#include "game/profile/UserManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::kNow;

class LivesTest : public test::ProfileFixture {
protected:
    LevelManager& lm() { return LevelManager::Instance(); }
    // full is a point in time on the test clock, not a duration; 0 stands for no countdown.
    void Lives(int count, int64_t full) {
        Set("DB_LoveCount", count);
        Set("DB_FullLoveTime", static_cast<int>(full));
    }
    int Count() { return I("DB_LoveCount"); }
    int64_t Full() { return I("DB_FullLoveTime"); }
};

TEST_F(LivesTest, AStartCostsALifeAndAWinGivesItBack) {
    Lives(5, 0);
    lm().CutLove();
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Full(), kNow + 1800);
    lm().AddLove(1);
    EXPECT_EQ(Count(), 5);
    // Giving the life back takes 1800 off the full time, which lands on kNow and not on 0. The
    // value is cleared only by the CalcTime call that follows.
    EXPECT_EQ(Full(), kNow);
    EXPECT_EQ(hexpop::Lives::CalcTime(5), 0);
    EXPECT_EQ(Full(), 0) << "the map clears the refill time when full";
}

TEST_F(LivesTest, AStartDuringACountdownMovesItOneRefillLater) {
    Lives(3, kNow + 3600);
    lm().CutLove();
    EXPECT_EQ(Count(), 2);
    // A lost life lengthens the countdown by one refill: 3600 + 1800 = 5400.
    EXPECT_EQ(Full(), kNow + 5400);
    Lives(6, 0);
    lm().CutLove();
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Full(), 0) << "still at the maximum: no countdown";
    Lives(0, kNow + 9000);
    lm().CutLove();
    EXPECT_EQ(Count(), 0) << "never below zero";
    EXPECT_EQ(Full(), kNow + 9000) << "and no refill is added for a life not taken";
}

TEST_F(LivesTest, GivingLivesBackHasNoUpperBound) {
    Lives(4, kNow + 1800);
    lm().AddLove(3);
    EXPECT_EQ(Count(), 7);
    // Three lives are added to 4, but only one was missing below the maximum of 5, so the full
    // time moves back by 1800 and not by 5400.
    EXPECT_EQ(Full(), kNow) << "only the one missing life's refill is taken back";
    lm().AddLove(0);
    EXPECT_EQ(Count(), 7);
}

struct RefillCase {
    const char* name;
    int count;
    int64_t fullFromNow;  // 0: no countdown stored
    // wantNext is the number of seconds until the next life, 0 when none is awaited.
    int wantLives, wantNext;
    const char* wantText;
};

class LivesRefill : public LivesTest, public ::testing::WithParamInterface<RefillCase> {};

// The lives follow from the time left, rounded up to whole refills. With 2000 seconds left two
// refills are outstanding, so 5 - 2 = 3 lives, and the next comes in 2000 - 1800 = 200 seconds.
// With exactly 1800 left only one is outstanding, giving 4 lives and a full 1800 to wait.
TEST_P(LivesRefill, MapCountdown) {
    const RefillCase& c = GetParam();
    Lives(c.count, c.fullFromNow ? kNow + c.fullFromNow : 0);
    const int next = hexpop::Lives::CalcTime(5);
    EXPECT_EQ(Count(), c.wantLives);
    EXPECT_EQ(next, c.wantNext);
    EXPECT_EQ(hexpop::Lives::FormatNextLife(next), c.wantText);
}

// A count below the maximum with no full time, or one already past, is filled up to 5. A count
// above the maximum is left as it is.
INSTANTIATE_TEST_SUITE_P(Countdowns, LivesRefill,
                         ::testing::Values(RefillCase{"ThreeLivesAnd200s", 1, 2000, 3, 200, "03:20"},
                                           RefillCase{"ExactlyOneRefillLeft", 1, 1800, 4, 1800, "30:00"},
                                           RefillCase{"OneSecondOverOneRefill", 1, 1801, 3, 1, "00:01"},
                                           RefillCase{"LastSecond", 4, 1, 4, 1, "00:01"},
                                           RefillCase{"NoRefillTimeStored", 2, 0, 5, 0, "00:00"},
                                           RefillCase{"RefillTimePassed", 2, -60, 5, 0, "00:00"},
                                           RefillCase{"FiveFullRefills", 0, 9000, 0, 1800, "30:00"},
                                           RefillCase{"AboveTheMaximum", 7, 0, 7, 0, "00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesTest, InfiniteLives) {
    auto& um = UserManager::Instance();
    // The argument is in hours: 0.4 adds nothing, 0.5 adds half an hour, and 2.9 further down adds
    // two whole hours.
    um.AddLoveInfinite(0.4f);
    EXPECT_EQ(um.getLoveInfinite(), 0);
    um.AddLoveInfinite(0.5f);
    EXPECT_EQ(um.getLoveInfinite(), 1800);
    // Ends the running half hour, since the next call would otherwise extend it and give 9000
    // instead of 7200.
    Set("DB_LoveInfinite", 0);
    um.AddLoveInfinite(2.9f);
    EXPECT_EQ(um.getLoveInfinite(), 7200);
    um.AddLoveInfinite(1.0f);
    EXPECT_EQ(um.getLoveInfinite(), 10800) << "a running period is extended";
    EXPECT_EQ(hexpop::Lives::FormatInfinite(um.getLoveInfinite()), "03:00:00");
    // Hours do not wrap into days: 26 hours, one minute and one second are shown as they are.
    EXPECT_EQ(hexpop::Lives::FormatInfinite(26 * 3600 + 61), "26:01:01");

    Lives(3, kNow + 3600);
    // Four starts against three lives would empty the count if any of them were charged.
    for (int i = 0; i < 4; ++i) lm().CutLove();
    EXPECT_EQ(Count(), 3) << "no life is taken while infinite lives run";
    EXPECT_EQ(hexpop::Lives::Available(), 5);

    // Advances exactly to the end of the period, which already counts as over.
    clock_->AdvanceSeconds(10800);
    EXPECT_EQ(um.getLoveInfinite(), 0);
    EXPECT_EQ(I("DB_LoveInfinite"), 0) << "an ended period is cleared";
}

TEST_F(LivesTest, LevelStartCheck) {
    Lives(1, kNow + 100);
    EXPECT_TRUE(hexpop::Lives::CanStartLevel());
    Lives(0, kNow + 100);
    EXPECT_FALSE(hexpop::Lives::CanStartLevel());
    // A refused start leaves this flag set.
    EXPECT_TRUE(dm().bAutoPlayGame);
    UserManager::Instance().AddLoveInfinite(1);
    EXPECT_TRUE(hexpop::Lives::CanStartLevel());
}

TEST_F(LivesTest, BuyingARefillByEdition) {
    Set("DB_GOLD", 100);
    Lives(1, kNow + 7200);
    InitGame::bChinaVersion = false;
    PayManager::BuyLove(25, 5);
    // Outside the China edition the purchase fills the lives to 5 and ends the countdown.
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Full(), 0);
    EXPECT_EQ(I("DB_GOLD"), 75);
    EXPECT_EQ(I("UseAdded"), 1);
    InitGame::bChinaVersion = true;
    Lives(1, kNow + 7200);
    PayManager::BuyLove(25, 5);
    // In the China edition the five lives are added to the one left, giving 6. The four that were
    // missing take 4 * 1800 = 7200 off the full time.
    EXPECT_EQ(Count(), 6);
    EXPECT_EQ(Full(), kNow + 7200 - 4 * 1800);
}

// The lives offer before a level window.
struct SaleCase {
    const char* name;
    int lives, passed;
    int64_t quiet1FromNow, quiet2FromNow;  // "DB_SetShowLoveTime1/2" relative to now; 0: unset
    bool infinite, btype;
    // The draw is random, so a case that may bring an offer is judged by a range and the others by
    // an exact count.
    int offersOf100;  // offers in 100 tries with fresh draws: 0, 100, or "some" (-1)
};

class LivesOffer : public LivesTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(LivesOffer, IsMadeWhenItMay) {
    const SaleCase& c = GetParam();
    int offers = 0;
    for (int i = 0; i < 100; ++i) {
        // All the values are written again for each try, because an offer stores its own time in
        // DB_SetShowLoveTime2 and would silence the tries after it.
        Set("DB_LoveCount", c.lives);
        Set("DB_iNowPassLevelID", c.passed);
        Set("DB_SetShowLoveTime1", c.quiet1FromNow ? static_cast<int>(kNow + c.quiet1FromNow) : 0);
        Set("DB_SetShowLoveTime2", c.quiet2FromNow ? static_cast<int>(kNow + c.quiet2FromNow) : 0);
        Set("DB_LoveInfinite", c.infinite ? static_cast<int>(kNow + 600) : 0);
        if (BaseUIAnimation::BuyLiveSale(c.btype)) {
            ++offers;
            EXPECT_EQ(I("DB_SetShowLoveTime2"), kNow);
        }
    }
    if (c.offersOf100 >= 0) {
        EXPECT_EQ(offers, c.offersOf100);
    } else {
        EXPECT_GT(offers, 25);
        EXPECT_LT(offers, 75);
    }
}

// The pairs of cases sit on the limits: a purchase silences offers for 180 seconds, an earlier
// offer for 259200 seconds, which is three days, and level 20 is the first that may bring one. At
// exactly the limit the quiet time is over.
INSTANTIATE_TEST_SUITE_P(
    Offers, LivesOffer,
    ::testing::Values(SaleCase{"NoLivesLevel20", 0, 20, 0, 0, false, false, -1},
                      SaleCase{"NoLivesAfterAnUnlock", 0, 20, 0, 0, false, true, 0},
                      SaleCase{"BelowLevel20", 0, 19, 0, 0, false, false, 0},
                      SaleCase{"HasALife", 1, 50, 0, 0, false, false, 0},
                      SaleCase{"InfiniteLives", 0, 50, 0, 0, true, false, 0},
                      SaleCase{"PurchaseQuiet179s", 0, 50, -179, 0, false, false, 0},
                      SaleCase{"PurchaseQuietOver", 0, 50, -180, 0, false, false, -1},
                      SaleCase{"OfferedWithinThreeDays", 0, 50, 0, -259199, false, false, 0},
                      SaleCase{"OfferedThreeDaysAgo", 0, 50, 0, -259200, false, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop
