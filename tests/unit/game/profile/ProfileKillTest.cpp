#include "game/platform/InitAndroid.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/UserManager.h"
#include "support/ProfileKill.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

// A long run of profile operations in a child process that is killed with SIGKILL at random
// moments. Operation n is, by n % 3: a level win (level n / 3 % 600 + 1, score 1000 + n, so every
// win betters the record), the purchase of "Bubble_LB1" (30 diamonds and one each of boosters
// 1-3) with transaction "kill-n", or the reward list (3, 7), (2, 11), (4, 1). From the operations
// that landed the whole profile is known, so a half-applied or doubled one shows.
class ProfileKill : public test::ProfileFixture {
protected:
    static int Level(int n) { return n / 3 % 600 + 1; }
    static int Stars(int n) { return n / 3 % 3 + 1; }
    static void Run(int n) {
        switch (n % 3) {
            case 0:
                UserManager::Instance().SetLevelStarAndScore(Level(n), Stars(n), 1000 + n);
                break;
            case 1:
                InitAndroid::onPaySuccessChina("Bubble_LB1", "kill-" + std::to_string(n));
                break;
            default:
                ChinaPay::addRewardAll({{3, 7}, {2, 11}, {4, 1}});
                break;
        }
    }
    // Whether operation n left its own mark (not whether it is complete: the totals check that).
    bool Landed(int n) {
        switch (n % 3) {
            case 0:
                return I("DB_LevelScore_" + std::to_string(Level(n))) >= 1000 + n;
            case 1:
                return InitAndroid::IsCredited("kill-" + std::to_string(n));
            default:
                return I("DB_GB") >= 11 * (n / 3 + 1);
        }
    }
    // The profile holds exactly operations 0 .. count-1.
    void ExpectExactly(int count, int round) {
        const int wins = (count + 2) / 3, buys = (count + 1) / 3, rewards = count / 3;
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(count) + " operations");
        EXPECT_EQ(I("DB_GOLD"), 30 * buys + 7 * rewards);
        EXPECT_EQ(I("DB_GB"), 11 * rewards);
        EXPECT_EQ(I("DB_Skill_Count_1"), buys + rewards);
        EXPECT_EQ(I("DB_Skill_Count_2"), buys);
        EXPECT_EQ(I("DB_Skill_Count_3"), buys);
        EXPECT_FLOAT_EQ(F("DB_PayGOLDCount"), 6.0f * buys);
        const std::string day = test::kToday;
        EXPECT_EQ(I("DB_TaskCountstarCount1" + day) + I("DB_TaskCountstarCount2" + day) +
                      I("DB_TaskCountstarCount3" + day),
                  wins);
        EXPECT_EQ(I("DB_iNowPassLevelID"), std::min(wins, 600));
        if (wins > 0) {
            const int last = 3 * (wins - 1);
            EXPECT_EQ(I("DB_LevelScore_" + std::to_string(Level(last))), 1000 + last);
            EXPECT_EQ(I("DB_LevelStar_" + std::to_string(Level(last))), Stars(last));
        }
    }
};

TEST_F(ProfileKill, EveryReturnedOperationLandsWhollyAndNoneHalfWay) {
    constexpr int kRounds = 40;
    eng::Rng rng(4242);
    int next = 0;
    const std::string file = ProfileFile();
    for (int round = 0; round < kRounds; ++round) {
        const uint32_t delayUs = round % 8 == 0 ? rng.Below(3000) : rng.Below(30000);
        const auto killed = testsupport::KillProfileWriter(
            delayUs, file, next, [&](int n) { Run(n); }, [] { UserManager::Instance().LoadNowPassLevelNumber(); });
        ASSERT_TRUE(killed.has_value()) << "the child ended by itself";
        const int lastReturned = *killed;

        ASSERT_TRUE(TestScript::Instance().Prefs().QuarantinedAs().empty());
        ASSERT_TRUE(TestScript::Instance().Prefs().Check().empty()) << "round " << round;
        const int inFlight = lastReturned + 1;
        next = Landed(inFlight) ? inFlight + 1 : inFlight;
        ExpectExactly(next, round);
        if (HasFailure()) return;
    }
    EXPECT_GT(next, kRounds * 5) << "the child made too little progress to test anything";
}

}  // namespace
}  // namespace hexpop
