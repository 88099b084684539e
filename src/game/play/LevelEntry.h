#pragma once

namespace hexpop {

// Every way into a level and back out of it to the level list: the list's level buttons and
// pre-level panel, the result screens' next and replay, the pause and lose screens' restart and
// home. A start needs a life (the lives panel opens instead); the life itself is spent by the
// board once it is built, so a level that cannot be built costs nothing.
class LevelEntry {
public:
    // A level may start now: a life is there (or infinite lives run).
    static bool CanStart();
    // Starts `level` in the game scene (through the loading scene) and returns true; without a
    // life opens the lives panel instead, changes nothing else and returns false.
    static bool Start(int level);
    // The level being played, again: a new attempt, with the same rule as Start.
    static bool Restart();
    // Back to the level list.
    static void Home();
    // Opens the lives panel of the edition (the domestic panel or the global buy-lives window).
    static void OpenLivesPanel();
};

}  // namespace hexpop
