#pragma once

namespace hexpop {

// Registers the level play's behaviours under the names its templates use ("BallFlyObj",
// "ReadyGoWindow", the result panels and windows). Idempotent; the HUD calls it when it wakes.
class PlayComponents {
public:
    static void Register();
};

}  // namespace hexpop
