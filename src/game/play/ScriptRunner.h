#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "game/play/PlayScript.h"
#include "game/play/PlayState.h"

namespace hexpop {

// Plays script commands on the live game scene through the program's own frame loop: it only
// injects pointer events (a shot is a press and a release along the asked direction, a swap a
// tap on the launcher, a barrel a tap on the barrel) and steps frames, so every rule of play
// applies as it does under a finger.
class ScriptRunner {
public:
    struct Loop {
        // Runs one frame; false once the world asked to quit.
        std::function<bool()> step;
        // Adds an input event to the next frame.
        std::function<void(const eng::InputEvent&)> inject;
    };

    // Frames of game time (60 a second) the runner waits at most for the start of play, for the
    // launcher to be ready, and for a shot to settle.
    static constexpr int kStartFrames = 60 * 60;
    static constexpr int kReadyFrames = 30 * 60;
    static constexpr int kSettleFrames = 120 * 60;
    static constexpr int kEndFrames = 60 * 60;
    // Consecutive settled frames that end a shot's wait.
    static constexpr int kSettledFrames = 2;
    // On flying-elf levels: a periodic check of the elf (every 0.5 s) must have seen the settled
    // board, so that a flight it opened has started (and ended) before the next command.
    static constexpr int kElfSettledFrames = 32;

    ScriptRunner(Loop loop, uint64_t seed) : loop_(std::move(loop)), seed_(seed) {}

    // Runs the start of play (intro scroll, start banner) until shots may be fired; false (why
    // says why) when the level never gets there.
    bool WaitForPlay(std::string& why);
    // Runs one command. A shot that the game refuses (a flat aim, no shot left) is reported in
    // `note` and leaves the last shot as it was.
    void Run(const PlayScript::Command& c, std::string& note);
    // After the last command: lets the end of a won level (its bonus, fireworks and record)
    // finish; a lost level ends as a player who declines the out-of-shots offer, so its loss is
    // counted.
    void Finish();

    bool LevelOver() const;
    // The report of the headless game now.
    nlohmann::ordered_json State() const;
    int64_t frames() const { return frames_; }
    bool quit() const { return quit_; }
    const std::optional<ShotReport>& lastShot() const { return last_; }
    // A shot may be fired now: the launcher is ready and the tutorial guide allows shooting.
    bool ReadyToShoot() const;
    // The launcher holds a bubble, nothing moves or is removed, no window is open (a swap or a
    // booster may be tapped).
    bool LauncherReady() const;
    // Nothing is being removed, falls or moves, or the level is over.
    bool Settled() const;

    // The point a shot along `dir` is released at: from the launcher's screen point as far as
    // the screen allows, so that the aim is (to float precision) the asked direction.
    static eng::Vec2 ReleasePoint(eng::Vec2 launcherScreen, eng::Vec2 dir);

private:
    bool Step();
    bool RunFrames(int n);
    // Steps until pred holds or `limit` frames passed; true when it held.
    template <class Pred>
    bool RunUntil(Pred pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            if (!Step()) return false;
        }
        return pred();
    }
    void Tap(eng::Vec2 screen);
    void Shoot(const PlayScript::Command& c, std::string& note);
    void TrackRemovals();

    Loop loop_;
    uint64_t seed_;
    int64_t frames_ = 0;
    bool quit_ = false;
    std::optional<ShotReport> last_;
    std::optional<eng::Vec2> launcher_;
    // Nodes seen in the removal and fall layers during the current shot.
    std::unordered_set<uint64_t> popped_, fell_;
    bool tracking_ = false;
};

}  // namespace hexpop
