// The removal of one bubble over time, and the rules around it: pops staggered by ring,
// chains, webs, mirrors, seven-cell bubbles and the settling check.
#include <gtest/gtest.h>

#include "game/data/LevelManager.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

class RemoveSequenceTest : public RemoveHarness {
protected:
    BubbleSpawner& StartBoard(const std::string& bubble, const std::string& sub = "") {
        LevelSpec spec;
        spec.bubble = bubble;
        spec.sub = sub;
        return Start(spec);
    }
};

// Each ring of the group pops 0.05 s after the one inside it; a pop ends the bubble 0.04 s
// after it starts.
TEST_F(RemoveSequenceTest, PopsAreStaggeredByRing) {
    BubbleSpawner& s = StartBoard("A A A A B");
    std::vector<eng::Ref<BubbleObj>> ring(4);
    for (int c = 0; c < 4; ++c) ring[c] = s.GetBubble(0, c);
    // The shot lands at the left end: the cells to its right are rings 1, 2, 3.
    BubbleObj* shot = Land(1, 0, "A");
    ASSERT_EQ(shot->iRemoveIndex, 0);
    EXPECT_EQ(ring[0]->iRemoveIndex, 1);
    EXPECT_EQ(ring[1]->iRemoveIndex, 1);
    EXPECT_EQ(ring[2]->iRemoveIndex, 2);
    EXPECT_EQ(ring[3]->iRemoveIndex, 3);
    eng::Ref<BubbleObj> shotRef(shot);
    auto gone = [&](int from) {
        int n = 0;
        for (int c = from; c < 4; ++c) n += !ring[c];
        return n;
    };
    // A pop ends its bubble two 0.02 s steps after it starts: the shot 4 frames after the
    // landing, ring k 3 k frames after that.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world().Step();
    };
    frames(5);
    EXPECT_FALSE(shotRef) << "the shot pops at once";
    EXPECT_EQ(gone(0), 0);
    frames(3);
    EXPECT_EQ(gone(0), 2) << "ring 1 after 0.05 s";
    EXPECT_EQ(gone(2), 0);
    frames(3);
    EXPECT_EQ(gone(2), 1) << "ring 2 after 0.10 s";
    frames(3);
    EXPECT_EQ(gone(2), 2) << "ring 3 after 0.15 s";
}

// A removal with no effect behind it only breaks a chain; the bubble stays, free to match.
TEST_F(RemoveSequenceTest, AChainedBubbleLosesOnlyItsChainUnlessAnEffectRemovesIt) {
    BubbleSpawner& s = StartBoard("A B C", "L L");
    BubbleObj* plain = s.GetBubble(0, 0);
    plain->RemoveBubble(false, 0, false, true);
    EXPECT_FALSE(plain->fx_lian_obj);
    EXPECT_FALSE(plain->isRemove);
    EXPECT_EQ(s.GetBubble(0, 0), plain);

    BubbleObj* bombed = s.GetBubble(0, 1);
    bombed->isRemoveByzhadan = true;
    bombed->RemoveBubble(false, 0, false, true);
    EXPECT_TRUE(bombed->isRemove);
    EXPECT_EQ(s.GetBubble(0, 1), nullptr);
    ASSERT_TRUE(Settle());
    ExpectBoard("A . C");
}

TEST_F(RemoveSequenceTest, ASpiderWebStopsTheGroup) {
    BubbleSpawner& s = StartBoard("A A B C");
    BubbleObj* webbed = s.GetBubble(0, 1);
    webbed->fx_ganran_obj = eng::Node::Create("web", webbed->node());
    Land(1, 0, "A");
    ASSERT_TRUE(Settle());
    ExpectBoard("A A B C\n A");
}

TEST_F(RemoveSequenceTest, AMirrorNextToThePoppedGroupTakesItsColour) {
    BubbleSpawner& s = StartBoard("A A JB C");
    Land(1, 0, "A");
    ASSERT_TRUE(Settle());
    ExpectBoard(". . A C", "the mirror became the group's plain colour");
    EXPECT_FALSE(s.GetBubble(0, 2)->fx_skilljingxiang) << "and lost its mirror";
}

// A seven-cell bubble goes as a whole when any of its cells is removed.
TEST_F(RemoveSequenceTest, ASevenCellBubbleGoesAsAWhole) {
    StartBoard(R"(
        B  .  Big#1  Big#1  C
         D  Big#1  Big  Big#1
        E  .  Big#1  Big#1  C
    )");
    // Next to one hidden part: its touch-pop rule takes the part, the part its centre, the
    // centre the rest.
    Land(1, 4, "A");
    ASSERT_TRUE(Settle());
    ExpectBoard("B . . . C\n D . . . A\nE . . . C");
}

// The settling check ends when the removals are over; with no shots left it opens the loss.
TEST_F(RemoveSequenceTest, TheSettlingCheckWaitsForTheRemovalsAndThenJudges) {
    BubbleSpawner& s = StartBoard("A A B C D\n E E");
    LevelManager::Instance().iBubbleCount = 0;
    Land(2, 0, "E");
    ASSERT_TRUE(s.isCheckMove);
    RunSeconds(0.05);
    EXPECT_TRUE(rc().IsRemoving());
    EXPECT_TRUE(s.isCheckMove) << "still removing";
    EXPECT_NE(ui().LastWindow(), "LoseWindow");
    ASSERT_TRUE(RunUntil([&] { return !s.isCheckMove; }, 2));
    EXPECT_EQ(ui().LastWindow(), "LoseWindow");
}

TEST_F(RemoveSequenceTest, AWonLevelIsNotLostWhenTheLastShotSettles) {
    BubbleSpawner& s = StartBoard("A A B C D");
    LevelManager::Instance().iBubbleCount = 0;
    ui().gameIsWin = true;
    Land(1, 0, "A");
    ASSERT_TRUE(RunUntil([&] { return !s.isCheckMove; }, 2));
    EXPECT_NE(ui().LastWindow(), "LoseWindow");
}

}  // namespace
}  // namespace hexpop::test
