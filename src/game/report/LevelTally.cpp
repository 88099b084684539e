/*
 * Turns the JSON lines of played games into running counts and sums; each game is counted, but
 * only a win adds to the sums.
 */
#include "game/report/LevelTally.h"

namespace hexpop {

namespace {

// A missing or non-numeric value counts as 0.
int Int(const nlohmann::json& game, const char* key) {
    const auto it = game.find(key);
    return it != game.end() && it->is_number() ? it->get<int>() : 0;
}

}  // namespace

void LevelTally::Add(const nlohmann::json& game) {
    ++games;
    const auto fault = game.find("fault");
    if (fault != game.end() && fault->is_string()) {
        if (faults++ == 0) {
            const auto seed = game.find("seed");
            firstFault = "seed " + (seed != game.end() ? seed->dump() : std::string("?")) + ": " +
                         fault->get<std::string>();
        }
        // A faulted game stays in games without being a win, so it lowers the pass rate.
        return;
    }
    const auto won = game.find("won");
    if (won == game.end() || !won->is_boolean() || !won->get<bool>()) return;
    ++wins;
    stars += Int(game, "stars");
    shots += Int(game, "shots");
    spare += Int(game, "shots_spare");
}

}  // namespace hexpop
