#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() = default;

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

void Component::RunEnable() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    if (enabled_ && !enabledCalled_ && node_ && node_->activeInHierarchy()) {
        enabledCalled_ = true;
        OnEnable();
        if (IsBehaviour() && !started_ && node_->world()) node_->world()->QueueStart(this);
    }
}

void Component::RunDisable() {
    if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (node_ && node_->activeInHierarchy()) {
        if (on)
            RunEnable();
        else
            RunDisable();
    }
    Node::TouchRender();
}

TaskHandle Component::StartCoroutine(Task task) {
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
