/*
 * Shows today's tasks as a stack of entries and keeps the stack closed up as entries go. OnStart
 * checks for the network first, then CreateDayTask gets the list from DayTasks and builds a row
 * for each task that TaskObj accepts. Later changes come through onRemoved, which runs Layout
 * again over the entries still alive.
 */
#include "game/features/DayTaskUI.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "game/core/Util.h"
#include "game/features/DayTasks.h"
#include "game/features/TaskObj.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "DayTaskUI";
}

void DayTaskUI::OnAwake() {
    BaseUI::OnAwake();
    instance = this;
}

void DayTaskUI::OnStart() {
    const PanelBind b(node(), kOwner);
    b.Label("Panel/bg/title", "DayTaskTitle");
    b.Label("Panel/bg/tip", "DayTaskTip");
    b.Label("Panel/bg/allDone", "DayTaskAllDone");
    b.Button("Panel/bg/btnClose", [this] { CloseUI(); });
    // The close happens before CreateDayTask, so no list is drawn or stored while offline.
    if (!Util::CheckOnline()) {
        // No network date: the tasks are not offered.
        CloseUI();
        return;
    }
    CreateDayTask();
}

void DayTaskUI::CreateDayTask() {
    const PanelBind b(node(), kOwner);
    eng::Node* list = b.Node("Panel/bg/list");
    if (!list) return;
    try {
        const std::vector<int> tasks = DayTasks::CreateDayTask();
        for (size_t i = 0; i < tasks.size(); ++i) {
            eng::Node* row = eng::Instantiate(kRowTemplate, list);
            if (!row) {
                eng::Log::Error(std::string("UI error DayTaskUI: ") + kRowTemplate + " could not be built");
                break;
            }
            auto* entry = row->GetComponent<TaskObj>();
            // InitTaskData takes the position in today's list, not the task number. A row it
            // refuses stays out of entries_ and takes no place in the stack.
            if (!entry || !entry->InitTaskData(static_cast<int>(i))) continue;
            entry->onRemoved = [this] { Layout(); };
            entries_.emplace_back(entry);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error DayTaskUI: ") + e.what());
    }
    // Also reached after an error, so the rows made before it are still stacked.
    Layout();
}

std::vector<TaskObj*> DayTaskUI::Entries() const {
    std::vector<TaskObj*> out;
    // entries_ is not pruned when an entry goes. Dead references and nodes already being destroyed
    // are passed over here, so a removed entry leaves no gap even if its node still exists.
    for (const auto& e : entries_)
        if (TaskObj* t = e.get(); t && !t->node()->IsDestroying()) out.push_back(t);
    return out;
}

void DayTaskUI::Layout() {
    const std::vector<TaskObj*> live = Entries();
    // The first entry stands at y 300 and the next ones 166 lower each: 300, 134, -32.
    for (size_t i = 0; i < live.size(); ++i)
        live[i]->node()->SetLocalPosition({0, kFirstRowY - kRowPitch * static_cast<float>(i), 0});
    const PanelBind b(node(), kOwner);
    if (eng::Node* done = b.Node("Panel/bg/allDone")) done->SetActive(live.empty());
}

void DayTaskUI::OnRelease() {
    BaseUI::OnRelease();
    if (instance == this) instance = nullptr;
}

void DayTaskUI::OnDestroy() {
    // The comparison keeps a newer window's pointer when an older one is destroyed late.
    if (instance == this) instance = nullptr;
}

}  // namespace hexpop
