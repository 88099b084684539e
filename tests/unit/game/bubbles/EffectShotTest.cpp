// The effects that only shots carry: the magic elf, which clears one colour in the lowest rows,
// and the ice booster, whose first two shots wait on the board until the third sets all three
// off; and the laser's camera shake, which never leaves the camera displaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "game/bubbles/EffectShake.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

class EffectShotTest : public RemoveHarness {
protected:
    // A shot landed in (row, col); `ice` turns it into an ice-booster shot first, as the
    // booster's change does (the launcher's later copies keep the count it started).
    BubbleObj* Shot(int row, int col, const std::string& levelKey, const std::string& mkey = "",
                    bool ice = false) {
        return Land(row, col, levelKey, mkey.empty() ? "" : Key(mkey), [&](BubbleObj& shot) {
            if (!ice) return;
            const int waiting = board().skillBingCount;
            shot.ChangeTo("N", false);
            if (waiting > 1) board().skillBingCount = waiting;
        });
    }
};

// Thirteen rows of "A B": the elf lands below them, so its 12 lowest rows are 2..13. It takes
// the B bubbles there, except the one behind a closed door, and leaves rows 0 and 1 and the As.
TEST_F(EffectShotTest, TheMagicElfClearsItsColourInTheLowestTwelveRows) {
    std::string rows, doors;
    for (int r = 0; r <= 12; ++r) {
        rows += (r & 1) ? " A B\n" : "A B\n";
        doors += r == 5 ? " . Men\n" : (r & 1) ? " . .\n" : ". .\n";
    }
    LevelSpec spec;
    spec.bubble = rows;
    spec.sub = doors;
    Start(spec);
    ASSERT_TRUE(board().GetBubble(5, 1)->HasDoor());
    eng::Ref<BubbleObj> top(board().GetBubble(1, 1)), behindDoor(board().GetBubble(5, 1)),
        low(board().GetBubble(12, 1)), other(board().GetBubble(12, 0));
    board().Combo = 5;  // multiplier 2
    eng::Ref<BubbleObj> elf(Shot(13, 1, "Ling", "B"));
    ASSERT_TRUE(RunUntil([&] { return low->isRemove; }, 1));

    EXPECT_TRUE(low->isRemoveByJingling);
    EXPECT_TRUE(low->fx_mofa_elf_selectObj) << "a chosen bubble shows the selection marker";
    EXPECT_TRUE(elf->isRemove);
    EXPECT_FALSE(top->isRemove) << "row 1 is 12 rows above the lowest";
    EXPECT_FALSE(behindDoor->isRemove) << "a closed door keeps its bubble";
    EXPECT_FALSE(other->isRemove) << "another colour";
    // Rows 2..12 hold 10 chosen bubbles, each worth 250 x 2 to the shot and as much itself.
    const int chosen = 10;
    EXPECT_EQ(Score(), chosen * 2 * 500);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Score(), chosen * 2 * 500) << "the pops of the elf and its victims add nothing more";
}

TEST_F(EffectShotTest, AMagicElfWithoutAColourOnlyGoesItself) {
    Start(LevelSpec{.bubble = "A B\n B\n"});
    eng::Ref<BubbleObj> elf(Shot(2, 1, "Ling"));
    ASSERT_TRUE(RunUntil([&] { return elf->isRemove; }, 1));
    EXPECT_TRUE(elf->isRemoveByJingling);
    ASSERT_TRUE(Settle());
    ExpectBoard("A B\n B\n");
}

// The first two ice shots stay where they landed and touch nothing; the third sets all three
// off at once, each freezing its own ring.
TEST_F(EffectShotTest, TheThirdIceBoosterShotSetsOffAllThree) {
    Start(LevelSpec{.bubble = R"(
        A A C C C C C A A B B
         A A C C C C C A B B
    )"});
    board().Combo = 3;
    board().NoKill = 1;
    eng::Ref<BubbleObj> first(Shot(2, 1, "A", "", true));
    ASSERT_TRUE(Settle());
    eng::Ref<BubbleObj> second(Shot(2, 9, "B", "", true));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board().skillBingCount, 3);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isRemove || second->isRemove) << "the first two wait";
    EXPECT_EQ(board().GetBubble(2, 1), first.get());
    EXPECT_EQ(board().Combo, 3) << "a waiting ice shot changes no counter";
    EXPECT_EQ(board().NoKill, 1);
    ExpectBoard(R"(
        A A C C C C C A A B B
         A A C C C C C A B B
        . N . . . . . . . N .
    )",
                "nothing matched next to the waiting shots");

    eng::Ref<BubbleObj> third(Shot(2, 5, "C", "", true));
    ASSERT_TRUE(RunUntil([&] { return third->isRemove; }, 1));
    EXPECT_EQ(board().skillBingCount, 0);
    EXPECT_TRUE(first->isRemove && second->isRemove && third->isRemove) << "all three go together";
    ASSERT_TRUE(Settle());
    // Each froze its ring: (1, 0) (1, 1) (2, 0) (2, 2) around the first, and so on; row 0 stays.
    ExpectBoard(R"(
        A A C C C C C A A B B
         . . C C . . C A . .
    )");
}

// The laser shakes the camera's picture: displaced only between a frame's logic and its
// drawing, back at rest when the shake has faded.
TEST_F(EffectShotTest, TheLaserShakesTheCameraAndPutsItBack) {
    Start(LevelSpec{.bubble = "A A A A A BBB A A A A A\n A A A A A A A A A A\n"});
    eng::Node* cam = eng::Camera::main()->node();
    const eng::Vec3 rest = cam->position();
    board().GetBubble(0, 5)->RemoveBubble(false, 0, false, true);
    EffectShake& shake = world().GetSystem<EffectShake>();
    // The laser fires 0.1 s into its removal, when its marker has lit up.
    ASSERT_TRUE(RunUntil([&] { return shake.Active(); }, 0.5));
    float largest = 0;
    for (int f = 0; f < 60 && shake.Active(); ++f) {
        world().Step();
        largest = std::max(largest, std::fabs(shake.Applied().y));
    }
    EXPECT_GT(largest, 0.05f) << "the picture moved";
    EXPECT_LE(largest, 0.3f) << "by at most the shake's amount";
    EXPECT_FALSE(shake.Active()) << "faded within its 0.6 s";
    world().Step();
    EXPECT_EQ(cam->position(), rest);
}

}  // namespace
}  // namespace hexpop::test
