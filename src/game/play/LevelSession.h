#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"

namespace eng {
class World;
}

namespace hexpop {

// Everything a run needs to play one level straight away, without the boot and the map: the
// content root, the seeded streams, a profile, the tables and the level. Used by the headless
// game, the replay player and the scenario tests; the level scene itself is the game's own.
class LevelSession {
public:
    struct Options {
        std::string content;  // content root; empty keeps the current one
        std::string profile;  // empty: a temporary profile, removed when the session ends
        std::vector<eng::PrefEntry> profileEntries;  // written into the profile first
        uint64_t seed = 1;
        // The seed is applied when the level scene is built (as in recorded play) rather than
        // before the level is loaded.
        bool seedAtScene = false;
        int level = 0;          // the level number
        std::string levelFile;  // a level document to play as `level` instead of the shipped one
        std::string levelText;  // or the document itself
        int rotation = -1;      // 0..4 forces the board's colour rotation
    };
    enum class Result { Ok, SetupFailed, LevelFailed };

    LevelSession() = default;
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // Prepares the run; error says what failed (naming the file). The profile's lives are
    // prepared as the boot and the map do (a new profile gets the most).
    Result Open(const Options& o, std::string& error);
    // Asks the world to enter the level scene (at the end of its next frame).
    void Enter(eng::World& world) const;
    // The level did not load once the scene ran (empty when it did).
    static std::string LoadFailure();

    const std::string& profilePath() const { return profile_; }

private:
    std::string profile_;
    bool tempProfile_ = false;
};

}  // namespace hexpop
