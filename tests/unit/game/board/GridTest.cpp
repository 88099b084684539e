/*
 * Checks the board's geometry through static functions of BubbleSpawner, so no board or level is
 * needed. Expected cells and positions are written out by hand, and cell lists are compared
 * together with their order. The wall folding is checked twice, against a table and against a
 * simulated bouncing point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/board/BubbleSpawner.h"

namespace hexpop {
namespace {

std::vector<Cell> Around(int r, int c) {
    const Neighbours n = BubbleSpawner::GetAround(r, c);
    return {n.begin(), n.end()};
}

// Even rows have columns 0 to 10 and odd rows 0 to 9, over rows 0 to 149. The cases sit on both
// sides of these limits.
TEST(Grid, IsValidPosFollowsTheRowWidths) {
    struct Case {
        int row, col;
        bool valid;
    };
    const Case cases[] = {{0, 0, true},    {0, 10, true},   {0, 11, false}, {1, 9, true},
                          {1, 10, false},  {2, 10, true},   {149, 9, true}, {149, 10, false},
                          {148, 10, true}, {150, 0, false}, {-1, 0, false}, {0, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(BubbleSpawner::IsValidPos(c.row, c.col), c.valid) << "(" << c.row << ", " << c.col << ")";
    }
}

TEST(Grid, CellCentres) {
    struct Case {
        int row, col;
        float x, y;
    };
    // Columns are 0.64 apart and odd rows start 0.32 further right, so row 2, column 5 lies at
    // -3.20 + 5 * 0.64 = 0. Each row is 0.5540863 lower than the one before.
    const Case cases[] = {
        {0, 0, -3.20f, 6.08f},     {1, 0, -2.88f, 5.5259137f}, {0, 10, 3.20f, 6.08f},
        {1, 9, 2.88f, 5.5259137f}, {2, 5, 0.0f, 4.9718274f},   {149, 0, -2.88f, 6.08f - 0.5540863f * 149},
    };
    for (const Case& c : cases) {
        const eng::Vec2 p = BubbleSpawner::GetPosByRowAndCol(c.row, c.col);
        EXPECT_NEAR(p.x, c.x, 1e-5) << "(" << c.row << ", " << c.col << ")";
        EXPECT_NEAR(p.y, c.y, 1e-4) << "(" << c.row << ", " << c.col << ")";
    }
}

TEST(Grid, NeighbourOrderOnEvenAndOddRowsAndAtTheEdges) {
    struct Case {
        const char* name;
        int row, col;
        std::vector<Cell> expected;
    };
    // The order is left, right, above and below in the same column, then above and below in the
    // next column, which is one less on even rows and one more on odd rows. Cells off the grid are
    // skipped, and a cell that doesn't exist has no neighbours.
    const Case cases[] = {
        {"top left corner", 0, 0, {{0, 1}, {1, 0}}},
        {"odd row, left edge", 1, 0, {{1, 1}, {0, 0}, {2, 0}, {0, 1}, {2, 1}}},
        {"even row, right edge", 2, 10, {{2, 9}, {1, 9}, {3, 9}}},
        {"even row, left edge", 2, 0, {{2, 1}, {1, 0}, {3, 0}}},
        {"odd row, right edge", 1, 9, {{1, 8}, {0, 9}, {2, 9}, {0, 10}, {2, 10}}},
        {"even interior", 4, 5, {{4, 4}, {4, 6}, {3, 5}, {5, 5}, {3, 4}, {5, 4}}},
        {"odd interior", 5, 5, {{5, 4}, {5, 6}, {4, 5}, {6, 5}, {4, 6}, {6, 6}}},
        {"top row, right corner", 0, 10, {{0, 9}, {1, 9}}},
        {"bottom row (odd)", 149, 0, {{149, 1}, {148, 0}, {148, 1}}},
        {"bottom row, right end", 149, 9, {{149, 8}, {148, 9}, {148, 10}}},
        {"missing cell", 1, 10, {}},
        {"outside", 150, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Around(c.row, c.col), c.expected) << c.name;
}

TEST(Grid, WallFoldingReflectsUpToFourTimes) {
    constexpr float W = BubbleSpawner::kWallX;
    struct Case {
        float x, expected;
    };
    // The values follow from W = 3.28. 4 passes the wall and folds to 6.56 - 4 = 2.56. 10 folds to
    // -3.44, passes the other wall and ends at -6.56 + 3.44 = -3.12.
    const Case cases[] = {
        {0.0f, 0.0f},    {3.28f, 3.28f},  {-3.28f, -3.28f}, {4.0f, 2.56f},      {-4.0f, -2.56f},
        {10.0f, -3.12f}, {-10.0f, 3.12f}, {17.0f, 2.68f},   {-17.0f, -2.68f},   {25.0f, -1.24f},
        {-25.0f, 1.24f}, {2 * W, 0.0f},   {4 * W, 0.0f},    {6 * W + 1, -1.0f}, {8 * W + 2, 2.0f},
    };
    for (const Case& c : cases) {
        const eng::Vec3 p = BubbleSpawner::MoveToPos({c.x, 1.5f, -20});
        EXPECT_NEAR(p.x, c.expected, 1e-4) << "x = " << c.x;
        EXPECT_FLOAT_EQ(p.y, 1.5f) << "x = " << c.x;
        EXPECT_FLOAT_EQ(p.z, -20) << "x = " << c.x;
    }
    // On an odd multiple of the wall distance, and beyond nine of them, the fold gives the origin.
    for (float x : {3 * W, -3 * W, 5 * W, -5 * W, 7 * W, -7 * W, 9 * W, -9 * W, 40.0f, -40.0f}) {
        EXPECT_EQ(BubbleSpawner::MoveToPos({x, 1.5f, -20}), eng::Vec3(0, 0, 0)) << "x = " << x;
    }
}

TEST(Grid, WallFoldingMatchesAReflectedLine) {
    // A point sliding along x, reflected at +-W, against the folded position.
    constexpr float W = BubbleSpawner::kWallX;
    float pos = 0, dir = 1;
    for (int step = 1; step * 0.01f < 9 * W - 0.01f; ++step) {
        const float x = step * 0.01f;
        pos += dir * 0.01f;
        if (pos > W) {
            pos = 2 * W - pos;
            dir = -1;
        } else if (pos < -W) {
            pos = -2 * W - pos;
            dir = 1;
        }
        // On odd multiples of W the fold returns the origin, which the sliding point doesn't, so
        // steps close to a multiple are left out.
        const float odd = x / W;
        if (std::fabs(odd - std::round(odd)) < 1e-3f) continue;  // on a wall multiple
        ASSERT_NEAR(BubbleSpawner::MoveToPos({x, 0, 0}).x, pos, 2e-3) << "x = " << x;
        ASSERT_NEAR(BubbleSpawner::MoveToPos({-x, 0, 0}).x, -pos, 2e-3) << "x = " << -x;
    }
}

TEST(Grid, BendPointLiesBesideTheMidpoint) {
    const eng::Vec3 a{0, 0, 1}, b{2, 0, 5};
    // The result has the depth of the first point, and true puts it to the left of the way from a
    // to b. The third argument isn't the offset itself: 15 over a length of 30 still moves the
    // point by 1.
    EXPECT_EQ(BubbleSpawner::GetCenterPost(a, b, 1, true), eng::Vec3(1, 1, 1));
    EXPECT_EQ(BubbleSpawner::GetCenterPost(a, b, 1, false), eng::Vec3(1, -1, 1));
    const eng::Vec3 p = BubbleSpawner::GetCenterPost({0, 0, 0}, {0, 30, 0}, 15, true);
    EXPECT_NEAR(p.x, -1.0f, 1e-6);
    EXPECT_NEAR(p.y, 15.0f, 1e-6);
}

TEST(Grid, RingOfAllCellsAroundANeighbourList) {
    std::vector<Cell> ring;
    const Neighbours n = BubbleSpawner::GetAround(4, 5);
    BubbleSpawner::GetAnimAllList(ring, {n.begin(), n.end()}, 4, 5);
    // The ring follows the neighbour list and adds each one's own neighbours, without the centre,
    // the list itself or repeats: (4, 4) gives the first three cells and (4, 6) the next three.
    const std::vector<Cell> expected = {{4, 3}, {3, 3}, {5, 3}, {4, 7}, {3, 6}, {5, 6},
                                        {2, 5}, {2, 6}, {6, 5}, {6, 6}, {2, 4}, {6, 4}};
    EXPECT_EQ(ring, expected);

    // At the top corner the ring keeps to existing cells and never repeats one.
    ring.clear();
    const Neighbours corner = BubbleSpawner::GetAround(0, 0);
    BubbleSpawner::GetAnimAllList(ring, {corner.begin(), corner.end()}, 0, 0);
    EXPECT_EQ(ring, (std::vector<Cell>{{0, 2}, {1, 1}, {2, 0}, {2, 1}}));
}

}  // namespace
}  // namespace hexpop
