// Dots: a bubble carrying one releases it when it is popped (not when it falls); the dot flies
// to a bubble in the lowest rows and pops it, clears its cloud on the way, or only opens its
// lock.
#include <gtest/gtest.h>

#include "game/bubbles/DotRelease.h"
#include "unit/game/bubbles/ObstacleHarness.h"

namespace hexpop::test {
namespace {

struct DotCase {
    const char* name;
    const char* bubble;
    const char* sub;
    const char* sub2;  // a second top layer, put on after the board is built
    int row, col;
    const char* key;
    const char* after;
    const char* locks;
    int kills;  // pops counted by the level (the dot's target included)
};

// Each board leaves the dot a single possible target (doors and chains are never chosen).
const DotCase kCases[] = {
    {"APoppedDotPopsItsTarget", "A A . C", "YunDian", "", 0, 2, "A", "", "", 4},
    {"AFallingDotReleasesNothing", "A A . C\n D\nD", ".\n.\nYunDian", "", 0, 2, "A", ". . . C", "", 3},
    {"ADotOnALockOnlyOpensIt", "A A . C", "YunDian . . Suo", "", 0, 2, "A", ". . . C", "", 3},
    // The clouded C at 0,4 touches neither the shot nor the popped bubbles, which would clear
    // its cloud first.
    {"ADotClearsACloudAndPops", "A A . . C", "YunDian . . . S", "", 0, 2, "A", "", "", 4},
    // Under a cloud a lock does not save its bubble.
    {"ACloudedLockPopsWithItsLock", "A A . . C", "YunDian . . . S", ". . . . Suo", 0, 2, "A", "", "", 4},
    // Nothing to land on: nothing flies.
    {"ADoorIsNeverChosen", "A A . C", "YunDian . . Men", "", 0, 2, "A", ". . . C", "", 3},
    {"AChainIsNeverChosen", "A A . C B", "YunDian . . L Men", "", 0, 2, "A", ". . . C B", "", 3},
};

void PrintTo(const DotCase& c, std::ostream* os) {
    *os << c.name;
}

class DotTest : public ObstacleHarness, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DotTest, TheDotActsOnItsTarget) {
    const DotCase& c = GetParam();
    LevelSpec spec;
    spec.bubble = c.bubble;
    spec.sub = c.sub;
    Start(spec);
    for (const BUBBLEDATA& d : ParseBoard(c.sub2)) At(d.row, d.col)->InitTop(d);
    Shoot(c.row, c.col, c.key);
    ExpectBoard(c.after);
    EXPECT_EQ(Text(Locks()), c.locks);
    EXPECT_EQ(PassLevel::action->iKillBubbleCount, c.kills);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, DotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DotTargetTest : public ObstacleHarness {};

// Which candidates each draw prefers: below the middle the special ones (locks, underlays, effect
// and fill bubbles, plus-shots, trapped elves), above it the plain and colour-changing ones;
// a popped bubble with an underlay takes any candidate on a low draw and none on a high one.
TEST_F(DotTargetTest, LowDrawsPreferSpecialBubbles) {
    LevelSpec spec;
    spec.bubble = "A Huo A1 Add3 B Fill C AJ";
    spec.sub = ". . . . Suo";
    spec.gang[1] = 1;
    Start(spec);
    const std::vector<BubbleObj*> all = DotRelease::Candidates(board());
    ASSERT_EQ(all.size(), 8u);
    auto cols = [](const std::vector<BubbleObj*>& list) {
        std::string out;
        for (const BubbleObj* b : list) out += std::to_string(b->mBubbleData.col);
        return out;
    };
    EXPECT_EQ(cols(DotRelease::Targets(all, 0, false)), "13457");
    EXPECT_EQ(cols(DotRelease::Targets(all, 50, false)), "13457");
    EXPECT_EQ(cols(DotRelease::Targets(all, 51, false)), "0246");
    EXPECT_EQ(cols(DotRelease::Targets(all, 50, true)), "01234567");
    EXPECT_EQ(cols(DotRelease::Targets(all, 99, true)), "");
}

// Only the lowest eleven rows hold candidates, and never mirrors, touch-pops, spikes, hanging
// points, shot eaters, minus-shots, dye balls, key "H" or chained bubbles.
TEST_F(DotTargetTest, CandidatesLieInTheLowestRows) {
    LevelSpec spec;
    std::string rows, sub;
    for (int r = 0; r <= 10; ++r) {
        rows += (r & 1 ? " A\n" : "A\n");
        sub += ".\n";
    }
    spec.bubble = rows + " JA Pop Thorn GD Eat Cut3 Dye H B C";
    spec.sub = sub + " . . . . . . . . . L";
    Start(spec);
    std::string cells;
    for (const BubbleObj* b : DotRelease::Candidates(board()))
        cells += std::to_string(b->mBubbleData.row) + "," + std::to_string(b->mBubbleData.col) + " ";
    EXPECT_EQ(cells, "1,0 2,0 3,0 4,0 5,0 6,0 7,0 8,0 9,0 10,0 11,8 ")
        << "row 0 is above the lowest eleven rows";
}

}  // namespace
}  // namespace hexpop::test
