#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace hexpop {

// A script line that cannot be run; the message names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The commands of the headless game, one a line ("#" starts a comment):
//   shoot DEG [KEY]   aim along (cos DEG, sin DEG) and release; KEY first becomes the front bubble
//   swap              tap the launcher (swap the front and next bubbles)
//   barrel I          tap barrel I (1..5)
//   booster N         tap in-level booster button N (1..3)
//   guide             tap the done button of the large tutorial panel
//   wait SECONDS      let the game run
class PlayScript {
public:
    struct Command {
        enum class Type { Shoot, Swap, Barrel, Booster, Guide, Wait };
        Type type = Type::Wait;
        int line = 0;
        double degrees = 0;
        std::string key;
        int barrel = 0;
        int booster = 0;  // in-level booster button 1..3
        double seconds = 0;
    };

    // Parses a whole script; `source` names it in errors ("script.txt line 3: ...").
    static std::vector<Command> Parse(const std::string& text, const std::string& source);
    // Longest wait one command may ask for (seconds of game time).
    static constexpr double kMaxWait = 3600;
};

}  // namespace hexpop
