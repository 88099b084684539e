#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// A falling bubble's reaction to what it meets: a barrel's catch area takes it (the barrel
// scores and charges, the bubble goes at once), a barrel's rim makes it bounce with a knock.
// Contacts arrive after the physics step, so the bubble may be removed right here.
class BubbleFall : public eng::Behaviour {
public:
    // Box2D layers of the five catch areas (barrel i on kBarrelLayer + i - 1) and of the rims.
    static constexpr int kBarrelLayer = 12;
    static constexpr int kLastBarrelLayer = 16;
    static constexpr int kRimLayer = 17;
    // A bubble that somehow got this far below the barrels' catch line is caught by the
    // barrel under it anyway: every falling bubble ends in a barrel.
    static constexpr float kLostBelow = 3.0f;
    // Likewise a bubble that comes to rest (on a rim) or is still falling after kMaxSeconds.
    static constexpr float kMaxSeconds = 4.0f;

    void OnEnable() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void Update() override;

private:
    void Land(class MuTong* barrel);

    double since_ = 0;
};

}  // namespace hexpop
