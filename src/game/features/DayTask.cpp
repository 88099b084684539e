/*
 * Turns a row of the task table into a checked DayTask, so code that holds one can rely on its
 * target, reward and link without testing them again. Rows gives the range of numbers Read can be
 * called with, and WithTarget makes the text shown for a task.
 */
#include "game/features/DayTask.h"

#include "game/data/BaseUIAnimation.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"

namespace hexpop {

DayTask DayTask::Read(int number) {
    const ConfigTable& t = DataManager::Instance().dDataTaskList;
    const std::string row = kRowPrefix + std::to_string(number);
    if (!t.Has(row)) throw TableError("table " + t.Name() + ": no row \"" + row + "\" (a daily task)");
    DayTask d;
    d.number = number;
    d.ID = t.Int(row, "ID");
    d.level = t.Int(row, "level");
    d.name = t.Cell(row, "name");
    d.taskremark = t.Cell(row, "taskremark");
    d.Type = t.Cell(row, "Type");
    d.taskCount = t.Int(row, "taskCount");
    d.Rid = t.Int(row, "Rid");
    d.Rcount = t.Int(row, "Rcount");
    d.link = t.Cell(row, "link");
    // Builds the error without throwing it; the checks below throw what it returns.
    auto bad = [&](const char* column, const std::string& why) {
        return TableError("table " + t.Name() + ", row \"" + row + "\", column \"" + column + "\": " + why);
    };
    // A target of 0 would count as done with no progress, since DayTasks::IsDone tests progress >=
    // taskCount.
    if (d.taskCount < 1) throw bad("taskCount", "a target below 1");
    if (!ChinaPay::IsCode(d.Rid)) throw bad("Rid", std::to_string(d.Rid) + " is no reward code");
    if (d.Rcount < 1) throw bad("Rcount", "an amount below 1");
    if (d.link != kLinkLevel && d.link != kLinkShop)
        throw bad("link", "\"" + d.link + "\" is neither OpenUI nor Shop2");
    if (d.Type.empty()) throw bad("Type", "no counter");
    return d;
}

int DayTask::Rows() {
    const ConfigTable& t = DataManager::Instance().dDataTaskList;
    // Counting stops at the first gap: with task1, task2 and task4 the result is 2.
    int n = 0;
    while (t.Has(kRowPrefix + std::to_string(n + 1))) ++n;
    return n;
}

std::string DayTask::WithTarget(const std::string& key, int target) {
    std::string text = BaseUIAnimation::LanguageText(key, {});
    const std::string t = std::to_string(target);
    // The search resumes behind the inserted number. With target 20, "%s/%s" becomes "20/%s", the
    // next search starts at 2, and the result is "20/20".
    for (size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s", at + t.size()))
        text.replace(at, 2, t);
    return text;
}

}  // namespace hexpop
