#pragma once
#include <string>

namespace hexpop {

// One row of the daily task table (DataManager.dDataTaskList), rows "task1".."taskN".
struct DayTask {
    static constexpr const char* kRowPrefix = "task";
    static constexpr const char* kLinkLevel = "OpenUI";  // the go button leads to the next level
    static constexpr const char* kLinkShop = "Shop2";    // the go button leads to the shop

    int number = 0;                // the row number: "task" + number
    int ID = 0;                    // task group: no two tasks of a day share one
    int level = 0;                 // 10 and 1 mark the pools of the day's first two tasks
    std::string name, taskremark;  // Language keys; "%s" in the remark is the target
    std::string Type;              // the daily counter (UserManager.GetTaskCount)
    int taskCount = 0;             // the target
    int Rid = 0, Rcount = 0;       // the reward
    std::string link;

    // Row `number`; TableError naming "TaskList", the row and the column when the row is
    // missing, a number does not read, the target or the amount is below 1, the reward is no
    // reward code or the link is neither "OpenUI" nor "Shop2".
    static DayTask Read(int number);
    // N: the rows "task1", "task2", ... up to the first number the table lacks.
    static int Rows();
    // The text of Language key `key` in the current language with every "%s" replaced by
    // `target` (a task's description).
    static std::string WithTarget(const std::string& key, int target);
};

}  // namespace hexpop
