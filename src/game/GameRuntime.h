#pragma once

namespace hexpop {

// The game's process-wide state: its singletons, the instance pointers and static flags of its
// components, and the hooks and loaders the game installs. Reset() destroys the singletons and
// gives every static the value the first Reset() found, so the first call should come before
// any game (a test program's first case, a command's first game). The engine's configuration
// (content root, log, audio device, clock) is eng::Runtime's and stays.
// A new static of the game is kept here, in the same change that adds it.
class GameRuntime {
public:
    static void Reset();
};

}  // namespace hexpop
