/*
 * Keeps the novice tasks button on the map only while the tasks run. Start either removes the node
 * or connects the tap and sets the dot; Update watches for the end and renews the dot on a timer,
 * and RefreshAll renews it at once through action.
 */
#include "game/features/NewTask1Icon.h"

#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/Util.h"
#include "game/features/NewTask1Days.h"
#include "game/features/NewTask1UIPanel.h"

namespace hexpop {

void NewTask1Icon::Awake() {
    action = this;
}

void NewTask1Icon::OnDestroy() {
    if (action == this) action = nullptr;
}

void NewTask1Icon::Start() {
    // The connection is checked only here, so going offline later leaves the button in place.
    if (!Util::CheckOnline() || !NewTask1Days::Running()) {
        eng::Object::Destroy(node());
        return;
    }
    if (auto* b = node()->GetComponent<eng::Button>())
        b->onClick.AddListener([] { NewTask1UIPanel::Open(); });
    RefreshDot();
}

void NewTask1Icon::Update() {
    const double now = node()->world()->time().unscaledTime();
    if (now < nextDot_) return;
    nextDot_ = now + kDotSeconds;
    if (!NewTask1Days::Running()) {
        eng::Object::Destroy(node());
        return;
    }
    RefreshDot();
}

void NewTask1Icon::RefreshDot() {
    eng::Node* dot = node()->Find(kDot);
    if (!dot) return;
    try {
        // HasReward reads the task table, which throws on a faulty row; the error then costs only
        // the dot, and the next tick tries again.
        dot->SetActive(NewTask1Days::HasReward());
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI error NewTask1Icon: ") + e.what());
        dot->SetActive(false);
    }
}

void NewTask1Icon::RefreshAll() {
    if (NewTask1Icon* i = action) i->RefreshDot();
}

}  // namespace hexpop
