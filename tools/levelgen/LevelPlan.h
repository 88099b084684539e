#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace levelgen {

// A fault of the plan, the calibration or the picture book: the message names the file and line.
class PlanError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How much of a kind a level gets: a count of bubbles, or a share of the shape's cells.
struct Amount {
    std::string key;
    int count = 0;
    int percent = 0;  // used when `isShare`
    bool isShare = false;
};

enum class GoalKind { Elves, BigElves, Fly };

// One level as the designer asks for it (a line of the plan, with the defaults in force there).
struct LevelPlan {
    int level = 0;
    int line = 0;       // the plan line that names the level
    int map = 0;        // the map it belongs to (0 for challenge levels)
    std::string shape;  // family name
    std::string shapeArg;
    std::string style;  // colour style (empty: the shape's own)
    int colours = 0;
    int rows = 0;
    GoalKind goal = GoalKind::Elves;
    int goalCount = 0;
    std::vector<Amount> kinds;  // board bubbles besides the colours and the goal
    std::vector<Amount> over;   // overlays ("sub")
    std::vector<Amount> under;  // energy underlays ("down")
    std::array<int, 5> gang{};
    int slack = 0;  // shots above what the win bot needs: a count, or a percent of the need
    bool slackShare = false;
    int seed = 0;      // re-rolls the level's random choices
    std::string wall;  // the kind the shape's walls and cages are made of
    int clump = 0;     // percent: chance that a cell takes a neighbour's colour
    int noise = 0;     // percent of cells recoloured at random in the patterned styles
    int group = 0;     // the largest group of one colour the painting leaves
    int elfzone = 0;   // percent of the rows, from the top, that elves are placed in
    bool challenge() const { return level >= 10001 && level <= 19999; }
};

// The whole plan: the generator's seed and every planned level in file order.
struct Plan {
    std::string source;  // the file, as messages name it
    uint64_t seed = 0;
    std::vector<LevelPlan> levels;
    const LevelPlan* Find(int level) const;
};

}  // namespace levelgen
