#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

class TaskObj;

// The daily tasks window (window type DayTaskUI, template "Prefabs/UI/DayTaskUI"): today's
// tasks, drawn on the first opening of the day, one entry (TaskObj) each that has not been
// claimed, stacked from the top. Without a network date it closes as soon as it opens.
class DayTaskUI : public BaseUI {
public:
    static inline DayTaskUI* instance = nullptr;
    static constexpr const char* kRowTemplate = "Prefabs/UI/Parts/TaskObj";
    static constexpr float kRowPitch = 166;  // layout px between entries
    static constexpr float kFirstRowY = 300;

    EnumUIType GetUIType() override { return EnumUIType::DayTaskUI; }
    void OnAwake() override;
    void OnStart() override;
    void OnRelease() override;
    void OnDestroy() override;

    // Draws today's tasks when none are drawn and makes their entries.
    void CreateDayTask();
    // Stacks the entries left; with none, the "all done" line shows.
    void Layout();
    // The live entries, top first.
    std::vector<TaskObj*> Entries() const;

private:
    std::vector<eng::Ref<TaskObj>> entries_;
};

}  // namespace hexpop
