// Dyeing: a dye ball hit by a shot takes the shot's colour and passes it to the plain bubbles
// around it (the neighbours first, then the six cells two steps away in a straight line); a
// popped dye spreader does the same with a colour drawn like a queue colour.
#include <gtest/gtest.h>

#include "game/bubbles/DyeSpread.h"
#include "unit/game/bubbles/ObstacleHarness.h"

namespace hexpop::test {
namespace {

class DyeTest : public ObstacleHarness {};

// Row 4 holds the dye ball at 4,5; the shot lands below it at 5,5. Its neighbours are 4,4 4,6
// 3,5 3,4 (and the shot); the straight-line cells two steps away are 4,3 4,7 2,4 2,6. The
// colour changer at 3,4 is not dyed, and 2,5 (two steps, not in a straight line) is left
// alone. The door at 4,6 and the cloud at 4,4 do not stop the dye; the cloud goes.
constexpr const char* kBoard = R"(
A A A A A A A A A A A
 A A A A A A A A A A
A A A A A A A A A A A
 A A A A A1 A A A A A
A A A A A Dye A A A A A
)";
constexpr const char* kSub = R"(
.
.
.
.
. . . . S . Men
)";

TEST_F(DyeTest, ADyeBallTakesTheShotsColourAndSpreadsIt) {
    LevelSpec spec;
    // With two colours the changer turns B1 after the shot, whatever the dye does.
    spec.colours = {{"A", 1}, {"B", 1}};
    spec.bubble = kBoard;
    spec.sub = kSub;
    Start(spec);
    const std::string b = Key("B");
    Land(5, 5, "B");
    EXPECT_EQ(At(4, 5)->mBubbleData.key, b) << "the dye ball changes at once";
    EXPECT_FALSE(At(4, 5)->fx_ganran_dye_obj) << "and stops looking like a dye ball";

    const std::vector<Cell> near = CellList("4,4 4,6 3,5");
    const std::vector<Cell> far = CellList("4,3 4,7 2,4 2,6");
    auto keys = [&](const std::vector<Cell>& cells) {
        std::string out;
        for (const Cell& c : cells) out += LevelKey(At(c.row, c.col)->mBubbleData.key) + " ";
        return out;
    };
    RunSeconds(0.65);
    EXPECT_EQ(keys(near), "A A A ") << "the neighbours change at 0.7 s";
    RunSeconds(0.05);
    EXPECT_EQ(keys(near), "B B B ");
    EXPECT_EQ(keys(far), "A A A A ") << "the outer cells change at 0.72 s";
    RunSeconds(0.05);
    EXPECT_EQ(keys(far), "B B B B ");

    ASSERT_TRUE(Settle());
    ExpectBoard(R"(
A A A A A A A A A A A
 A A A A A A A A A A
A A A A B A B A A A A
 A A A A B1 B A A A A
A A A B B B B B A A A
)");
    EXPECT_EQ(Text(Clouds()), "") << "dyeing clears the cloud";
    EXPECT_TRUE(At(4, 6)->HasDoor()) << "the door stays with its dyed bubble";
}

// A shot that is not a plain colour dyes in a drawn colour; the dye ball still takes the shot.
TEST_F(DyeTest, ANonPlainShotDyesInADrawnColour) {
    LevelSpec spec;
    spec.colours = {{"C", 1}};
    spec.bubble = "A Dye A";
    Start(spec);
    Land(1, 0, "A1");
    ASSERT_TRUE(Settle());
    RunSeconds(1);
    ExpectBoard("C C C", "the only colour of the draw list");
}

// A dye spreader pops when a shot lands next to it and dyes around it with one drawn colour.
TEST_F(DyeTest, APoppedDyeSpreaderDyesWithADrawnColour) {
    LevelSpec spec;
    spec.colours = {{"D", 1}};
    spec.bubble = "C . RS D";
    Start(spec);
    Land(1, 2, "E");
    ASSERT_TRUE(Settle());
    RunSeconds(1);
    ExpectBoard("D . . D\n . . D",
                "the shot next to the spreader and the C two cells away take the drawn colour");
}

TEST(DyeCells, TheSixStraightLineCellsTwoStepsAway) {
    auto text = [](const std::vector<Cell>& cells) {
        std::string out;
        for (const Cell& c : cells) out += std::to_string(c.row) + "," + std::to_string(c.col) + " ";
        return out;
    };
    EXPECT_EQ(text(DyeSpread::OuterCells(4, 5)), "4,3 4,7 2,4 2,6 6,4 6,6 ");
    EXPECT_EQ(text(DyeSpread::OuterCells(3, 4)), "3,2 3,6 1,3 1,5 5,3 5,5 ");
    EXPECT_EQ(text(DyeSpread::OuterCells(0, 1)), "0,3 2,0 2,2 ") << "cells outside the grid are left out";
    EXPECT_EQ(text(DyeSpread::OuterCells(1, 9)), "1,7 3,8 ") << "an odd row has ten cells";
}

}  // namespace
}  // namespace hexpop::test
