#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/features/SignBoard31.h"
#include "game/features/WeeklySignIn.h"
#include "game/rules/Qiandao7.h"
#include "support/ProfileKill.h"
#include "unit/game/features/SignInHarness.h"

namespace hexpop::test {
namespace {

// Day after day of claims in a child process that is killed with SIGKILL at random moments: on
// day n the 31-day board, the weekly sign-in and, on its first seven days, the 7-day sign-in
// claim. The marks the profile holds say which claims landed, and so what they credited: a
// credit without its mark, a mark without its credit or a day paid twice shows in the totals.
class SignInKill : public SignInHarness {
protected:
    void ClaimDay(int n) {
        OnDay(n);
        HostReportsDay(n);
        SignBoard31::Claim();
        WeeklySignIn::Claim(I("DB_GGQianDaoCount") + 1);
        Qiandao7::Claim();
    }
    static void Add(const RewardList& rewards, int& gold, int& diamonds) {
        for (const auto& [code, amount] : rewards) {
            if (code == 2) gold += amount;
            if (code == 3) diamonds += amount;
        }
    }
    // The profile holds exactly what the marks of days 0..last say was claimed, and every claim
    // of days 0..done landed.
    void ExpectConsistent(int last, int done, int round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", days to " + std::to_string(last));
        int gold = 0, diamonds = 0, weeks = 0, sevens = 0;
        for (int d = 0; d <= last; ++d) {
            const std::string day = SignDay::Stamp(*SignDay::DayNumber("20260101") + d);
            const bool board = I("DB_SignRewardDay31" + day) == 1;
            ASSERT_EQ(S("DB_Sign31" + day) == "1", board) << "day " << d;
            if (board) Add(*SignTables::Instance().CycleDay(d % SignBoard31::kCycleDays + 1), gold, diamonds);
            if (I("DB_GGQianDaoBooL" + day) == 1) {
                const int set = weeks / WeeklySignIn::kDays % WeeklySignIn::kSets + 1;
                Add(*SignTables::Instance().WeekRow(WeeklySignIn::Row(set, weeks % WeeklySignIn::kDays + 1)),
                    gold, diamonds);
                ++weeks;
            } else {
                ASSERT_GT(d, done) << "a returned day's weekly claim is missing";
            }
            if (I("DB_SignOK7" + day) == 1) {
                ++sevens;
                ASSERT_EQ(I("DB_iqiandao7" + std::to_string(sevens)), 1);
                Add(*SignTables::Instance().Qiandao7Day(sevens), gold, diamonds);
            }
            if (d <= done) ASSERT_TRUE(board) << "a returned day's board claim is missing, day " << d;
        }
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Diamonds(), diamonds);
        EXPECT_EQ(I("DB_GGQianDaoCount"), weeks % WeeklySignIn::kDays);
        EXPECT_EQ(I("DB_GGQianDao"), weeks / WeeklySignIn::kDays % WeeklySignIn::kSets + 1);
        EXPECT_EQ(Qiandao7::Count(), sevens + 1);
    }
};

TEST_F(SignInKill, EveryClaimLandsWhollyOrNotAtAllAndOnce) {
    constexpr int kRounds = 25;
    Set("DB_FistLoginSignRewardDay", std::string("2026-01-01"));
    Set("DB_GGQianDao", 1);
    eng::Rng rng(1616);
    int next = 0;
    const std::string file = ProfileFile();
    for (int round = 0; round < kRounds; ++round) {
        const uint32_t delayUs = round % 5 == 0 ? rng.Below(3000) : rng.Below(25000);
        const auto killed = testsupport::KillProfileWriter(delayUs, file, next, [&](int n) { ClaimDay(n); });
        ASSERT_TRUE(killed.has_value()) << "the child ended by itself";
        ASSERT_TRUE(TestScript::Instance().Prefs().Check().empty()) << "round " << round;
        const int done = *killed;
        ExpectConsistent(done + 1, done, round);
        if (HasFailure()) return;
        next = done + 1;  // the day in flight is claimed again: what landed of it pays nothing twice
    }
    EXPECT_GT(next, kRounds * 3) << "the child made too little progress to test anything";
}

}  // namespace
}  // namespace hexpop::test
