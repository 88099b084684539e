#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/features/DayTasks.h"
#include "game/features/NewTask1Days.h"
#include "game/profile/UserManager.h"
#include "support/ProfileKill.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop::test {
namespace {

constexpr int64_t kDay = NewTask1Days::kDaySeconds;

// Day after day of task claims in a child process that is killed with SIGKILL at random moments:
// on day n every daily task of the day's list is finished and claimed, and on the first seven days
// the main and extra novice task of day n + 1. The marks the profile holds say which claims
// landed, and so what they credited: a credit without its mark, a mark without its credit or a
// task paid twice shows in the balances.
class TaskKill : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        dm().dDataTaskList = dm().LoadData(DataManager::path, "TaskList");
        dm().dDataTaskList1 = dm().LoadData(DataManager::path, "TaskList1");
        Set(NewTask1Days::kFirstLoginKey, static_cast<int>(kNow));
    }
    // An hour into day n after the first login: novice day n + 1 is open and pays in full.
    void OnDay(int n) { clock_->SetSeconds(kNow + n * kDay + 3600); }
    void ClaimDay(int n) {
        OnDay(n);
        UserManager& user = UserManager::Instance();
        for (int task : DayTasks::CreateDayTask()) {
            const DayTask t = DayTask::Read(task);
            if (!DayTasks::IsDone(t)) user.SetPassTask(t.Type, t.taskCount);
            DayTasks::ClaimTask(task);
        }
        if (n >= NewTask1Days::kDays) return;
        for (bool extra : {false, true}) {
            const NewTask1Task t = NewTask1Task::Read(n + 1, extra);
            if (t.Type == "PassLevel")
                Set("DB_iNowPassLevelID", std::max(I("DB_iNowPassLevelID"), t.taskCount));
            else if (NewTask1Days::Progress(t.Type) < t.taskCount)
                user.SetPassTask1(t.Type, t.taskCount);
            NewTask1Days::Reward(n + 1, extra);
        }
    }
    static void Add(const RewardList& rewards, int& gold, int& diamonds) {
        for (const auto& [code, amount] : rewards) {
            if (code == 2) gold += amount;
            if (code == 3) diamonds += amount;
        }
    }
    // The balances are exactly what the marks of days 0..last say was claimed, and every claim of
    // days 0..done landed.
    void ExpectConsistent(int last, int done, int round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", days to " + std::to_string(last));
        int gold = 0, diamonds = 0;
        for (int d = 0; d <= last; ++d) {
            OnDay(d);
            const std::vector<int> list = DayTasks::List();
            if (d <= done) ASSERT_EQ(list.size(), static_cast<size_t>(DayTasks::kTasks)) << "day " << d;
            for (int task : list) {
                const DayTask t = DayTask::Read(task);
                if (DayTasks::Claimed(task))
                    Add({{t.Rid, t.Rcount}}, gold, diamonds);
                else
                    ASSERT_GT(d, done) << "a returned day's task " << task << " is not claimed";
            }
            if (d >= NewTask1Days::kDays) continue;
            for (bool extra : {false, true}) {
                if (NewTask1Days::Claimed(d + 1, extra))
                    Add(NewTask1Task::Read(d + 1, extra).Rewards(), gold, diamonds);
                else
                    ASSERT_GT(d, done) << "a returned day's novice task is not claimed";
            }
        }
        EXPECT_EQ(I("DB_GB"), gold);
        EXPECT_EQ(I("DB_GOLD"), diamonds);
    }
};

TEST_F(TaskKill, EveryClaimLandsWhollyOrNotAtAllAndOnce) {
    constexpr int kRounds = 60;
    eng::Rng rng(1603);
    int next = 0;
    const std::string file = ProfileFile();
    for (int round = 0; round < kRounds; ++round) {
        const uint32_t delayUs = round % 4 == 0 ? rng.Below(3000) : rng.Below(20000);
        const auto killed = testsupport::KillProfileWriter(delayUs, file, next, [&](int n) { ClaimDay(n); });
        ASSERT_TRUE(killed.has_value()) << "the child ended by itself";
        ASSERT_TRUE(TestScript::Instance().Prefs().Check().empty()) << "round " << round;
        const int done = *killed;
        ExpectConsistent(done + 1, done, round);
        if (HasFailure()) return;
        next = done + 1;  // the day in flight is claimed again: what landed of it pays nothing twice
    }
    EXPECT_GT(next, kRounds) << "the child made too little progress to test anything";
}

}  // namespace
}  // namespace hexpop::test
