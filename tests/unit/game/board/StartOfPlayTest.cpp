/*
 * Builds small levels on the board harness and advances the game's clock to check the way from a
 * built level to play, and how the view moves afterwards. The view first scrolls to the lowest
 * bubbles; when it arrives, initReady is set, the banner opens and the launcher slides in. Tests
 * of later behaviour therefore wait for initReady before they touch the view or the board. The
 * rest covers the view following an elf or an effect, the check that ends a turn, and the nudge a
 * landing shot gives its neighbours. Expected times come from distance divided by speed, with a
 * small margin on either side.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "game/bubbles/RemoveController.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "support/BoardHarness.h"

namespace hexpop::test {
namespace {

class StartOfPlay : public BoardHarness {
protected:
    // A column of plain bubbles from row 0 down to `lowest`.
    static LevelSpec Column(int lowest) {
        LevelSpec spec;
        // Odd rows start with a space, the offset of the hexagonal layout in the level text:
        // Column(2) gives "A", " A", "A".
        for (int r = 0; r <= lowest; ++r) spec.bubble += (r & 1 ? " A\n" : "A\n");
        return spec;
    }
    float ViewY() const { return MapMoveSpawner::Instance->node()->position().y; }
};

TEST_F(StartOfPlay, IntroScrollEndsAtTheLowestBubbles) {
    struct Case {
        int lowest;
        bool top;
    };
    // Rows 10 and 11 are the two sides of the limit. Down to row 10 the view rests at 0.64; from
    // row 11 on it stops kBelowLowest under the lowest bubble's cell.
    for (Case c : {Case{0, true}, Case{10, true}, Case{11, false}, Case{30, false}}) {
        // The fixture is rebuilt by hand so each case runs its intro in a fresh scene; gtest does
        // this only between tests.
        TearDown();
        SetUp();
        BubbleSpawner& s = Build(Column(c.lowest));
        MapMoveSpawner& view = *MapMoveSpawner::Instance;
        ASSERT_TRUE(RunUntil([&] { return s.initReady; }, 30)) << "row " << c.lowest;
        const float expected =
            c.top ? 0.64f : s.GetSquare(c.lowest, 0)->position().y - MapMoveSpawner::kBelowLowest;
        EXPECT_NEAR(ViewY(), expected, 1e-4) << "row " << c.lowest;
        EXPECT_EQ(view.lowrow, c.lowest);
        EXPECT_TRUE(view.isMoveEnd);
    }
}

TEST_F(StartOfPlay, ScrollTakesAThirdOfASecondPerUnit) {
    BubbleSpawner& s = Build(Column(40));
    const float target = s.GetSquare(40, 0)->position().y - MapMoveSpawner::kBelowLowest;
    // The view starts at 0.64 and moves 3 units per second, so a target 30 units away takes 10
    // seconds. The checks lie 0.1 s before and 0.1 s after the expected arrival.
    const double seconds = std::fabs(0.64f - target) / 3.0;
    RunSeconds(seconds - 0.1);
    EXPECT_FALSE(MapMoveSpawner::Instance->isMoveEnd);
    EXPECT_FALSE(s.initReady);
    RunSeconds(0.2);
    EXPECT_TRUE(s.initReady);
}

TEST_F(StartOfPlay, ReadyOpensTheBannerAndSlidesTheLauncherIn) {
    BubbleSpawner& s = Build(Column(3));
    ASSERT_TRUE(RunUntil([&] { return s.initReady; }, 5));
    EXPECT_EQ(GameUI::instance->LastWindow(), "ReadyGoWindow");
    EXPECT_TRUE(BubbleSpawner::IsWait);
    // initReady comes before the launcher is in place. Code that needs the launcher must also wait
    // for gameMove to clear, which happens within the next 0.35 s.
    EXPECT_TRUE(s.gameMove) << "the launcher is still sliding";
    RunSeconds(0.35);
    EXPECT_FALSE(s.gameMove);
    EXPECT_NEAR(s.moveObj->localPosition().y, BubbleSpawner::kLauncherY, 1e-6);
    EXPECT_TRUE(s.Par_emitter_light->activeSelf());
}

TEST_F(StartOfPlay, TouchFinishesTheIntroQuickly) {
    // A hundred rows make the scroll long enough to be still running after the first second, when
    // the touch arrives.
    BubbleSpawner& s = Build(Column(100));
    MapMoveSpawner& view = *MapMoveSpawner::Instance;
    RunSeconds(1.0);
    ASSERT_FALSE(view.isMoveEnd);
    world().Step({eng::InputEvent{eng::InputEvent::Type::PointerDown, 360, 640}});
    EXPECT_TRUE(view.isQuick);
    EXPECT_TRUE(view.QuickStarted());
    // Measured after the step that took the touch, so only the distance still to go counts towards
    // the time at the higher speed.
    const float remaining = std::fabs(ViewY() - view.lineY);
    // At 10 units per second instead of 3.
    RunSeconds(remaining / 10.0 + 0.05);
    EXPECT_TRUE(view.isMoveEnd);
    EXPECT_TRUE(s.initReady);
    EXPECT_NEAR(ViewY(), view.lineY, 1e-4);
}

TEST_F(StartOfPlay, TouchOnThePauseButtonDoesNotHurryTheIntro) {
    BubbleSpawner& s = Build(Column(100));
    eng::Node* canvas = eng::Node::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::Node* pause = eng::Node::Create("PauseBtn", canvas);
    // The image covers the touch at (360, 640) but not the later one at (360, 100).
    pause->SetSize({200, 200});
    pause->AddComponent<eng::Image>();
    RunSeconds(0.5);
    world().Step({eng::InputEvent{eng::InputEvent::Type::PointerDown, 360, 640}});
    EXPECT_FALSE(MapMoveSpawner::Instance->isQuick);
    // The first touch is released and a new one pressed within the same frame, so the second press
    // is a touch of its own.
    world().Step({eng::InputEvent{eng::InputEvent::Type::PointerUp, 360, 640},
                  eng::InputEvent{eng::InputEvent::Type::PointerDown, 360, 100}});
    EXPECT_TRUE(MapMoveSpawner::Instance->isQuick) << "elsewhere the touch hurries it";
    (void)s;
}

TEST_F(StartOfPlay, FlyingElfLevelStartsTheElfWhenPlayBegins) {
    LevelSpec spec = Column(2);
    // The elf stands in the fourth line and fourth place, which is row 3, column 3.
    spec.jysub = ".\n.\n.\n. . . JY";
    BubbleSpawner& s = Build(spec);
    EXPECT_TRUE(LevelManager::Instance().bflylevel);
    // The elf's start flag stays down while the level is built and the view scrolls, and goes up
    // when play begins.
    EXPECT_FALSE(RemoveController::bwhileturestart);
    ASSERT_TRUE(RunUntil([&] { return s.initReady; }, 5));
    EXPECT_TRUE(RemoveController::bwhileturestart);
    EXPECT_FALSE(RemoveController::Instance->bMoveNextBubble);
}

TEST_F(StartOfPlay, ViewFollowKeepsTheFlyingElfInSight) {
    LevelSpec spec = Column(40);
    spec.jysub = ".\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n. . . JY";  // row 12
    BubbleSpawner& s = Build(spec);
    ASSERT_TRUE(RunUntil([&] { return s.initReady; }, 30));
    MapMoveSpawner& view = *MapMoveSpawner::Instance;
    // The elf's cell is written directly, so the target can be checked without flying the elf
    // there. MoveMap sets lineY at once, and the view's own position is not examined.
    view.BubbleFlyObjrow = 12;
    view.BubbleFlyObjcol = 3;
    view.MoveMap(false);
    // The view is framed as if the lowest bubble were six rows below the elf: row 12 gives row 18.
    EXPECT_NEAR(view.lineY, s.GetSquare(18, 3)->position().y - MapMoveSpawner::kBelowLowest, 1e-4);
    view.BubbleFlyObjrow = 6;
    view.MoveMap(false);
    EXPECT_FLOAT_EQ(view.lineY, 0.64f) << "an elf in the top rows keeps the view at the top";
}

TEST_F(StartOfPlay, ForcedMoveShowsAnEffectAndComesBack) {
    BubbleSpawner& s = Build(Column(40));
    ASSERT_TRUE(RunUntil([&] { return s.initReady; }, 30));
    MapMoveSpawner& view = *MapMoveSpawner::Instance;
    RemoveController& rc = *RemoveController::Instance;
    // Without its fall watcher, which would take the flag at once.
    rc.SetEnabled(false);
    const float settled = ViewY();

    // An effect near the top of the view does not move it.
    view.MoveCamera(10.0f);
    EXPECT_TRUE(view.isMoveEnd);
    EXPECT_TRUE(rc.isFallBubbleCheck);
    // Lowered again by hand, since the next move must be seen to raise it on its own.
    rc.isFallBubbleCheck = false;

    // A higher one: up at 10 units per second, 0.5 s plus delayTime, back in 0.5 s.
    const float posY = s.GetSquare(5, 0)->position().y;
    view.delayTime = 0.3f;
    view.MoveCamera(posY);
    EXPECT_FALSE(view.isMoveEnd);
    const double up = std::fabs(settled - (posY - 4.0f)) / 10.0;
    RunSeconds(up + 0.02);
    EXPECT_NEAR(ViewY(), posY - 4.0f, 1e-4);
    // The view holds for 0.5 + 0.3 = 0.8 s at the top. This check falls about 0.77 s after
    // arrival, just before it leaves.
    RunSeconds(0.5 + 0.3 - 0.05);
    EXPECT_NEAR(ViewY(), posY - 4.0f, 1e-4) << "waits before re-framing";
    EXPECT_FALSE(rc.isFallBubbleCheck);
    // Covers the rest of the hold and the 0.5 s return. Only then is the fall check requested, so
    // falls are not examined while the view is away.
    RunSeconds(0.1 + 0.5 + 0.05);
    EXPECT_NEAR(ViewY(), settled, 1e-4);
    EXPECT_TRUE(view.isMoveEnd);
    EXPECT_TRUE(rc.isFallBubbleCheck);
}

TEST_F(StartOfPlay, SettlingCheckWaitsForRemovalsAndReportsTheLoss) {
    BubbleSpawner& s = Build(Column(3));
    ASSERT_TRUE(RunUntil([&] { return s.initReady; }, 5));
    GameUI& ui = *GameUI::instance;
    // Two placeholder nodes, one among the bubbles being removed and one among the shown shot
    // changes. Either of them alone must keep the check waiting, so they are destroyed one after
    // the other.
    eng::Node* removing = eng::Node::Create("removing", s.RemoveParent.get());
    eng::Node* shotChange = eng::Node::Create("change", PassLevel::action->AddAndCutObj.get());
    LevelManager::Instance().iBubbleCount = 0;
    s.isCheckMove = true;
    s.StartCheckMove();
    RunSeconds(1.0);
    EXPECT_TRUE(s.isCheckMove);
    eng::Object::Destroy(removing);
    RunSeconds(0.5);
    EXPECT_TRUE(s.isCheckMove) << "a shot change is still shown";
    eng::Object::Destroy(shotChange);
    ASSERT_TRUE(RunUntil([&] { return !s.isCheckMove; }, 0.5));
    EXPECT_EQ(ui.LastWindow(), "LoseWindow");

    // With shots left, or once the level is won, nothing opens.
    for (auto [shots, won] : {std::pair{3, false}, std::pair{0, true}}) {
        // Clears the recorded window, or the "LoseWindow" from the first part would still be
        // reported.
        ui.showWindow("");
        ui.gameIsWin = won;
        LevelManager::Instance().iBubbleCount = shots;
        s.isCheckMove = true;
        s.StartCheckMove();
        ASSERT_TRUE(RunUntil([&] { return !s.isCheckMove; }, 0.5));
        EXPECT_EQ(ui.LastWindow(), "") << shots << " shots, won " << won;
    }
}

TEST_F(StartOfPlay, LandingNudgesTwoRingsAndSettlesThem) {
    LevelSpec spec;
    // The shot matches nothing, so the removal check leaves the board as it is.
    spec.bubble = R"(
        A  A  A  A  A
         A  A  A  A
        A  A  B  A  A
         A  A  A  A
    )";
    BubbleSpawner& s = Build(spec);
    ASSERT_TRUE(RunUntil([&] { return s.initReady; }, 5));
    BubbleObj* shot = s.GetBubble(2, 2);
    BubbleObj* ring1 = s.GetBubble(2, 1);
    BubbleObj* ring2 = s.GetBubble(2, 0);
    BubbleObj* outside = s.GetBubble(0, 4);
    const eng::Vec3 home1 = ring1->node()->position(), home2 = ring2->node()->position();
    const eng::Vec3 homeOut = outside->node()->position();
    const eng::Vec3 cell = s.GetSquare(2, 2)->position();
    // The landing starts a little above and to the right of the cell, so the neighbours to the
    // left are pushed further left.
    s.StartCoroutine(s.HitAnim(shot, shot->mBubbleData, {cell.x + 0.1f, cell.y + 0.3f, -20}, ""));
    RunSeconds(0.1);
    // Pushed away from the shot (to the left), the first ring further than the second.
    EXPECT_LT(ring1->node()->position().x, home1.x - 0.1f);
    EXPECT_LT(ring2->node()->position().x, home2.x - 0.02f);
    // An upper bound as well, because the second ring has to move less than the first, not merely
    // move.
    EXPECT_GT(ring2->node()->position().x, home2.x - 0.13f);
    EXPECT_EQ(outside->node()->position(), homeOut) << "three cells away is not nudged";
    RunSeconds(0.6);
    // Exact equality: the nudge must put the neighbours back where they were, or small offsets
    // would add up over many landings.
    EXPECT_EQ(ring1->node()->position(), home1);
    EXPECT_EQ(ring2->node()->position(), home2);
    EXPECT_EQ(shot->node()->position(), eng::Vec3(cell.x, cell.y, -10));

    // A magic-elf colour key ends the landing after the removal check.
    const eng::Vec3 before = shot->node()->position();
    s.StartCoroutine(s.HitAnim(shot, shot->mBubbleData, {0, 0, -20}, "A"));
    RunSeconds(0.3);
    // The call names a start of (0, 0, -20), yet the shot is still in its cell 0.3 s later, so the
    // part that moves it was not run.
    EXPECT_EQ(shot->node()->position(), before);
}

}  // namespace
}  // namespace hexpop::test
