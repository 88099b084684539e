/*
 * Reads one novice task from its table and turns it into a reward list. Read copies the whole row
 * before checking it, and throws rather than return a task with a target below 1, an unknown
 * reward code or an empty amount.
 */
#include "game/features/NewTask1Task.h"

#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"

namespace hexpop {

NewTask1Task NewTask1Task::Read(int day, bool extra) {
    const ConfigTable& t = DataManager::Instance().dDataTaskList1;
    NewTask1Task k;
    // Day 3 has its main task in row "task3" and its extra task in "taskadd3".
    k.row = (extra ? "taskadd" : "task") + std::to_string(day);
    if (!t.Has(k.row)) throw TableError("table " + t.Name() + ": no row \"" + k.row + "\" (a novice task)");
    k.Type = t.Cell(k.row, "Type");
    k.taskCount = t.Int(k.row, "taskCount");
    k.taskremark = t.Cell(k.row, "taskremark");
    k.Rid1 = t.Int(k.row, "Rid1");
    k.Rcount1 = t.Int(k.row, "Rcount1");
    k.Rid2 = t.Int(k.row, "Rid2");
    k.Rcount2 = t.Int(k.row, "Rcount2");
    // This only builds the error, naming table, row and column; the checks below throw it.
    auto bad = [&](const char* column, const std::string& why) {
        return TableError("table " + t.Name() + ", row \"" + k.row + "\", column \"" + column + "\": " + why);
    };
    // A target of 0 would count as done with no progress at all.
    if (k.taskCount < 1) throw bad("taskCount", "a target below 1");
    if (!ChinaPay::IsCode(k.Rid1)) throw bad("Rid1", std::to_string(k.Rid1) + " is no reward code");
    if (!ChinaPay::IsCode(k.Rid2)) throw bad("Rid2", std::to_string(k.Rid2) + " is no reward code");
    if (k.Rcount1 < 1) throw bad("Rcount1", "an amount below 1");
    if (k.Rcount2 < 1) throw bad("Rcount2", "an amount below 1");
    return k;
}

RewardList NewTask1Task::Rewards(int amount) const {
    // A positive amount replaces both table counts; 0 or less keeps them.
    return {{Rid1, amount > 0 ? amount : Rcount1}, {Rid2, amount > 0 ? amount : Rcount2}};
}

}  // namespace hexpop
