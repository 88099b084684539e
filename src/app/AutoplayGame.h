#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/play/AutoPlayer.h"

namespace app {

// One game of the level bot.
struct AutoplayGame {
    int level = 0;
    uint64_t seed = 1;
    hexpop::AutoPlayer::Mode mode = hexpop::AutoPlayer::Mode::Win;
    std::string content, profile;
    std::string edition;  // applied on the game's fresh runtime (empty: the flags' start values)
};

// The mode's name on the command line and in the game lines ("win", "lose", "random", "human").
const char* ModeName(hexpop::AutoPlayer::Mode m);
// The mode of a name; false for a name that is none.
bool ParseMode(const std::string& name, hexpop::AutoPlayer::Mode& out);

// Plays one game in this process, on a fresh runtime, and describes it as one JSON object (the
// game line of `hexpop autoplay`); the commands it played are in "script" when `withScript`, or
// when the game had a fault or a misprediction.
nlohmann::ordered_json PlayGame(const AutoplayGame& g, bool withScript);

}  // namespace app
