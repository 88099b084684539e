#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/data/ConfigTable.h"
#include "game/features/DayTasks.h"
#include "game/profile/UserManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using T = DayTasks;

// The daily tasks' rules on a fresh profile with the shipped "TaskList" (or a table of the
// test's own), on the fake clock.
class DayTaskRules : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        dm().dDataTaskList = dm().LoadData(DataManager::path, "TaskList");
    }
    // A table of rows "ID,level" (type KillBubble, target 10, reward 2 x 100, link OpenUI).
    void Rows(const std::vector<std::pair<int, int>>& rows) {
        std::string text = "t,\nid,ID,level,name,taskremark,Type,taskCount,Rid,Rcount,link,\n";
        for (size_t i = 0; i < rows.size(); ++i)
            text += "task" + std::to_string(i + 1) + "," + std::to_string(rows[i].first) + "," +
                    std::to_string(rows[i].second) + ",TaskTitle3,TaskRemark3,KillBubble,10,2,100,OpenUI,\n";
        dm().dDataTaskList = dm().LoadData(DataManager::path, "TaskList", true, text);
    }
    static std::set<int> Groups(const std::vector<int>& list) {
        std::set<int> ids;
        for (int n : list) ids.insert(DayTask::Read(n).ID);
        return ids;
    }
};

// With the shipped table every seed draws five tasks of five groups: the first from the level-10
// pool, the second from the level-1 pool; the list is stored as the numbers, each with a ",".
TEST_F(DayTaskRules, TheDrawTakesOneOfEachPoolThenFiveGroups) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random::SeedAll(seed);
        dm().SaveUserDate(T::ListKey(), std::string());
        const std::vector<int> list = T::CreateDayTask();
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(Groups(list).size(), 5u) << "no two tasks of one group";
        EXPECT_EQ(DayTask::Read(list[0]).level, T::kFirstPool);
        EXPECT_EQ(DayTask::Read(list[1]).level, T::kSecondPool);
        std::string text;
        for (int n : list) text += std::to_string(n) + ",";
        EXPECT_EQ(S("DB_TaskList" + std::string(test::kToday)), text);
    }
}

// The list stays for the day however often the window opens; the next day draws anew, and
// claims are remembered per day.
TEST_F(DayTaskRules, AListLastsItsDay) {
    const std::vector<int> list = T::CreateDayTask();
    eng::Random::SeedAll(1234);
    EXPECT_EQ(T::CreateDayTask(), list);
    UserManager::Instance().SetPassTask(DayTask::Read(list[0]).Type, 1'000'000);
    ASSERT_EQ(T::ClaimTask(list[0]), T::Claim::Done);
    clock_->SetSeconds(test::kNow + 86400);
    EXPECT_TRUE(T::List().empty());
    const std::vector<int> next = T::CreateDayTask();
    EXPECT_EQ(next.size(), 5u);
    for (int n : next) EXPECT_FALSE(T::Claimed(n)) << "a new day, nothing claimed";
}

struct DrawCase {
    const char* name;
    std::vector<std::pair<int, int>> rows;  // (ID, level)
    size_t drawn;
};
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}
class DayTaskDraws : public DayTaskRules, public ::testing::WithParamInterface<DrawCase> {};

// Empty pools are skipped, the two pool tasks never share a group, and a table with fewer
// groups than five gives a shorter list: the window shows only what was drawn.
TEST_P(DayTaskDraws, EveryDrawnTaskHasAGroupOfItsOwn) {
    const DrawCase& c = GetParam();
    Rows(c.rows);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        eng::Random::SeedAll(seed);
        dm().SaveUserDate(T::ListKey(), std::string());
        const std::vector<int> list = T::CreateDayTask();
        EXPECT_EQ(list.size(), c.drawn) << "seed " << seed;
        EXPECT_EQ(Groups(list).size(), list.size()) << "seed " << seed;
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayTaskDraws,
    ::testing::Values(DrawCase{"NoFirstPool", {{1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, 5},
                      DrawCase{"NoPools", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 5},
                      DrawCase{"PoolsShareAGroup", {{1, 10}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}, 4},
                      DrawCase{"ThreeGroups", {{1, 10}, {2, 1}, {3, 0}, {3, 0}, {2, 0}}, 3},
                      DrawCase{"OneRow", {{7, 10}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A task pays once: not before its counter reaches the target, then its reward and its mark in
// one operation, and never again; a task not on today's list pays nothing.
TEST_F(DayTaskRules, ATaskIsClaimedOnceWhenItsCounterIsThere) {
    const std::vector<int> list = T::CreateDayTask();
    const DayTask task = DayTask::Read(list[2]);
    const int gold = I("DB_GB"), diamonds = I("DB_GOLD");
    UserManager::Instance().SetPassTask(task.Type, task.taskCount - 1);
    EXPECT_FALSE(T::HasClaimable());
    EXPECT_EQ(T::ClaimTask(task.number), T::Claim::NotDone);
    UserManager::Instance().SetPassTask(task.Type, 1);
    EXPECT_TRUE(T::HasClaimable());
    EXPECT_EQ(T::ClaimTask(task.number), T::Claim::Done);
    EXPECT_EQ(I("DB_TaskOver" + std::to_string(task.number) + test::kToday), 1);
    EXPECT_EQ(T::ClaimTask(task.number), T::Claim::AlreadyClaimed);
    const int paid = (task.Rid == 2 ? I("DB_GB") - gold : 0) + (task.Rid == 3 ? I("DB_GOLD") - diamonds : 0);
    if (task.Rid == 2 || task.Rid == 3) EXPECT_EQ(paid, task.Rcount) << "credited once";
    for (int n = 1; n <= DayTask::Rows(); ++n) {
        if (std::find(list.begin(), list.end(), n) != list.end()) continue;
        UserManager::Instance().SetPassTask(DayTask::Read(n).Type, 1'000'000);
        EXPECT_EQ(T::ClaimTask(n), T::Claim::NotToday);
        break;
    }
}

// A stored list that does not read is logged with its key and drawn anew; a table row that does
// not read names the table, the row and the column.
TEST_F(DayTaskRules, BrokenInputIsNamed) {
    for (const char* bad : {"1,2", "1,x,", "99,", "1,1,"}) {
        Set(T::ListKey(), std::string(bad));
        eng::Log::Capture log;
        EXPECT_EQ(T::CreateDayTask().size(), 5u) << bad;
        EXPECT_TRUE(log.Contains("168DB_TaskList" + std::string(test::kToday))) << bad;
    }
    dm().dDataTaskList = dm().LoadData(DataManager::path, "TaskList", true,
                                       "t,\nid,ID,level,name,taskremark,Type,taskCount,Rid,Rcount,link,\n"
                                       "task1,1,10,TaskTitle1,TaskRemark1,PassLevel,2,2,300,Shop3,\n");
    try {
        DayTask::Read(1);
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("row \"task1\", column \"link\""), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace hexpop
