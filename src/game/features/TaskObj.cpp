/*
 * Shows one daily task and carries out its button. Awake caches the widgets and must run before
 * InitTaskData, which loads the task through them and skips those that are null. InitTaskData also
 * sets `bover`, and ClickLink later relies on that stored value to choose between claiming the
 * reward and following the link. A claimed task destroys its own node.
 */
#include "game/features/TaskObj.h"

#include <algorithm>
#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/ClickDayTask.h"
#include "game/features/DayTaskUI.h"
#include "game/features/DayTasks.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "TaskObj";
}  // namespace

void TaskObj::Awake() {
    const PanelBind b(node(), kOwner);
    TaskTitle = b.Text("TaskTitle");
    Remark = b.Text("Remark");
    CountText = b.Text("PassLine/CountText");
    ingText = b.Text("ingText");
    btnText = b.Text("btn/Text");
    PassLine = b.Image("PassLine/fill");
    TaskIcon = b.Image("TaskIcon");
    // The handler keeps a Ref and tests it, so a click that arrives after the entry is gone does
    // nothing.
    eng::Ref<TaskObj> self(this);
    b.Button("btn", [self] {
        if (self) self->ClickLink();
    });
}

bool TaskObj::InitTaskData(int n) {
    const std::vector<int> list = DayTasks::List();
    // On a fresh entry task_ stays 0 here, which ClickLink takes as "no task".
    if (n < 0 || n >= static_cast<int>(list.size())) return false;
    task_ = list[n];
    TaskID = std::to_string(task_);
    if (DayTasks::Claimed(task_)) {
        eng::Object::Destroy(node());
        return false;
    }
    const DayTask t = DayTask::Read(task_);
    iSumCount = t.taskCount;
    iCount = DayTasks::Progress(t);
    bover = iCount >= iSumCount;
    const PanelBind b(node(), kOwner);
    b.Label("TaskTitle", t.name);
    if (eng::Text* r = Remark.get()) r->SetText(DayTask::WithTarget(t.taskremark, t.taskCount));
    if (eng::Text* c = CountText.get())
        c->SetText(std::to_string(std::min(iCount, iSumCount)) + "/" + std::to_string(iSumCount));
    // Text and bar both cap the progress at the target: 7 of 5 shows "5/5" and a full bar. The
    // casts avoid integer division, so 2 of 5 fills 0.4 and not 0.
    if (eng::Image* bar = PassLine.get())
        bar->SetFillAmount(static_cast<float>(std::min(iCount, iSumCount)) / static_cast<float>(iSumCount));
    if (eng::Image* icon = TaskIcon.get()) icon->SetSprite(kIconBase + std::to_string(t.Rid));
    if (eng::Text* num = b.Text("Num")) num->SetText("x" + std::to_string(t.Rcount));
    b.Label("ingText", bover ? "DayTaskDone" : "DayTaskIng");
    b.Label("btn/Text", bover ? "DayTaskClaim" : "DayTaskGo");
    if (eng::Node* green = b.Node("btn/claim")) green->SetActive(bover);
    return true;
}

void TaskObj::ClickLink() {
    // The node can still receive a tap after Destroy was asked for; the second test keeps that tap
    // from claiming again.
    if (task_ == 0 || node()->IsDestroying()) return;
    DayTaskUI* window = DayTaskUI::instance;
    try {
        const DayTask t = DayTask::Read(task_);
        if (bover) {
            // Any result but Done leaves the entry in place with nothing shown.
            if (DayTasks::ClaimTask(task_) != DayTasks::Claim::Done) return;
            BaseUIAnimation::ShowProp({{t.Rid, t.Rcount}});
            eng::Object::Destroy(node());
            ClickDayTask::RefreshAll();
            // Called last, after the entry is marked for removal, so the window can stack what
            // remains. An unset std::function would throw when called, hence the test.
            if (onRemoved) onRemoved();
            return;
        }
        DataManager& dm = DataManager::Instance();
        if (t.link == DayTask::kLinkLevel) {
            // Selects the level after the last one passed, capped at the highest: 41 passed
            // selects 42.
            LevelManager::Instance().iNowSelectLevelIndex =
                std::min(dm.GetUserDataI("DB_iNowPassLevelID") + 1, LevelManager::iMaxLevelID);
            dm.bNewTaskOpenPlay = true;
            if (window) window->CloseUI();
        } else {
            if (window) window->CloseUI();
            dm.ChinaShopOpendaoju = true;
            UI::Instance().OpenPanel(UIPanelType::ChinaShop);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error TaskObj ") + TaskID + ": " + e.what());
    }
}

}  // namespace hexpop
