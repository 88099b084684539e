#pragma once
#include <string>
#include <vector>

namespace app {

// Level numbers on the command line: "A-B" or "N", several joined by commas
// ("1-600,10001-10014,80001-80010").
class LevelRanges {
public:
    // The most levels one run may name.
    static constexpr int kMaxLevels = 100000;

    // The levels `text` names, in its order without repeats; false for text that names none or
    // is not of that form (a range must have 1 <= A <= B).
    static bool Parse(const std::string& text, std::vector<int>& out);
};

}  // namespace app
