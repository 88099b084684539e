/*
 * Keeps a map button whose dot follows whether a daily task can be claimed. Start removes the
 * button when offline and otherwise hooks the tap; Update polls the dot, and RefreshAll updates it
 * at once through action. Taps and outside callers both end in OpenTasks, which holds the tutorial
 * check.
 */
#include "game/features/ClickDayTask.h"

#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/Util.h"
#include "game/features/DayTasks.h"
#include "game/ui/UIManager.h"

namespace hexpop {

void ClickDayTask::Awake() {
    action = this;
}

void ClickDayTask::OnDestroy() {
    // A newer button may already have taken action, so an older one clears it only if it is still
    // its own.
    if (action == this) action = nullptr;
}

void ClickDayTask::Start() {
    if (!Util::CheckOnline()) {
        eng::Object::Destroy(node());
        return;
    }
    if (auto* b = node()->GetComponent<eng::Button>()) {
        eng::Ref<ClickDayTask> self(this);
        b->onClick.AddListener([self] {
            if (self) self->ClickOpenZhuanpan();
        });
    }
    RefreshDot();
}

void ClickDayTask::Update() {
    const double now = node()->world()->time().unscaledTime();
    if (now < nextDot_) return;
    nextDot_ = now + kDotSeconds;
    RefreshDot();
}

void ClickDayTask::RefreshDot() {
    eng::Node* dot = node()->Find(kDot);
    if (!dot) return;
    try {
        dot->SetActive(DayTasks::HasClaimable());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error ClickDayTask: ") + e.what());
        // If the check throws, the dot is hidden rather than left in its last state.
        dot->SetActive(false);
    }
}

void ClickDayTask::RefreshAll() {
    if (ClickDayTask* c = action) c->RefreshDot();
}

void ClickDayTask::ClickOpenZhuanpan() {
    OpenTasks();
}

void ClickDayTask::OpenTasks() {
    if (Util::GetbForced_guidance()) return;
    UIManager::Instance().OpenUI(EnumUIType::DayTaskUI);
}

}  // namespace hexpop
