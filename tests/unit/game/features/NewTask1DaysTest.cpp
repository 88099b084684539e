#include <gtest/gtest.h>

#include <string>

#include "game/features/NewTask1Days.h"
#include "game/profile/UserManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using N = NewTask1Days;
constexpr int64_t kDay = N::kDaySeconds;

// The novice tasks on a fresh profile whose first login was kFirst, with the shipped "TaskList1".
class NoviceTasks : public test::ProfileFixture {
protected:
    static constexpr int64_t kFirst = test::kNow;
    void SetUp() override {
        ProfileFixture::SetUp();
        dm().dDataTaskList1 = dm().LoadData(DataManager::path, "TaskList1");
        Set(N::kFirstLoginKey, static_cast<int>(kFirst));
    }
    void At(int64_t sinceFirst) { clock_->SetSeconds(kFirst + sinceFirst); }
    // Makes every task of day d done.
    void Finish(int day) {
        for (bool extra : {false, true}) {
            const NewTask1Task t = NewTask1Task::Read(day, extra);
            if (t.Type == "PassLevel")
                Set("DB_iNowPassLevelID", std::max(I("DB_iNowPassLevelID"), t.taskCount));
            else
                UserManager::Instance().SetPassTask1(t.Type, t.taskCount);
        }
    }
};

struct DayCase {
    const char* name;
    int64_t sinceFirst;
    int nowDay;
    bool running;
};
void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}
class NoviceCalendar : public NoviceTasks, public ::testing::WithParamInterface<DayCase> {};

// Day d opens once more than d - 1 days have passed; the tasks end after ten days.
TEST_P(NoviceCalendar, TheOpenDayFollowsTheTimeSinceTheFirstLogin) {
    const DayCase& c = GetParam();
    At(c.sinceFirst);
    EXPECT_EQ(N::NowDay(), c.nowDay);
    EXPECT_EQ(N::Running(), c.running);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoviceCalendar,
                         ::testing::Values(DayCase{"FirstMoment", 0, 1, true},
                                           DayCase{"OneDayExactly", kDay, 1, true},
                                           DayCase{"JustPastOneDay", kDay + 1, 2, true},
                                           DayCase{"ThreeAndAHalfDays", 3 * kDay + kDay / 2, 4, true},
                                           DayCase{"SixDaysOn", 6 * kDay + 1, 7, true},
                                           DayCase{"NineDaysOn", 9 * kDay + 5, 7, true},
                                           DayCase{"TenDaysExactly", 10 * kDay, 7, true},
                                           DayCase{"Over", 10 * kDay + 1, 7, false},
                                           DayCase{"ClockSetBack", -3 * kDay, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Progress: the highest level passed for "PassLevel", the lifetime counters for the counted
// types, nothing for any other.
TEST_F(NoviceTasks, ProgressReadsTheGamesCounters) {
    Set("DB_iNowPassLevelID", 12);
    UserManager::Instance().SetPassTask1("jingling", 4);
    UserManager::Instance().SetPassTask("KillBubble", 50);
    EXPECT_EQ(N::Progress("PassLevel"), 12);
    EXPECT_EQ(N::Progress("jingling"), 4);
    EXPECT_EQ(N::Progress("KillBubble"), 0) << "the daily counter is not the lifetime one";
    EXPECT_EQ(N::Progress("PassStar3"), 0);
}

// A claim pays both rewards once, only for an open day and a finished task; the extra task of
// day 2 claimed three days after the first login pays 1 of each reward.
TEST_F(NoviceTasks, ClaimsPayOnceAndTheExtraTaskLate) {
    At(kDay / 2);
    EXPECT_EQ(N::Reward(1, false), N::Claim::NotDone);
    Finish(1);
    Finish(2);
    EXPECT_TRUE(N::HasReward());
    EXPECT_EQ(N::Reward(2, false), N::Claim::Locked);
    RewardList paid;
    EXPECT_EQ(N::Reward(1, false, &paid), N::Claim::Done);
    EXPECT_EQ(paid, NewTask1Task::Read(1, false).Rewards());
    EXPECT_EQ(I("DB_NewTask1_11"), 1);
    EXPECT_EQ(N::Reward(1, false), N::Claim::AlreadyClaimed);

    At(3 * kDay);
    EXPECT_TRUE(N::ExtraOver(2));
    EXPECT_FALSE(N::ExtraOver(3));
    EXPECT_EQ(N::ExtraSecondsLeft(3), 0) << "day 3's window ends just now";
    const int diamonds = I("DB_GOLD");
    EXPECT_EQ(N::Reward(2, true, &paid), N::Claim::Done);
    const NewTask1Task extra = NewTask1Task::Read(2, true);
    EXPECT_EQ(paid, (RewardList{{extra.Rid1, 1}, {extra.Rid2, 1}}));
    if (extra.Rid1 == 3) EXPECT_EQ(I("DB_GOLD"), diamonds + 1);
    EXPECT_EQ(I("DB_NewTask1_22"), 1);

    At(10 * kDay + 1);
    Finish(3);
    EXPECT_EQ(N::Reward(3, false), N::Claim::Ended);
    EXPECT_FALSE(N::HasReward());
}

}  // namespace
}  // namespace hexpop
