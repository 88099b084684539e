#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace hexpop {

class BubbleObj;

// The deadline of flying-elf levels: a band riding with the view just above the launcher. A
// level bubble that enters it while play runs drops out of the board; a shot passing it arms
// itself and drops the next time it enters. Every bubble of such a level carries this behaviour
// with a trigger circle; the band is the trigger box tagged "flybg".
class BubbleDeadline : public eng::Behaviour {
public:
    // Box2D layers of the bubbles' trigger circles and of the band: they meet only each other.
    static constexpr int kBubbleLayer = 8;
    static constexpr int kBandLayer = 19;
    // The band across the view, its centre below the view's centre, and its height.
    static constexpr float kBandY = -3.0f;
    static constexpr float kBandHeight = 0.48f;
    static constexpr float kBandWidth = 7.2f;
    static constexpr const char* kTag = "flybg";
    static constexpr const char* kTemplate = "Prefabs/Remove/flybg";

    // The band under the view's node (once); the bubbles' layer gets one kinematic body.
    static eng::Node* CreateBand(eng::Node* view, eng::Node* ballLayer);
    // Gives a bubble its trigger circle and this behaviour (once).
    static void Arm(BubbleObj* bubble);

    void OnTriggerEnter2D(eng::Collider2D* other) override;
};

}  // namespace hexpop
