/*
 * Drives a component's lifecycle hooks from its enabled flag and its node's active state.
 * RunEnable and RunDisable pair OnEnable with OnDisable through enabledCalled_, so a repeated call
 * fires neither twice. Coroutines go to the World's tasks with this component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

namespace {
// A lifecycle hook that throws is logged with the node's path; the activation of the rest of
// the subtree goes on.
void Guarded(Component* c, const char* what, void (Component::*hook)()) {
    try {
        (c->*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " error in " + (c->node() ? c->node()->Path() : std::string("?")) + ": " +
                   e.what());
    }
}
}  // namespace

void Component::RunEnable() {
    // Outside the enabled_ test, so a disabled component still gets Awake; the flag goes up first,
    // so a hook that throws or re-enters is not run again.
    if (!awoken_) {
        awoken_ = true;
        Guarded(this, "Awake", &Component::Awake);
    }
    if (enabled_ && !enabledCalled_ && node_ && node_->activeInHierarchy()) {
        enabledCalled_ = true;
        Guarded(this, "OnEnable", &Component::OnEnable);
        if (IsBehaviour() && !started_ && node_ && node_->world()) node_->world()->QueueStart(this);
    }
}

void Component::RunDisable() {
    if (enabledCalled_) {
        enabledCalled_ = false;
        Guarded(this, "OnDisable", &Component::OnDisable);
    }
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive node only the flag changes; a later RunEnable acts on it.
    if (node_ && node_->activeInHierarchy()) {
        if (on)
            RunEnable();
        else
            RunDisable();
    }
    Node::TouchRender();
}

TaskHandle Component::StartCoroutine(Task task) {
    // Tests the node only, so a disabled component on an active node can start one.
    if (!node_ || !node_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because " + (node_ ? node_->Path() : std::string("the component")) +
                   " is inactive");
        return {};
    }
    return node_->world()->tasks().Start(std::move(task), this);
}

void Component::StopAllCoroutines() {
    if (node_ && node_->world()) node_->world()->tasks().StopOwnedBy(this);
}

}  // namespace eng
