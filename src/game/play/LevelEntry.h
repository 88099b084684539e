#pragma once

namespace hexpop {

// Every way into a level and back out of it to the map: the map's pre-level panel and window,
// the result screens' next and replay, the pause and lose screens' restart and home. A start
// needs a life (the lives panel opens instead); the life itself is spent by the board once it
// is built, so a level that cannot be built costs nothing (LevelLoadGuard takes the player back
// to the map).
class LevelEntry {
public:
    // A level may start now: a life is there (or infinite lives run). The lives are brought up
    // to the clock first, so a life that has refilled since the last display counts.
    static bool CanStart();
    // Starts `level` in the game scene (through the loading scene) and returns true. Without a
    // life it opens the lives panel on top of what is open, changes nothing else and returns
    // false.
    static bool Start(int level);
    // The level being played, again: a new attempt, with the same rule as Start.
    static bool Restart();
    // Back to the map.
    static void Home();
    // Opens the lives panel of the edition: the domestic panel, or the global buy-lives window
    // (the domestic panel when that window cannot be built). Nothing when it is already open.
    static void OpenLivesPanel();
    // The lives panel of either edition is open.
    static bool LivesPanelOpen();
};

}  // namespace hexpop
