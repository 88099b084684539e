#pragma once
#include <string>
#include <vector>

#include "game/features/DayTask.h"

namespace hexpop {

// The daily tasks' rules, apart from their window: the day's draw of up to five tasks, their
// progress from the daily counters the game raises (UserManager.SetPassTask) and the claim. The
// day is Util.getInterNetTime, the same "today" as the counters'. Draws come from the gameplay
// stream.
class DayTasks {
public:
    static constexpr int kTasks = 5;
    static constexpr int kAttempts = 100000;  // random picks before the draw gives up
    static constexpr int kFirstPool = 10;     // "level" of the pool of the first task
    static constexpr int kSecondPool = 1;     // "level" of the pool of the second task

    enum class Claim { Done, NotDone, AlreadyClaimed, NotToday };

    static std::string Day();
    static std::string ListKey();          // "DB_TaskList" + day
    static std::string OverKey(int task);  // "DB_TaskOver" + task + day

    // Today's list of task numbers as stored; empty when none is stored. A stored list that
    // does not read (an entry that is no task of the table) is logged with its key and counts
    // as none (logged only with `logFaults`).
    static std::vector<int> List(bool logFaults = true);
    // Draws today's list when none is stored: a task of the first pool, one of the second, then
    // random tasks of the table until five; no two share an "ID", and a pool that is empty is
    // skipped. A table with fewer groups gives a shorter list. Stored as the numbers, each
    // followed by ",". Returns the list.
    static std::vector<int> CreateDayTask();
    // The daily counter of the task's type.
    static int Progress(const DayTask& task);
    static bool IsDone(const DayTask& task) { return Progress(task) >= task.taskCount; }
    static bool Claimed(int task);
    // Credits the task's reward and marks it claimed, in one profile operation; only for a task
    // of today's list that is done and not claimed yet.
    static Claim ClaimTask(int task);
    // Some task of today's list is done and not claimed (the map button's red dot).
    static bool HasClaimable();
};

}  // namespace hexpop
