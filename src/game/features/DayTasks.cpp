/*
 * Draws the day's tasks once, keeps them in the profile as text and answers from that text
 * afterwards. The profile keys contain the day, so a new day finds no list and no claims, and
 * nothing has to be reset. CreateDayTask must have stored a list before ClaimTask or HasClaimable
 * can find a task, because those two read the list without drawing one.
 */
#include "game/features/DayTasks.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The task may join the list: not in it and of a group the list does not have.
bool Fits(const std::vector<DayTask>& tasks, const std::vector<int>& list, int number) {
    // Task numbers start at 1 and the vector holds the rows in table order, so task n is at n - 1.
    const DayTask& t = tasks[number - 1];
    for (int n : list)
        if (n == number || tasks[n - 1].ID == t.ID) return false;
    return true;
}

// One task of `pool` that fits the list, drawn uniformly; 0 when none fits.
int DrawFromPool(const std::vector<DayTask>& tasks, const std::vector<int>& list, int pool) {
    std::vector<int> candidates;
    for (const DayTask& t : tasks)
        if (t.level == pool && Fits(tasks, list, t.number)) candidates.push_back(t.number);
    if (candidates.empty()) return 0;
    return candidates[eng::Random::Game().Below(static_cast<uint32_t>(candidates.size()))];
}

}  // namespace

std::string DayTasks::Day() {
    return Util::getInterNetTime();
}

std::string DayTasks::ListKey() {
    return "DB_TaskList" + Day();
}

std::string DayTasks::OverKey(int task) {
    return "DB_TaskOver" + std::to_string(task) + Day();
}

std::vector<int> DayTasks::List(bool logFaults) {
    const std::string key = ListKey();
    const std::string text = DM().GetUserDataS(key);
    std::vector<int> list;
    const int rows = DayTask::Rows();
    size_t at = 0;
    // Each number must end with a comma: "3,7," reads as 3 and 7, while "3,7" fails at the 7. One
    // bad, repeated or out-of-range entry rejects the whole list, not just that entry.
    while (at < text.size()) {
        const size_t comma = text.find(',', at);
        int32_t n = 0;
        if (comma == std::string::npos || !ParseDecimalInt(text.substr(at, comma - at), n) || n < 1 ||
            n > rows || Contains(list, n)) {
            if (logFaults)
                eng::Log::Error("daily tasks: profile key " + std::string(DataManager::SDBNO) + key + " \"" +
                                text + "\" is not a list of tasks of TaskList; a new list is drawn");
            return {};
        }
        list.push_back(n);
        at = comma + 1;
    }
    return list;
}

std::vector<int> DayTasks::CreateDayTask() {
    std::vector<int> list = List();
    // A stored list is returned as it is. One that does not read comes back empty, so the draw
    // below replaces it under the same key.
    if (!list.empty()) return list;
    const int rows = DayTask::Rows();
    std::vector<DayTask> tasks;
    // The whole table is read before the draw, so a faulty row throws before anything is stored.
    for (int n = 1; n <= rows; ++n) tasks.push_back(DayTask::Read(n));
    for (int pool : {kFirstPool, kSecondPool})
        if (const int n = DrawFromPool(tasks, list, pool)) list.push_back(n);
    eng::Rng& rng = eng::Random::Game();
    auto anyFits = [&] {
        for (const DayTask& t : tasks)
            if (Fits(tasks, list, t.number)) return true;
        return false;
    };
    bool open = anyFits();
    // Picks that do not fit are thrown away and tried again. The open flag ends the loop when no
    // task can join: with only three different IDs in the table it stops at three tasks instead of
    // using up kAttempts.
    for (int attempt = 0; attempt < kAttempts && static_cast<int>(list.size()) < kTasks && open; ++attempt) {
        const int n = rng.RangeInclusive(1, rows);
        if (!Fits(tasks, list, n)) continue;
        list.push_back(n);
        // What fits changes only when the list grows, so the check is repeated here and not for
        // refused picks.
        open = anyFits();
    }
    std::string text;
    for (int n : list) text += std::to_string(n) + ",";
    DM().SaveUserDate(ListKey(), text);
    return list;
}

int DayTasks::Progress(const DayTask& task) {
    return UserManager::Instance().GetTaskCount(task.Type);
}

bool DayTasks::Claimed(int task) {
    return DM().GetUserDataI(OverKey(task)) > 0;
}

DayTasks::Claim DayTasks::ClaimTask(int task) {
    // The checks, the credit and the claim mark run inside one operation, so the reward and its
    // mark belong together.
    return TestScript::Operation([&] {
        // List membership comes first: a number outside today's list returns here, before its
        // table row is read.
        if (!Contains(List(), task)) return Claim::NotToday;
        if (Claimed(task)) return Claim::AlreadyClaimed;
        const DayTask t = DayTask::Read(task);
        if (!IsDone(t)) return Claim::NotDone;
        ChinaPay::addRewardAll(t.Rid, t.Rcount, false);
        DM().SaveUserDate(OverKey(task), 1);
        return Claim::Done;
    });
}

bool DayTasks::HasClaimable() {
    // Read without logging; CreateDayTask and ClaimTask report a list that does not read.
    for (int n : List(false)) {
        // The claim mark is tested first, which spares reading the table row of a claimed task.
        if (Claimed(n)) continue;
        if (IsDone(DayTask::Read(n))) return true;
    }
    return false;
}

}  // namespace hexpop
