/*
 * Covers the stored score that losses raise and wins lower, with its tuning read from a table row,
 * and the login day count and purchase marks. Losses are counted per selected level, so the level
 * index must be set before Gamelose or GameWin.
 */
#include "game/profile/UserLevelManager.h"

#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

class UserLevelManagerTest : public test::ProfileFixture {
protected:
    UserLevelManager& ulm() { return UserLevelManager::Instance(); }
};

TEST_F(UserLevelManagerTest, ScoreStartsAt100AndNeverGoesBelowZero) {
    EXPECT_EQ(ulm().GetUserLevelScore(), 100);
    // A result below zero is stored as 0, and that stored 0 does not bring the starting value of
    // 100 back.
    ulm().SetUserLevelScore(-500);
    EXPECT_EQ(I("UserLevelScore"), 0);
    ulm().SetUserLevelScore(25);
    EXPECT_EQ(ulm().GetUserLevelScore(), 25);
}

TEST_F(UserLevelManagerTest, LossesRaiseTheScoreFromTheThresholdAndAWinResets) {
    // The shipped tuning: SL 10, S 3, Z 1.5.
    LevelManager::Instance().iNowSelectLevelIndex = 42;
    const int expected[] = {100, 100, 100, 115, 145};  // after 1..5 losses: + 1.5 x (n - 3) x 10
    for (int n = 1; n <= 5; ++n) {
        ulm().Gamelose();
        EXPECT_EQ(I("UserLevelGamelose42"), n);
        EXPECT_EQ(ulm().GetUserLevelScore(), expected[n - 1]) << n << " losses";
    }
    // A win clears the loss count but takes only 10 off the score, 145 to 135, instead of
    // returning it to 100.
    ulm().GameWin();
    EXPECT_EQ(I("UserLevelGamelose42"), 0);
    EXPECT_EQ(I("UserLevelScore"), 135);
}

TEST_F(UserLevelManagerTest, FactorIsTruncatedTowardZero) {
    UseTable("UserLevelManager", "h,\nid,SL,S,Z,\n1,7,1,0.5,\n");
    LevelManager::Instance().iNowSelectLevelIndex = 3;
    ulm().Gamelose();  // 0.5 x 0 x 7 = 0
    ulm().Gamelose();  // 0.5 x 1 x 7 = 3.5 -> 3
    // The whole product is truncated, not the 0.5 alone: that would give 0 x 7 and leave 100.
    EXPECT_EQ(ulm().GetUserLevelScore(), 103);
}

TEST_F(UserLevelManagerTest, ABrokenTuningRowFailsWithoutWriting) {
    UseTable("UserLevelManager", "h,\nid,SL,S,Z,\n1,10,3,lots,\n");
    EXPECT_THROW(ulm().Gamelose(), TableError);
    // The row has to be read in full before the loss is counted, or UserLevelGamelose would
    // already be stored.
    EXPECT_EQ(Keys(), 0u);
}

TEST_F(UserLevelManagerTest, LoginDayCountAndPurchaseMarks) {
    ulm().LoginGame();
    EXPECT_EQ(ulm().day, 0);
    EXPECT_EQ(I("LoginGameTime"), test::kNow);
    // One second short of three days: 259199 / 86400 gives 2 whole days.
    clock_->AdvanceSeconds(3 * 86400 - 1);
    ulm().LoginGame();
    EXPECT_EQ(ulm().day, 2);
    EXPECT_EQ(ulm().CheckPay(), 0);
    Set("CheckPay9", 1);
    EXPECT_EQ(ulm().CheckPay(), -2);
    Set("CheckPay99", 1);
    EXPECT_EQ(ulm().CheckPay(), -10);
    ulm().UseAdded();
    ulm().UseAdded();
    EXPECT_EQ(ulm().GetAdded(), 2);
}

}  // namespace
}  // namespace hexpop
