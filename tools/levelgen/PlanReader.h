#pragma once
#include <map>
#include <string>
#include <string_view>

#include "LevelPlan.h"

namespace levelgen {

// Reads the level plan. The format, one statement a line ('#' starts a comment):
//   seed N                      the generator's seed for every level
//   defaults KEY=VALUE ...      values for the levels below (before the first map: the base)
//   map M A-B                   map M holds levels A..B; the defaults go back to the base
//   challenge A-B               the challenge levels; the defaults go back to the base
//   N KEY=VALUE ...             level N: its own values over the defaults
// Keys: shape, style, colours, rows, goal, kinds, over, under, gang, slack, seed, wall, clump,
// noise, group, elfzone (DESIGN.md, "Content"). Every fault throws PlanError naming the file and line.
class PlanReader {
public:
    static Plan Read(const std::string& path);
    static Plan Parse(std::string_view text, const std::string& source);

private:
    using Values = std::map<std::string, std::pair<std::string, int>>;  // key -> (value, line)
    static void Set(Values& into, std::string_view words, const std::string& where, int line);
    static LevelPlan Resolve(int level, int line, int map, const Values& values, const std::string& source);
};

}  // namespace levelgen
