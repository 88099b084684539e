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
    // Current step of the level's script; 1 when the guide is created.
    int iGuideStep = 1;

    // The level's start, once the start banner has played (once per attempt): step 1.
    void initGuide();
    // Runs the current step of the level's script; a level without a script may shoot at once.
    void nextGuide();
    // Times initGuide ran on this guide (one per attempt).
    int starts() const { return starts_; }

    // Every shot that is fired.
    void shootBubble();
    void SkillOk();
    void useSkill();
    void OpenSkillUI();
    // A tap on an in-level booster button.
    void usedownSkill();

    void Awake() override;
    void OnDestroy() override;

private:
    int starts_ = 0;
};

}  // namespace hexpop
