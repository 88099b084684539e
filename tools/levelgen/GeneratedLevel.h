#pragma once
#include <array>
#include <string>
#include <vector>

namespace levelgen {

// One record of a document's cell lists: "key", "x" (row), "y" (column), "s" (0), "i".
struct DocCell {
    std::string key;
    int row = 0;
    int col = 0;
    int part = 0;
    bool operator==(const DocCell&) const = default;
};

// A level's board as the document holds it, before its shot budget and stars are known.
struct GeneratedLevel {
    int level = 0;
    int colours = 0;
    int goalType = 1;   // "LevelType"/"Type"
    int goalCount = 0;  // "LevelType"/"Number"
    std::array<int, 5> gang{};
    std::vector<DocCell> bubble, sub, jysub, down;
    // A hash of everything above: the board a calibration was measured on.
    std::string board;
};

}  // namespace levelgen
