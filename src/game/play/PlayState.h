#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace hexpop {

// What one shot did, as the headless game reports it.
struct ShotReport {
    eng::Vec2 dir;
    std::optional<std::pair<int, int>> landed, touched;
    int popped = 0;
    int fell = 0;
};

// The state of the level being played, read from the live scene: the headless game's JSON
// report and the board checksum of replays.
class PlayState {
public:
    struct Cell {
        int row = 0, col = 0;
        std::string key;
        std::vector<std::string> top;  // overlay keys ("S", "L", "Suo", "YunDian", "Men", "Men1", "web")
        std::string down;              // underlay key ("MF1".."MF4"), empty when none
    };

    // The board's bubbles, sorted by row then column.
    static std::vector<Cell> Board();
    // The launcher's keys, front first.
    static std::vector<std::string> Queue();
    // The level was won (the goal is met) or lost (the lose window opened).
    static bool Won();
    static bool Lost();

    // The report of the headless game (fields: level, seed, shots_left, score, stars, combo,
    // nokill, won, lost, goal, elf (its cell, flying-elf levels only), queue, launcher, board,
    // last_shot).
    static nlohmann::ordered_json Json(uint64_t seed, std::optional<eng::Vec2> launcher,
                                       const std::optional<ShotReport>& last);
    // A 64-bit hash of the board, the queue, the shots left, the score and the flying elf's cell.
    static uint64_t Checksum();
};

}  // namespace hexpop
