/*
 * Synthetic level reports are built from pass rates, run through CurveGoals::Check, and the marks
 * that come back are compared with the expected ones. Falling makes the rates of one map, Join
 * strings maps together, and Levels turns the list into report entries with a "win" and a "human"
 * player. Each case starts from a curve and bends it in one place, so that a single rule should
 * answer. Maps are numbered from 1 here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/MapLayout.h"
#include "game/report/CurveGoals.h"

namespace hexpop::test {
namespace {

// One win in 20 games is 5 points, which is why rates are multiples of 5: 45 percent becomes
// exactly 9 wins.
constexpr int kSeeds = 20;

// Levels 1..n with the casual player's pass rates `rates` (percent, a multiple of 5) and a win
// bot that wins every game.
std::vector<ReportLevel> Levels(const std::vector<double>& rates, int firstLevel = 1) {
    std::vector<ReportLevel> out;
    for (size_t i = 0; i < rates.size(); ++i) {
        ReportLevel l;
        l.number = firstLevel + static_cast<int>(i);
        l.map = MapLayout::MapOf(l.number);
        l.players["win"].games = kSeeds;
        l.players["win"].wins = kSeeds;
        l.players["human"].games = kSeeds;
        l.players["human"].wins = static_cast<int>(rates[i] * kSeeds / 100);
        out.push_back(l);
    }
    return out;
}

// A map's rates falling evenly from `start` to `end`.
std::vector<double> Falling(int map, double start, double end) {
    const int n = MapLayout::LevelsOn(map);
    std::vector<double> r;
    // Dividing by n - 1 puts the last level exactly on `end`, and needs a map of at least two
    // levels.
    for (int i = 0; i < n; ++i) r.push_back(start + (end - start) * i / (n - 1));
    // Rounds down to what 20 games can express: 98.9 becomes 95 and 94.4 becomes 90.
    for (double& v : r) v = static_cast<int>(v / 5) * 5.0;
    return r;
}

std::vector<double> Join(std::vector<std::vector<double>> maps) {
    std::vector<double> out;
    for (const auto& m : maps) out.insert(out.end(), m.begin(), m.end());
    return out;
}

struct Case {
    const char* name;
    std::function<std::vector<ReportLevel>()> levels;
    // The comparison is for equality, so an unexpected extra mark fails the case too; an empty set
    // means the curve must pass clean.
    std::set<std::pair<int, std::string>> marks;  // (level, rule) expected
};

// GoogleTest finds this overload through the namespace of Case; without it a parameter would be
// printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CurveGoalsCases : public ::testing::TestWithParam<Case> {};

TEST_P(CurveGoalsCases, MarksTheLevelAndTheRule) {
    std::set<std::pair<int, std::string>> got;
    std::string details;
    for (const ReportMark& m : CurveGoals::Check(GetParam().levels())) {
        got.insert({m.level, m.rule});
        details += std::to_string(m.level) + " " + m.rule + ": " + m.detail + "\n";
    }
    EXPECT_EQ(got, GetParam().marks) << details;
}

// These three form the good curve. Each map ends lower than the one before (90, 80, 70), and each
// new map starts above the previous end: 100 after 90, then 95 after 80.
const std::vector<double> kMap1 = Falling(1, 100, 90);
const std::vector<double> kMap2 = Falling(2, 100, 80);
const std::vector<double> kMap3 = Falling(3, 95, 70);

INSTANTIATE_TEST_SUITE_P(
    Rules, CurveGoalsCases,
    ::testing::Values(
        Case{"ASawToothMeetsEveryRule",
             [] {
                 return Levels(Join({kMap1, kMap2, kMap3}));
             },
             {}},
        Case{"AJumpInsideAMap",
             [] {
                 auto r = Join({kMap1, kMap2});
                 // Both sides of the dip are reported: 90 down to 45 marks level 15, and 45 back
                 // up to 85 marks level 16.
                 r[14] = 45;  // level 15, between 90 and 85
                 return Levels(r);
             },
             {{15, CurveGoals::kJump}, {16, CurveGoals::kJump}}},
        Case{"AJumpAcrossAMapBoundaryIsTheSawTooth",
             [] {
                 // The rise from 60 to 100 between levels 10 and 11 is as large as a marked jump
                 // but crosses into a new map. Only map 1's low rates are reported, on its first
                 // level.
                 return Levels(Join({Falling(1, 100, 60), Falling(2, 100, 60)}));
             },
             {{1, CurveGoals::kFirstMap}}},
        Case{"AMapStartsHarderThanTheLastEnded",
             [] {
                 // Map 2 opens at 85 although map 1 closed at 90, so its first level, 11, carries
                 // the mark.
                 return Levels(Join({kMap1, Falling(2, 85, 80)}));
             },
             {{11, CurveGoals::kSawStart}}},
        Case{"AMapThatDoesNotEndOnItsHardestLevels",
             [] {
                 auto r = Join({kMap1, kMap2});
                 // The 30-point drop is not a jump, but 65 lies below the 80 on which the map
                 // ends, so the mark falls on the first of the three levels.
                 for (int i = 13; i < 16; ++i) r[i] = 65;  // levels 14-16, 30 points below level 13
                 return Levels(r);
             },
             {{14, CurveGoals::kEndsHardest}}},
        Case{"MapOneTooHard", [] { return Levels(Falling(1, 90, 70)); }, {{1, CurveGoals::kFirstMap}}},
        Case{"AMapEasierThanTheOneBefore",
             [] {
                 // Map 3 never drops below 95 while map 2 went down to 80; the mark sits on level
                 // 21, where map 3 begins.
                 return Levels(Join({kMap1, kMap2, Falling(3, 100, 95)}));
             },
             {{21, CurveGoals::kFalls}}},
        Case{"TheLastMapsOutsideTheirBand",
             [] {
                 std::vector<std::vector<double>> maps;
                 for (int m = 24; m <= 26; ++m)
                     maps.push_back(Falling(m, m == 26 ? 75 : 80, m == 26 ? 65 : 70));
                 // The first level has to be passed along, or the rates would be numbered from 1
                 // and assigned to the first maps.
                 return Levels(Join(maps), MapLayout::FirstLevel(24));
             },
             {{MapLayout::FirstLevel(24), CurveGoals::kLastMapsRule},
              {MapLayout::FirstLevel(25), CurveGoals::kLastMapsRule},
              {MapLayout::FirstLevel(26), CurveGoals::kLastMapsRule}}},
        Case{"AMapTheReportHoldsInPartIsNotJudged",
             [] { return Levels(std::vector<double>(kMap1.begin(), kMap1.begin() + 9)); },
             {}},
        Case{"TheWinBotLosesTwoOfTwenty",
             [] {
                 // The limit lies between the two changes: level 4 with 18 wins of 20 is marked,
                 // level 5 with 19 is not.
                 auto l = Levels(kMap1);
                 l[3].players["win"].wins = kSeeds - 2;
                 l[4].players["win"].wins = kSeeds - 1;
                 return l;
             },
             {{4, CurveGoals::kBestWins}}},
        Case{"AGameWithAFault",
             [] {
                 auto l = Levels(kMap1);
                 l[2].players["human"].faults = 1;
                 l[2].players["human"].firstFault = "seed 3: the program stopped (signal 11)";
                 return l;
             },
             {{3, CurveGoals::kFault}}},
        Case{"WithoutTheCasualPlayerOnlyTheWinBotIsJudged",
             [] {
                 // These rates would be far too hard for map 1, so the absence of map marks shows
                 // that they are skipped without "human". The first entry becomes level 80001 on
                 // map 0, and its lost games are still reported.
                 auto l = Levels(Falling(1, 50, 10));
                 for (auto& level : l) level.players.erase("human");
                 l[0].map = 0;
                 l[0].number = 80001;
                 l[0].players["win"].wins = 0;
                 return l;
             },
             {{80001, CurveGoals::kBestWins}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::test
