// Spiders: on every third shot each spider in the lowest eleven rows spins webs onto up to
// three plain bubbles there; a spider higher up never acts.
#include <gtest/gtest.h>

#include "game/bubbles/SpiderStep.h"
#include "unit/game/bubbles/ObstacleHarness.h"

namespace hexpop::test {
namespace {

class SpiderTest : public ObstacleHarness {};

// A column of gem blocks hangs from row 0 down to row 12, with a spider at 0,1 (above the
// lowest eleven rows), a spider at 12,1 and five plain targets in rows 8 to 12. The shots are
// stones and air bubbles landed under the column, which neither match nor can be webbed.
constexpr const char* kBoard = R"(
F GR
 F
F
 F
F
 F
F
 F
F A
 F A
F A
 F A
F GR A
)";

TEST_F(SpiderTest, SpidersWebThreeBubblesEveryThirdShot) {
    LevelSpec spec;
    spec.bubble = kBoard;
    Start(spec);
    const char* shots[] = {"Stone", "Air", "Stone", "Air", "Stone"};
    const size_t websAfter[] = {0, 0, 3, 3, 3};
    for (int i = 0; i < 5; ++i) {
        Shoot(13 + i, 0, shots[i]);
        const std::vector<Cell> webs = Webs();
        EXPECT_EQ(webs.size(), websAfter[i]) << "after shot " << i + 1 << ": " << Text(webs);
        for (const Cell& c : webs) EXPECT_GE(c.row, 8) << "only the plain bubbles take webs";
    }
    EXPECT_EQ(rc().shootIndex, 5);
}

TEST(SpiderShots, EveryThirdCountedShot) {
    std::string turns;
    for (int shot = 0; shot <= 9; ++shot) turns += SpiderStep::IsSpiderShot(shot) ? 'x' : '.';
    EXPECT_EQ(turns, "...x..x..x");
}

// Targets are plain, plus- and minus-shots bubbles of a colour without a door, lock, chain or
// web (and not key "H"); spiders are key "GR". Both only in the lowest eleven rows.
TEST_F(SpiderTest, WhoTakesPart) {
    LevelSpec spec;
    spec.bubble = "A B C D E A1 AJ A B C GR\n A";
    spec.sub = ". Men Suo L . . . . . . .";
    Start(spec);
    At(0, 4)->AddTop();
    std::vector<BubbleObj*> targets, spiders;
    SpiderStep::Collect(board(), targets, spiders);
    std::string cols;
    for (const BubbleObj* b : targets)
        cols += std::to_string(b->mBubbleData.row) + "," + std::to_string(b->mBubbleData.col) + " ";
    EXPECT_EQ(cols, "0,0 0,7 0,8 0,9 1,0 ");
    ASSERT_EQ(spiders.size(), 1u);
    EXPECT_EQ(spiders[0]->mBubbleData.col, 10);
}

}  // namespace
}  // namespace hexpop::test
