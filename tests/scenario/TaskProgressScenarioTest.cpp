/*
 * Plays a level to its win and follows the result into two separate task systems, the daily tasks
 * and the novice days. The profile is prepared first, because it decides which tasks are today's
 * and which novice day it is. The win is then recorded by the game, and only after that are
 * progress and claims read.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/features/DayTask.h"
#include "game/features/DayTasks.h"
#include "game/features/NewTask1Days.h"
#include "game/profile/UserManager.h"
#include "scenario/ResultHarness.h"

namespace hexpop::test {
namespace {

constexpr int kLevel = 7;

class TaskProgress : public ResultHarness {};

// A won level moves the tasks on through the counters the game raises: today's pass task and
// bubble task, and the novice main task of day 1 (a level passed); each is claimed once.
TEST_F(TaskProgress, AWonLevelMovesTheTasksOn) {
    // The stored list "1,4," makes tasks 1 and 4 today's, the same two read back below. Six shots
    // leave four after the two fired here.
    Enter(kLevel, FewShotLevel(6),
          {{"168DB_LoveCount", int32_t{5}},
           {"168DB_InitFistLoginGameDay", static_cast<int32_t>(kNow)},
           {"168DB_TaskList" + DayTasks::Day(), std::string("1,4,")}});
    for (const char* shot : {"shoot 90 A", "shoot 60 A"}) Shoot(shot);
    MeetTheGoal();
    ASSERT_TRUE(RunUntil([] { return InitGame::WinRecorded(); }, 30));

    const DayTask pass = DayTask::Read(1), pop = DayTask::Read(4);
    ASSERT_EQ(pass.Type, "PassLevel");
    ASSERT_EQ(pop.Type, "KillBubble");
    EXPECT_EQ(DayTasks::Progress(pass), 1);
    const int popped = UserManager::Instance().GetTaskCount1("KillBubble");
    EXPECT_GT(popped, 0) << "the level removed bubbles";
    EXPECT_EQ(DayTasks::Progress(pop), popped) << "the day's counter and the lifetime one, on the first day";
    EXPECT_EQ(DayTasks::ClaimTask(1), DayTasks::Claim::NotDone) << "two levels asked, one won";

    DataManager& dm = DataManager::Instance();
    // This progress is the level passed, 7, while the daily pass task above counts one win.
    EXPECT_EQ(NewTask1Days::Progress("PassLevel"), kLevel);
    // Read before the first claim, so a second payment would show against the same base.
    const int gold = dm.GetUserDataI("DB_GB");
    EXPECT_EQ(NewTask1Days::Reward(1, false), NewTask1Days::Claim::Done);
    EXPECT_EQ(dm.GetUserDataI("DB_GB"), gold + NewTask1Task::Read(1, false).Rcount1);
    EXPECT_EQ(NewTask1Days::Reward(1, false), NewTask1Days::Claim::AlreadyClaimed);
    EXPECT_EQ(dm.GetUserDataI("DB_GB"), gold + NewTask1Task::Read(1, false).Rcount1);
}

}  // namespace
}  // namespace hexpop::test
