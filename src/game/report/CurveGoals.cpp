/*
 * Judges the played games against the difficulty goals and returns one mark per broken goal. Check
 * first goes through the levels for faults and the win bot's share, collecting the casual player's
 * pass rates of map levels on the way. Those rates then feed the comparison of neighbours and the
 * whole-map rules, where each map is also held against the one before it. Rules also lists the
 * level check and the same-board rule, for which Check makes no marks.
 */
#include "game/report/CurveGoals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "game/data/MapLayout.h"

namespace hexpop {

namespace {

constexpr const char* kWin = "win";
constexpr const char* kHuman = "human";
// A map that starts with every game won cannot start any easier.
constexpr double kAllWon = 100;

// Rounds for display only. The rules compare the unrounded rates, so a mean of 89.7 is marked as
// below 90 although its text says "90 %".
std::string Percent(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f %%", v);
    return buf;
}

std::string Span(int a, int b) {
    return a == b ? "level " + std::to_string(a) : "levels " + std::to_string(a) + "-" + std::to_string(b);
}

// The casual pass rates of one map's levels, first level first; nothing when the report lacks
// one of them.
std::optional<std::vector<double>> MapRates(const std::map<int, double>& rates, int map) {
    std::vector<double> out;
    const int first = MapLayout::FirstLevel(map);
    for (int l = first; l < first + MapLayout::LevelsOn(map); ++l) {
        const auto it = rates.find(l);
        // One absent level drops the whole map, since a mean over the rest could break or meet a
        // goal by chance.
        if (it == rates.end()) return std::nullopt;
        out.push_back(it->second);
    }
    return out;
}

// Needs a count above 0 and from + count within the vector; neither is checked here.
double Mean(const std::vector<double>& v, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += v[i];
    return sum / static_cast<double>(count);
}

}  // namespace

const std::vector<CurveGoals::Rule>& CurveGoals::Rules() {
    // The texts spell out the limits in words, so changing a constant in the header means changing
    // its sentence here.
    static const std::vector<Rule> rules = {
        {kLevelsCheck, "the level passes hexpop levels check"},
        {kSameBoard, "no two levels have the same board (the documents' cells)"},
        {kFault, "every game ends without a fault"},
        {kBestWins, "the win bot wins the level in at least 19 of 20 seeds (95 %)"},
        {kFirstMap, "map 1's mean casual pass rate is about 95 % (90-100 %)"},
        {kLastMapsRule, "each of the last three maps has a mean casual pass rate of 35-60 %"},
        {kFalls, "a map is on average no easier than the map before it (5 points of slack)"},
        {kSawStart,
         "a map starts easier than the map before it ended (the means of their first and last "
         "three levels)"},
        {kEndsHardest,
         "a map ends on its hardest levels: its last three are within 10 points of its "
         "hardest three in a row"},
        {kJump, "the casual pass rate changes by at most 30 points from a level to the next on a map"},
    };
    return rules;
}

std::vector<ReportMark> CurveGoals::Check(const std::vector<ReportLevel>& levels) {
    std::vector<ReportMark> marks;
    std::map<int, double> rates;
    for (const ReportLevel& l : levels) {
        for (const auto& [mode, t] : l.players) {
            if (t.faults > 0)
                marks.push_back({l.number, kFault,
                                 std::to_string(t.faults) + " of " + std::to_string(t.games) + " " + mode +
                                     " games stopped with a fault (first: " + t.firstFault + ")"});
        }
        // The small tolerance keeps 19 wins of 20 passing if 0.95 x 20 is rounded slightly above
        // 19. With no games played the limit is just below 0 and nothing is marked.
        if (const LevelTally* win = l.Player(kWin); win && win->wins < kBestWinShare * win->games - 1e-9)
            marks.push_back(
                {l.number, kBestWins,
                 "the win bot won " + std::to_string(win->wins) + " of " + std::to_string(win->games)});
        // Challenge and boss levels have map 0 and stay out of the curve.
        if (const LevelTally* human = l.Player(kHuman); human && l.map > 0)
            rates[l.number] = human->PassRate();
    }
    // Neighbours on a map.
    for (const auto& [level, rate] : rates) {
        // The first level of a map is not compared with the last of the map before, because the
        // saw-tooth wants a rise there. A missing neighbour skips the check too.
        const auto before = rates.find(level - 1);
        if (before == rates.end() || MapLayout::MapOf(level - 1) != MapLayout::MapOf(level)) continue;
        // A change of exactly 30 points is allowed, up or down. The mark goes to the later level.
        if (std::fabs(rate - before->second) > kMaxJump)
            marks.push_back({level, kJump,
                             "the casual player passes " + Percent(rate) + " after " +
                                 Percent(before->second) + " on level " + std::to_string(level - 1)});
    }
    // Whole maps.
    std::optional<std::vector<double>> previous;
    for (int map = 1; map <= MapLayout::kMaps; ++map) {
        const std::optional<std::vector<double>> r = MapRates(rates, map);
        const int first = MapLayout::FirstLevel(map);
        const int n = MapLayout::LevelsOn(map);
        if (r) {
            const double mean = Mean(*r, 0, r->size());
            const std::string name = "map " + std::to_string(map);
            if (map == 1 && (mean < kFirstMapLow || mean > kFirstMapHigh))
                marks.push_back({first, kFirstMap, name + " passes " + Percent(mean) + " on average"});
            // With 26 maps this covers maps 24, 25 and 26.
            if (map > MapLayout::kMaps - kLastMaps && (mean < kLastMapsLow || mean > kLastMapsHigh))
                marks.push_back({first, kLastMapsRule, name + " passes " + Percent(mean) + " on average"});
            // A map needs at least kEdgeLevels levels: r->size() - edge is unsigned and would wrap
            // on a shorter one.
            const size_t edge = static_cast<size_t>(kEdgeLevels);
            const double end = Mean(*r, r->size() - edge, edge);
            size_t hardest = 0;
            // Slides a window of three levels over the map; ten levels give starts 0 to 7. The
            // strict comparison keeps the earliest of equal windows.
            for (size_t i = 1; i + edge <= r->size(); ++i)
                if (Mean(*r, i, edge) < Mean(*r, hardest, edge)) hardest = i;
            const double low = Mean(*r, hardest, edge);
            // The last window is among those compared, so end is never below low. With low at 40,
            // an end of 50 passes and 51 is marked.
            if (end > low + kEndSlack) {
                // Turns the window's index into a level number: index 4 on a map starting at level
                // 11 gives levels 15-17.
                const int a = first + static_cast<int>(hardest);
                marks.push_back({a, kEndsHardest,
                                 Span(a, a + kEdgeLevels - 1) + " pass " + Percent(low) + ", the end of " +
                                     name + " (" + Span(first + n - kEdgeLevels, first + n - 1) + ") " +
                                     Percent(end)});
            }
            if (previous) {
                const double before = Mean(*previous, 0, previous->size());
                const double ended = Mean(*previous, previous->size() - edge, edge);
                const double start = Mean(*r, 0, edge);
                // An equal start is marked too: 60 after an end of 60 is no easier. A start at 100
                // is exempt, as it could not exceed an end of 100.
                if (!(start > ended) && start < kAllWon)
                    marks.push_back({first, kSawStart,
                                     name + " starts at " + Percent(start) + " (" +
                                         Span(first, first + kEdgeLevels - 1) + "), map " +
                                         std::to_string(map - 1) + " ended at " + Percent(ended)});
                // After a map with a mean of 70, a mean of 75 still passes and 76 is marked.
                if (mean > before + kFallSlack)
                    marks.push_back({first, kFalls,
                                     name + " passes " + Percent(mean) + " on average, map " +
                                         std::to_string(map - 1) + " " + Percent(before)});
            }
        }
        // An incomplete map clears previous, so the map after it is not compared with one further
        // back.
        previous = r;
    }
    // Marks were added rule by rule. The stable sort groups them by level and keeps that order
    // within a level.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const ReportMark& a, const ReportMark& b) { return a.level < b.level; });
    return marks;
}

}  // namespace hexpop
