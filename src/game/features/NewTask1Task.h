#pragma once
#include <string>

#include "game/profile/ProfileHooks.h"

namespace hexpop {

// A task of the novice table (DataManager.dDataTaskList1): the main task of day d is row
// "task" + d, its extra task row "taskadd" + d, for days 1..7.
struct NewTask1Task {
    std::string row;
    std::string Type;  // "PassLevel" or a lifetime counter (UserManager.GetTaskCount1)
    int taskCount = 0;
    std::string taskremark;  // Language key; "%s" is the target
    int Rid1 = 0, Rcount1 = 0, Rid2 = 0, Rcount2 = 0;

    // The task of day `day`; TableError naming "TaskList1", the row and the column when the row
    // is missing, a number does not read, the target or an amount is below 1 or a reward is no
    // reward code.
    static NewTask1Task Read(int day, bool extra);
    // The two rewards, each with `amount` instead of its count when `amount` is above 0.
    RewardList Rewards(int amount = 0) const;
};

}  // namespace hexpop
