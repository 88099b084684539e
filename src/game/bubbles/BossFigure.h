#pragma once
#include <string>

#include "engine/core/Node.h"

namespace hexpop {

class BubbleSpawner;

// The boss figure of a boss level (BubbleSpawner.Bossobj): the animated boss made from its
// template on the boss bubble's centre, as a child of that bubble, so it rides with the board
// and leaves with the boss. Its clips are "idle" (looping), "hit" and "skill".
class BossFigure {
public:
    static constexpr const char* kTemplate = "Prefabs/Boss/Bossobj";
    static constexpr const char* kIdle = "idle";
    // How much nearer the viewer than the boss bubble the figure stands, and how far below the
    // bubble's centre (world units): its eyes stay clear of the HUD's top bar.
    static constexpr float kNearer = 1.0f;
    static constexpr float kBelow = 0.08f;

    // Makes the figure on the board's boss (the first centre of a "HBoss" bubble), publishes
    // it as the board's Bossobj and starts its idle loop. Null (logged when the template
    // fails) on a board without a boss.
    static eng::Node* Attach(BubbleSpawner& board);
    // "idle" loops at once; any other clip plays once and is followed by "idle" looping.
    // Nothing when obj is null or has no animator.
    static void Play(eng::Node* obj, const std::string& clip);
};

}  // namespace hexpop
