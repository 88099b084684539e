#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The tutorial guide of the game scene, published as Instance. It may forbid shooting (and the
// guide line) until the player has done what its current step asks, and is told when a barrel
// fills, is used, and opens its booster panel.
class GameGuide : public eng::Behaviour {
public:
    static inline GameGuide* Instance = nullptr;

    // Shooting and the guide line are allowed; false until the guide has started.
    bool isCanShoot = false;

    // Every shot that is fired.
    void shootBubble();
    void SkillOk();
    void useSkill();
    void OpenSkillUI();
    // A tap on an in-level booster button.
    void usedownSkill();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexpop
