// The deadline band of flying-elf levels.
#include <gtest/gtest.h>

#include "game/bubbles/BubbleDeadline.h"
#include "game/data/LevelManager.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

// Checks when a bubble on a flying-elf level drops because it meets a band that moves with the
// view. StartFlyLevel builds the board and opens play; then a test moves the view with BandAt, or
// moves a loose shot across a band that stays put, runs two frames and reads isFall. StartFlyLevel
// has to come first, since the other helpers use the board and view that exist only after it.
class FallDeadlineTest : public RemoveHarness {
protected:
    // A column hanging from row 0 down to row 19 and a flying elf; play has begun.
    BubbleSpawner& StartFlyLevel() {
        LevelSpec spec;
        // Column 5 touches column 5 of the row above in even and odd rows alike, so all 20 bubbles
        // hang from (0, 5) and none drops for lack of support.
        for (int r = 0; r < 20; ++r) spec.bubble += (r & 1) ? " . . . . . B\n" : ". . . . . B\n";
        // The elf sits in the bottom row, where it has nowhere to fly.
        for (int r = 0; r < BubbleSpawner::rows - 1; ++r) spec.jysub += ".\n";
        spec.jysub += "JY";
        BubbleSpawner& s = Start(spec);
        EXPECT_TRUE(LevelManager::Instance().bflylevel);
        EXPECT_TRUE(RemoveController::bwhileturestart);
        // Set by hand because no shot has been fired; while it is false the band drops nothing.
        LevelManager::Instance().bstartbubble = true;
        RunSeconds(0.1);
        return s;
    }
    // Moves the view so that the band lies at world height y.
    void BandAt(float y) {
        eng::Node* view = MapMoveSpawner::Instance->node();
        const eng::Vec3 p = view->position();
        // The band sits kBandY above the view's origin, so the offset is subtracted to bring the
        // band itself to y.
        view->SetPosition({p.x, y - BubbleDeadline::kBandY, p.z});
    }
    BubbleObj* MakeShot(float y) {
        BubbleObj* shot = board().createBall({0, y, BubbleSpawner::kBubbleZ}, true, -1);
        shot->node()->SetParent(board().ReadyBubbleParent.get(), true);
        BUBBLEDATA d;
        d.key = Key("A");
        // A row and column of -1 mean that the shot holds no cell of the board.
        d.row = d.col = -1;
        shot->InitData(d, true, false);
        board().ready_1 = shot;
        return shot;
    }
};

TEST_F(FallDeadlineTest, ABubbleThatReachesTheBandDrops) {
    BubbleSpawner& s = StartFlyLevel();
    ASSERT_NE(world().Find("Main Camera/flybg"), nullptr);
    BubbleObj* lowest = s.GetBubble(19, 5);
    BandAt(lowest->node()->position().y);
    RunSeconds(2.0 / 60);
    EXPECT_TRUE(lowest->isFall);
    EXPECT_EQ(s.GetBubble(19, 5), nullptr);
    ASSERT_NE(s.GetBubble(18, 5), nullptr);
    EXPECT_FALSE(s.GetBubble(18, 5)->isFall) << "the row above is clear of the band";
    ASSERT_TRUE(Settle());
    // One of the 20 hanging bubbles has gone, which leaves 19.
    EXPECT_EQ(CountRows(), 19);
    EXPECT_EQ(MuTong::PowerUp[2]->mtScore, 100) << "it fell into the middle barrel";
}

TEST_F(FallDeadlineTest, NothingDropsBeforeTheFirstShotOrAfterAWin) {
    BubbleSpawner& s = StartFlyLevel();
    // StartFlyLevel leaves this true, so it must be cleared before the band reaches a bubble.
    LevelManager::Instance().bstartbubble = false;
    BandAt(s.GetBubble(19, 5)->node()->position().y);
    RunSeconds(2.0 / 60);
    EXPECT_FALSE(s.GetBubble(19, 5)->isFall) << "before the first shot";
    LevelManager::Instance().bstartbubble = true;
    // No frame runs between reopening play and setting the win, so nothing can drop in between.
    PassLevel::action->bWin = true;
    BandAt(s.GetBubble(18, 5)->node()->position().y);
    RunSeconds(2.0 / 60);
    EXPECT_FALSE(s.GetBubble(18, 5)->isFall) << "after a win";
}

TEST_F(FallDeadlineTest, AShotPassingTheBandArmsItselfAndDropsOnItsNextEntry) {
    StartFlyLevel();
    BandAt(-20);
    // Starts one unit below the band, outside it, so that the later move to -20 counts as an
    // entry.
    BubbleObj* shot = MakeShot(-20 - 1.0f);
    RunSeconds(2.0 / 60);
    EXPECT_FALSE(shot->bflyobjstate);
    shot->node()->SetPosition({0, -20, BubbleSpawner::kBubbleZ});
    RunSeconds(2.0 / 60);
    EXPECT_TRUE(shot->bflyobjstate) << "armed on entering";
    EXPECT_FALSE(shot->isFall);
    // Two units above the band is clear of it; without leaving, the return to -20 would be no
    // second entry.
    shot->node()->SetPosition({0, -18, BubbleSpawner::kBubbleZ});
    RunSeconds(2.0 / 60);
    shot->node()->SetPosition({0, -20, BubbleSpawner::kBubbleZ});
    RunSeconds(2.0 / 60);
    EXPECT_TRUE(shot->isFall) << "dropped on entering again";
}

}  // namespace
}  // namespace hexpop::test
