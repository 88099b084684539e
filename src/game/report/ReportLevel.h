#pragma once
#include <map>
#include <string>

#include "game/report/LevelTally.h"

namespace hexpop {

// One level of the difficulty report: its place and what each player did on it.
struct ReportLevel {
    int number = 0;
    int map = 0;                                // 1..26 for a map level, 0 for a challenge or boss level
    int budget = 0;                             // the shots its document gives
    std::map<std::string, LevelTally> players;  // by mode name ("win", "human", ...)

    // The tally of a player, or null when it did not play the level.
    const LevelTally* Player(const std::string& mode) const {
        const auto it = players.find(mode);
        return it == players.end() || it->second.games == 0 ? nullptr : &it->second;
    }
};

// A goal a level breaks: the level (0: the content as a whole), the rule's id and what was seen.
struct ReportMark {
    int level = 0;
    std::string rule;
    std::string detail;
};

}  // namespace hexpop
