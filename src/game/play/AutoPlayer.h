#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/board/Cell.h"
#include "game/play/HumanPlayer.h"
#include "game/play/PlayScript.h"

namespace hexpop {

class ScriptRunner;

// A simple player for development tools and tests. It plays the live level through a
// ScriptRunner, so every shot goes through the launcher's own rules. Each shot is chosen
// greedily: every candidate aim is marched with the game's own ray march, the landing cell is
// scored on a copy of the board by the match rule, the contacts that pop, what drops and the
// goal (trapped elves freed, the flying elf's way up), and the front or the next bubble is shot,
// whichever scores better. The lose mode wastes shots instead: it takes the aim that does the
// least. Both draw no random numbers, so a game depends only on the level and its seed. The
// random mode explores: any aim that fires, random swaps and barrel taps, drawn from the
// presentation stream, which never changes a game, so its script still replays it. The human
// mode is the casual player of HumanPlayer, whose pass rate is a level's difficulty.
class AutoPlayer {
public:
    enum class Mode { Win, Lose, Random, Human };

    // A level that has not ended after its shot budget plus this many shots is a fault.
    static constexpr int kExtraShots = 60;
    // Consecutive shots the game refuses before the game counts as stuck.
    static constexpr int kRefusedShots = 5;
    // Frames of game time (60 a second) the player waits for the launcher, or for the end of a
    // level that has no shot left.
    static constexpr int kReadyFrames = 30 * 60;
    static constexpr int kEndFrames = 60 * 60;
    // Frames the player waits at most for the bubbles that a landing pushed to come back.
    static constexpr int kRestFrames = 60;
    // Frames played after the end, for the result window to record the game.
    static constexpr int kResultFrames = 30;
    // A game still going after this much game time is a fault, whatever it is doing.
    static constexpr int64_t kGameFrames = 60 * 60 * 60;

    // One aim and what the player expects of it.
    struct Choice {
        double degrees = 90;
        bool swap = false;    // swap the front and next bubbles first
        double value = 0;     // the score of the shot (higher is better for the win mode)
        Cell landed{-1, -1};  // the landing cell the march predicts
    };

    // How one game went.
    struct Result {
        bool won = false;
        bool lost = false;
        int shots = 0;                   // shots fired
        int shotsLeft = 0;               // shots left when play ended (before a win's bonus)
        int mispredicted = 0;            // shots that landed elsewhere than the march predicted
        std::string firstMisprediction;  // the first of them: shot, predicted and landing cells
        int64_t frames = 0;              // frames played (60 a second)
        std::string fault;               // why the game could not be played to its end (empty: it ended)
        std::string script;              // the commands played, as a script of the headless game
    };

    // `seed` is the game's seed, from which the human mode draws its own stream.
    explicit AutoPlayer(Mode mode, uint64_t seed = 1) : mode_(mode), human_(seed) {}

    // The next shot on the live board; nothing when there is no bubble to shoot.
    std::optional<Choice> Choose();
    // Plays the level the runner's scene holds (after its start of play) to its end, the end
    // of a won level's bonus included.
    Result Play(ScriptRunner& runner);

private:
    // The shot of the bubble in front, after a swap.
    std::optional<Choice> ChooseFront();

    Mode mode_;
    HumanPlayer human_;
};

}  // namespace hexpop
