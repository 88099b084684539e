// Where a shot comes to rest: the one-pass march, its landing-cell rules and its wall fold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "unit/game/shooting/ShotTestSupport.h"

namespace hexpop::test {
namespace {

class ShotMarchTest : public ShotHarness {};

TEST_F(ShotMarchTest, StraightUpAnEmptyColumnTakesTheNearestTopCell) {
    Build(LevelSpec{.bubble = One(0, 0)});
    const ShotPlan plan = March({0.1f, RowY(10) - 4, 0}, {0, 1, 0});
    ASSERT_TRUE(plan.hasCell);
    EXPECT_EQ(plan.cell, (Cell{0, 5}));
    EXPECT_EQ(plan.touched, (Cell{-1, -1}));
    EXPECT_GT(plan.q.y, RowY(0));
}

// A lone bubble at (10, 5), x = 0, hit so that the ray comes at it from one side.
struct SideCase {
    const char* name;
    float startX;   // straight-up shots start here; 0 for aimed ones
    float degrees;  // aim: 90 is straight up; aimed shots pass through the bubble's centre
    Cell expected;
};

class ShotSideTest : public ShotHarness, public ::testing::WithParamInterface<SideCase> {};

TEST_P(ShotSideTest, LandsOnTheSideTheRayComesFrom) {
    const SideCase& c = GetParam();
    Build(LevelSpec{.bubble = One(10, 5)});
    const eng::Vec2 b = CellPos(10, 5);
    eng::Vec3 start{c.startX, b.y - 3, 0};
    if (c.degrees != 90) start = eng::Vec3(b, 0) - Dir(c.degrees) * 3;
    const ShotPlan plan = March(start, Dir(c.degrees));
    EXPECT_EQ(plan.touched, (Cell{10, 5}));
    EXPECT_EQ(plan.cell, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, ShotSideTest,
                         ::testing::Values(SideCase{"BelowRight", 0.1f, 90, {11, 5}},
                                           SideCase{"BelowLeft", -0.1f, 90, {11, 4}},
                                           SideCase{"Left", 0, 20, {10, 4}},
                                           SideCase{"Right", 0, 160, {10, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reflected ray is aimed through the bubble's centre by aiming at its mirror image.
TEST_F(ShotMarchTest, ShotsOffEachWallLandBelowTheBubbleOnTheReturnSide) {
    Build(LevelSpec{.bubble = One(10, 5)});
    const eng::Vec2 b = CellPos(10, 5);
    const float W = BubbleSpawner::kWallX;
    const eng::Vec3 start{0, b.y - 5.539f, 0};
    for (int side : {+1, -1}) {
        const eng::Vec2 mirror{side * 2 * W - b.x, b.y};
        const eng::Vec3 dir = eng::Vec3(mirror - start.xy(), 0).Normalized();
        const ShotPlan plan = March(start, dir);
        EXPECT_EQ(plan.touched, (Cell{10, 5})) << "wall " << side;
        // Off the right wall the ray comes up from the lower right (below right), off the left
        // wall from the lower left (below left).
        EXPECT_EQ(plan.cell, side > 0 ? (Cell{11, 5}) : (Cell{11, 4})) << "wall " << side;
        EXPECT_GT(std::fabs(plan.p.x), W) << "the unreflected ray is beyond the wall";
    }
}

TEST_F(ShotMarchTest, ColumnZeroOfAnEvenRowFromBelowLeftTakesTheCellBelow) {
    Build(LevelSpec{.bubble = One(10, 0)});
    const ShotPlan plan = March({-3.25f, RowY(10) - 3, 0}, {0, 1, 0});
    EXPECT_EQ(plan.touched, (Cell{10, 0}));
    EXPECT_EQ(plan.cell, (Cell{11, 0}));
}

TEST_F(ShotMarchTest, IndentedEdgeBubbleIsTouchedFartherOutBesideTheWall) {
    // (11, 0) sits at x = -2.88; a ray at x = -3.25 passes 0.37 from its centre.
    Build(LevelSpec{.bubble = One(11, 0)});
    const ShotPlan plan = March({-3.25f, RowY(11) - 3, 0}, {0, 1, 0});
    EXPECT_EQ(plan.touched, (Cell{11, 0}));
    EXPECT_LT(plan.q.y, RowY(11) - 0.3f) << "touched with the 0.6 radius (0.47 below), not 0.4 (0.15 below)";
}

TEST_F(ShotMarchTest, NoCellBelowTheBottomRowFallsBackToTheNearestFreeNeighbour) {
    // (149, 5) is at x = 0.32; coming from below right the cell below does not exist.
    Build(LevelSpec{.bubble = One(149, 5)});
    const ShotPlan plan = March({0.42f, RowY(149) - 3, 0}, {0, 1, 0});
    EXPECT_EQ(plan.touched, (Cell{149, 5}));
    EXPECT_EQ(plan.cell, (Cell{149, 6}));
}

TEST_F(ShotMarchTest, ATouchPopBubbleInTheTopRowLetsTheShotTakeItsCell) {
    Build(LevelSpec{.bubble = One(0, 5, KeyWith(3))});
    const ShotPlan plan = March({0.05f, RowY(10) - 4, 0}, {0, 1, 0});
    EXPECT_EQ(plan.touched, (Cell{-1, -1}));
    EXPECT_EQ(plan.cell, (Cell{0, 5}));
}

TEST_F(ShotMarchTest, ATouchPopBubbleOnThePathDoesNotStopTheRay) {
    // (5, 5) at x = 0.32 is reached first; the ray goes on to the plain bubble at (4, 5).
    Build(LevelSpec{.bubble = Empty(4) + ". . . . . A\n" + ". . . . . " + KeyWith(3) + "\n"});
    const ShotPlan plan = March({0.05f, RowY(10) - 4, 0}, {0, 1, 0});
    EXPECT_EQ(plan.touched, (Cell{4, 5}));
}

TEST_F(ShotMarchTest, MagicArrowPiercesUpToElevenRowsAboveTheLowestRow) {
    std::string rows;
    for (int r = 0; r <= 20; ++r) rows += std::string(r & 1 ? " " : "") + ". . . . . A\n";
    Build(LevelSpec{.bubble = rows});
    const ShotPlan plan = March({0, RowY(20) - 3, 0}, {0, 1, 0}, true, 20);
    EXPECT_EQ(plan.touched.row, 20 - 11);
    EXPECT_GE(plan.q.y, RowY(9));

    const ShotPlan plain = March({0, RowY(20) - 3, 0}, {0, 1, 0}, false, 20);
    EXPECT_EQ(plain.touched.row, 20) << "a plain shot stops at the lowest bubble";
}

TEST_F(ShotMarchTest, MagicArrowPastASideWallStopsAtTheNextBubble) {
    std::string rows;
    for (int r = 0; r <= 20; ++r) rows += (r & 1 ? " A A A A A A A A A A\n" : "A A A A A A A A A A A\n");
    Build(LevelSpec{.bubble = rows});
    const ShotPlan plan = March({0, RowY(20) - 3, 0}, Dir(45), true, 20);
    EXPECT_GE(plan.p.x, ShotMarch::kArrowWallX);
    EXPECT_LT(plan.q.y, RowY(9)) << "it stopped below its height limit, by the wall rule";
    EXPECT_GE(plan.touched.row, 10);
}

TEST_F(ShotMarchTest, AFlatShotUpATallEmptyFieldKeepsBouncingPastFourReflections) {
    // From 9.6 units below row 0 at the flattest allowed aim the ray travels about 30 units
    // sideways, past the fourth reflection at 9 x 3.28.
    Build(LevelSpec{.bubble = One(0, 0)});
    const eng::Vec3 dir{0.954f, 0.3f, 0};
    const ShotPlan plan = March({0, RowY(0) - 9.6f, 0}, dir);
    ASSERT_TRUE(plan.stopped);
    EXPECT_GT(plan.p.x, 9 * BubbleSpawner::kWallX);
    EXPECT_EQ(plan.cell.row, 0);
    EXPECT_LE(std::fabs(plan.q.x), BubbleSpawner::kWallX);
}

TEST(ShotFold, IsTheBoardFoldInsideItsRangeAndContinuousBeyondIt) {
    const float W = BubbleSpawner::kWallX;
    float prev = ShotMarch::Fold({-40, 0, 0}).x;
    for (float x = -40; x <= 40; x += 0.01f) {
        const float f = ShotMarch::Fold({x, 2, 3}).x;
        EXPECT_LE(std::fabs(f), W + 1e-4f) << x;
        EXPECT_LE(std::fabs(f - prev), 0.0101f) << x;
        if (std::fabs(x) < 9 * W) {
            EXPECT_EQ(f, BubbleSpawner::MoveToPos({x, 2, 3}).x) << x;
        }
        prev = f;
    }
    EXPECT_FLOAT_EQ(ShotMarch::Fold({3 * W, 1, 0}).x, -W);
    EXPECT_FLOAT_EQ(ShotMarch::Fold({-5 * W, 1, 0}).x, -W);
    EXPECT_EQ(ShotMarch::Fold({3 * W, 1, 2}).y, 1);
}

}  // namespace
}  // namespace hexpop::test
