#pragma once
#include <string>
#include <vector>

#include "game/report/ReportLevel.h"

namespace hexpop {

// The goals the difficulty report checks on the games: the win bot wins nearly every game of
// every level, no game stops with a fault, and the casual player's pass rate falls from about
// 95 % on map 1 to a 35-60 % band on the last maps as a saw-tooth per map, with no big jumps
// between neighbours inside a map. A map's rules are checked only when the report holds all
// of its levels, and the curve's only when the casual player ("human") played them.
class CurveGoals {
public:
    // The win bot's least share of wins on every level (19 of 20 seeds).
    static constexpr double kBestWinShare = 0.95;
    // Map 1's mean casual pass rate (percent).
    static constexpr double kFirstMapLow = 90;
    static constexpr double kFirstMapHigh = 100;
    // The last maps' mean casual pass rate (percent), on this many last maps.
    static constexpr double kLastMapsLow = 35;
    static constexpr double kLastMapsHigh = 60;
    static constexpr int kLastMaps = 3;
    // A map's start and end are the mean pass rates of its first and last this many levels.
    static constexpr int kEdgeLevels = 3;
    // A map ends on its hardest levels: its end is within this many points of the lowest mean of
    // kEdgeLevels levels in a row on the map.
    static constexpr double kEndSlack = 10;
    // A map is on average no easier than the one before, within this many points.
    static constexpr double kFallSlack = 5;
    // The largest change of the casual pass rate between neighbours on a map (points).
    static constexpr double kMaxJump = 30;

    // Rule ids.
    static constexpr const char* kLevelsCheck = "levels-check";
    static constexpr const char* kSameBoard = "same-board";
    static constexpr const char* kFault = "fault";
    static constexpr const char* kBestWins = "best-wins";
    static constexpr const char* kFirstMap = "first-map";
    static constexpr const char* kLastMapsRule = "last-maps";
    static constexpr const char* kFalls = "falls";
    static constexpr const char* kSawStart = "saw-start";
    static constexpr const char* kEndsHardest = "ends-hardest";
    static constexpr const char* kJump = "jump";

    struct Rule {
        const char* id;
        const char* text;
    };
    // Every rule of the report, in the order it lists them, with its wording for the designer.
    static const std::vector<Rule>& Rules();

    // The marks of the game goals over `levels` (sorted by number).
    static std::vector<ReportMark> Check(const std::vector<ReportLevel>& levels);
};

}  // namespace hexpop
