#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hexpop {

// Keeps a trail pointing back along the way its parent moves: the node's local -y axis turns
// to face where the parent came from. Until the parent first moves it keeps its pose.
class EffectTrail : public eng::Behaviour {
public:
    // Movements shorter than this (world units) leave the trail as it is.
    static constexpr float kMinStep = 0.0001f;

    void LateUpdate() override;

private:
    bool seen_ = false;
    eng::Vec2 last_{};
};

}  // namespace hexpop
