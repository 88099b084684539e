// One shot from landing to a settled board: the group it pops, what the contact rules do, what
// falls, the counters and the score.
#include <gtest/gtest.h>

#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

struct ShotCase {
    const char* name;
    const char* bubble;  // the board before the shot
    const char* sub;     // its overlays
    int row, col;        // where the shot lands
    const char* key;
    int comboBefore;
    const char* after;  // the settled board
    int combo, noKill;
    int kills;  // bubbles removed (falls into barrels do not count)
    int score;
};

// Boards hang from row 0; keys rotate with the board, so only which keys are equal matters.
const ShotCase kCases[] = {
    {"ThreeOfAKindPop", "A A B C D E", "", 1, 0, "A", 0, ". . B C D E", 1, 0, 3, 30},
    {"APairPopsNothing", "A B A C D E", "", 1, 0, "A", 2, "A B A C D E\n A", 0, 1, 0, 0},
    {"AChainStopsTheGroup", "A A B C D E", ". L", 1, 0, "A", 0, "A A B C D E\n A", 0, 1, 0, 0},
    {"AClosedDoorStopsTheGroup", "A A B C D E", ". Men", 1, 0, "A", 0, "A A B C D E\n A", 0, 1, 0, 0},
    {"AnOpenDoorLetsTheGroupThrough", "A A B C D E", ". Men1", 1, 0, "A", 0, ". . B C D E", 1, 0, 3, 30},
    // Nine score in bulk (90); the B left alone below row 0 falls (100).
    {"TheRegionGrowsRingByRing", "B A A A A B\n . B B B B\nB A A A A B", "", 1, 0, "A", 0,
     "B . . . . B\n . B B B B\n. . . . . B", 1, 0, 9, 190},
    // Seven or more score in bulk: 7 x 10 x the multiplier of the combo before the shot.
    {"SevenScoreInBulk", "A A A A A A B", "", 1, 0, "A", 4, ". . . . . . B", 5, 0, 7, 70},
    {"SevenScoreInBulkAtComboFive", "A A A A A A B", "", 1, 0, "A", 5, ". . . . . . B", 6, 0, 7, 140},
    // Cut off from row 0: the two below fall into the barrels, 100 each at combo 1.
    {"CutOffBubblesFall", "A A . C\n D\nD", "", 0, 2, "A", 0, ". . . C", 1, 0, 3, 230},
    {"AHangingPointHolds", "A A . C\n D\nGD", "", 0, 2, "A", 0, ". . . C\n D\nGD", 1, 0, 3, 30},
    // A kind that pops in place when cut off (air) is removed, not dropped.
    {"ADetachedAirPopsInPlace", "A A . C\n Air", "", 0, 2, "A", 0, ". . . C", 1, 0, 4, 40},
    {"AnEmptyTopRowDropsEverything", ". . .\n B C", "", 1, 2, "A", 0, "", 0, 1, 0, 300},
    // Contact rules.
    {"ATouchPopPopsButTheShotStillMisses", "Pop B C D", "", 1, 0, "A", 3, ". B C D\n A", 0, 1, 1, 10},
    {"AHangingPointNextToTheShotPopsAndLeavesTheCombo", "GD B C D", "", 1, 0, "A", 3, ". B C D\n A", 3, 0, 1,
     10},
    {"AShotEaterTakesTheShot", "Eat B C D", "", 1, 0, "A", 3, ". B C D", 3, 0, 2, 20},
    // The spikes take the shot, and it still counts as a miss.
    {"ASpikeContactDestroysTheShot", "Thorn B C D", "", 1, 0, "A", 3, "Thorn B C D", 0, 1, 1, 10},
    {"AStoneOnlyKnocks", "Stone B C D", "", 1, 0, "A", 3, "Stone B C D\n A", 0, 1, 0, 0},
};

void PrintTo(const ShotCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotTest : public RemoveHarness, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, SettlesAsExpected) {
    const ShotCase& c = GetParam();
    LevelSpec spec;
    spec.bubble = c.bubble;
    spec.sub = c.sub;
    BubbleSpawner& s = Start(spec);
    s.Combo = c.comboBefore;
    s.NoKill = 0;
    Land(c.row, c.col, c.key);
    ASSERT_TRUE(Settle()) << "the board never settled: check " << s.isCheckMove << " fallcheck "
                          << rc().isFallBubbleCheck << " fall " << rc().isFallBubble << " removing "
                          << rc().IsRemoving() << " falling " << s.FallParent->ChildCount() << " view "
                          << MapMoveSpawner::Instance->isMoveEnd;
    ExpectBoard(c.after);
    EXPECT_EQ(s.Combo, c.combo);
    EXPECT_EQ(s.NoKill, c.noKill);
    EXPECT_EQ(PassLevel::action->iKillBubbleCount, c.kills);
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(rc().shootIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(Removal, ShotTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::test
