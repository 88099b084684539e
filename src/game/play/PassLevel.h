#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace hexpop {

// The level flow: goals, shot changes, win and loss. One per game scene, published as action.
class PassLevel : public eng::Behaviour {
public:
    static inline PassLevel* action = nullptr;

    bool bGameStart = false;
    bool bWin = false;
    // Parent of the copies shown while a plus- or minus-shots bubble takes effect.
    eng::Ref<eng::Node> AddAndCutObj;

    // Mood hooks of the launcher character: aim started, shot fired, aim cancelled.
    void BubbleReady();
    void BubbleFire();
    void CancelFireBubble();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexpop
