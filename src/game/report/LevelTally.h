#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace hexpop {

// What one player did on one level over its seeds, from the game lines of `hexpop autoplay`.
struct LevelTally {
    int games = 0;
    int wins = 0;
    int faults = 0;
    // Sums over the won games: stars earned, shots fired, shots left when the level was won.
    int stars = 0;
    int shots = 0;
    int spare = 0;
    // The first game with a fault: "seed S: why".
    std::string firstFault;

    // Counts one game line.
    void Add(const nlohmann::json& game);

    // Percent of the games won (0 without games).
    double PassRate() const { return games ? 100.0 * wins / games : 0; }
    // Means over the won games (0 without a win).
    double MeanStars() const { return wins ? static_cast<double>(stars) / wins : 0; }
    double MeanShots() const { return wins ? static_cast<double>(shots) / wins : 0; }
    double MeanSpare() const { return wins ? static_cast<double>(spare) / wins : 0; }
};

}  // namespace hexpop
