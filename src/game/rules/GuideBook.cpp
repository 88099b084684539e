/*
 * Loads both tutorial tables and compiles them into one script, kept for later calls. Script does
 * the caching and logging; Read touches no member, so it can also be run on its own.
 */
#include "game/rules/GuideBook.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"

namespace hexpop {

GuideScript GuideBook::Read(std::vector<std::string>& faults) {
    DataManager& dm = DataManager::Instance();
    ConfigTable steps, hooks;
    try {
        // One try covers both loads: if either fails, neither table is compiled.
        steps = dm.LoadData(DataManager::path, GuideScript::kStepTable);
        hooks = dm.LoadData(DataManager::path, GuideScript::kHookTable);
    } catch (const std::exception& e) {
        faults.push_back(std::string("GameGuide error = ") + e.what() + ": every level is played unguided");
        return GuideScript();
    }
    return GuideScript::Compile(steps, hooks, &dm.dDataLanguage, kPictures, faults);
}

const GuideScript& GuideBook::Script() {
    if (loaded_) return script_;
    // Set before reading, so a failed load is not repeated on later calls.
    loaded_ = true;
    script_ = Read(faults_);
    for (const std::string& f : faults_) eng::Log::Error(f);
    for (int level : script_.brokenLevels())
        eng::Log::Error("GameGuide: level " + std::to_string(level) + " is played unguided");
    return script_;
}

}  // namespace hexpop
