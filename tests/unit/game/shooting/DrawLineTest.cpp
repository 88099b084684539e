// The aim guide: dots, colour, crawl, short and long line, tip, mood flags and its two variants.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/SpriteRenderer.h"
#include "game/board/MapMoveSpawner.h"
#include "game/data/DataManager.h"
#include "game/features/GameGuide.h"
#include "game/shooting/DrawLine.h"
#include "game/shooting/DrawLine1.h"
#include "game/shooting/DrawLine2.h"
#include "unit/game/shooting/ShotTestSupport.h"

namespace hexpop::test {
namespace {

class DrawLineTest : public SceneHarness {
protected:
    // Play on `spec` with a front bubble of `key` (no launcher behaviour, so releases do not
    // fire) and the guide line T on the board's line parent.
    template <class T = DrawLine>
    T& Guide(const LevelSpec& spec, const std::string& key = "A", bool longLine = false) {
        Play(spec);
        board().useyanchangxian = longLine;
        slot_ = world().Find("Main Camera/moveObj/ready1");
        eng::Node* n = eng::Node::Create("Front", board().ReadyBubbleParent.get());
        n->SetPosition(slot_->position() + eng::Vec3{0, 0, -20});
        BubbleObj* b = n->AddComponent<BubbleObj>();
        b->InitData(BUBBLEDATA{key, -1, -1, 1, 0}, true, false);
        board().ready_1 = b;
        T* line = board().LineParent->AddComponent<T>();
        line->readyBubbleParent = slot_;
        world().Step();
        return *line;
    }
    eng::Vec2 Aim(float deg, float px = 300) const {
        const eng::Vec2 s = eng::Camera::main()->WorldToScreenPoint(slot_->position());
        return {s.x + std::cos(deg * eng::kDeg2Rad) * px, s.y + std::sin(deg * eng::kDeg2Rad) * px};
    }
    static int Shown(const DrawLine& l) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(l.pointers.size()); ++i) n += l.DotShown(i);
        return n;
    }
    // Shown dots are always a run from the first.
    static void ExpectRunFromFirst(const DrawLine& l) {
        const int n = Shown(l);
        for (int i = 0; i < static_cast<int>(l.pointers.size()); ++i)
            EXPECT_EQ(l.DotShown(i), i < n) << "dot " << i;
    }
    eng::Node* slot_ = nullptr;
};

TEST_F(DrawLineTest, StartsWithThirtyHiddenDotsAndNoTip) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)});
    ASSERT_EQ(line.pointers.size(), 30u);
    EXPECT_EQ(Shown(line), 0);
    EXPECT_FALSE(line.tipPoint->activeSelf());
    EXPECT_EQ(line.pointers[0]->parent(), line.node());
}

TEST_F(DrawLineTest, HoldingDrawsDotsUpToTheBubbleAndTheTipOnTheShotsCell) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)});
    Hold(Aim(90));
    ExpectRunFromFirst(line);
    // From the launcher at y -3.42 to the touch below (10, 5) at about y 0.14: a dot every half
    // unit.
    EXPECT_NEAR(Shown(line), 7, 1);
    EXPECT_NEAR(line.pointers[0]->position().x, slot_->position().x, 1e-4);
    ASSERT_TRUE(line.tipPoint->activeSelf());
    // Straight up under the centre: below left, where the shot lands too.
    EXPECT_NEAR(line.tipPoint->position().x, CellPos(11, 4).x, 1e-4);
    EXPECT_NEAR(line.tipPoint->position().y, CellPos(11, 4).y, 1e-4);
    EXPECT_TRUE(line.isReadyAnim);
    EXPECT_FALSE(line.isDownAnim);

    Up(Aim(90));
    EXPECT_EQ(Shown(line), 0);
    EXPECT_FALSE(line.tipPoint->activeSelf());
    EXPECT_TRUE(line.gameobj.empty());
    EXPECT_TRUE(line.isDownAnim);
}

TEST_F(DrawLineTest, AFlatAimHidesTheLineAndCancelsOnce) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)});
    Hold(Aim(90));
    ASSERT_GT(Shown(line), 0);
    world().Step({Ev{Ev::Type::PointerMove, Aim(10).x, Aim(10).y}});
    EXPECT_EQ(Shown(line), 0);
    EXPECT_FALSE(line.tipPoint->activeSelf());
    EXPECT_TRUE(line.isDownAnim);
    EXPECT_FALSE(line.isReadyAnim);
    RunSeconds(0.5);
    EXPECT_TRUE(line.isDownAnim) << "stays cancelled while the aim stays flat";
    world().Step({Ev{Ev::Type::PointerMove, Aim(90).x, Aim(90).y}});
    EXPECT_TRUE(line.isReadyAnim);
    EXPECT_FALSE(line.isDownAnim);
}

TEST_F(DrawLineTest, TheShortLineEndsAfterTheReboundAndTheLongOneGoesOn) {
    // 60 degrees to the right: the unreflected x passes 4.78 at the 96th step, after 19 dots.
    for (bool longLine : {false, true}) {
        TearDown();
        SetUp();
        DrawLine& line = Guide(LevelSpec{.bubble = One(0, 0)}, "A", longLine);
        Hold(Aim(60));
        ExpectRunFromFirst(line);
        if (longLine) {
            EXPECT_EQ(Shown(line), 30);
        } else {
            EXPECT_NEAR(Shown(line), 19, 1);
            EXPECT_FALSE(line.tipPoint->activeSelf()) << "nothing was touched";
        }
    }
}

TEST_F(DrawLineTest, ATouchPopBubbleDoesNotEndTheLineButGivesTheTipItsCell) {
    // The 60 degree ray passes (10, 9) 0.24 from its centre, then ends past the wall.
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 9, KeyWith(3))});
    Hold(Aim(60));
    EXPECT_NEAR(Shown(line), 19, 1) << "the line went on past the touch-pop bubble";
    ASSERT_TRUE(line.tipPoint->activeSelf());
    bool besideIt = false;
    for (const Cell& n : BubbleSpawner::GetAround(10, 9)) {
        const eng::Vec2 a = CellPos(n.row, n.col);
        besideIt |= std::fabs(line.tipPoint->position().x - a.x) < 1e-4 &&
                    std::fabs(line.tipPoint->position().y - a.y) < 1e-4;
    }
    EXPECT_TRUE(besideIt);
}

TEST_F(DrawLineTest, NoTipWhenTheCellOnTheBlockingSideIsTaken) {
    // (11, 4) below left of (10, 5) is taken by a bubble the line does not test (it is falling).
    DrawLine& line = Guide(LevelSpec{.bubble = Empty(10) + ". . . . . A\n . . . . B\n"});
    board().GetBubble(11, 4)->isFall = true;
    Hold(Aim(90));
    EXPECT_GT(Shown(line), 0);
    EXPECT_FALSE(line.tipPoint->activeSelf());
}

TEST_F(DrawLineTest, DotsTakeTheFrontBubblesColour) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)}, "C");
    Hold(Aim(90));
    EXPECT_EQ(line.DotSprite(),
              "Img/pointer/pointer" + std::to_string(BubbleObjKinds::Instance().Get("C").type));
    EXPECT_EQ(line.tipPoint->GetComponent<eng::SpriteRenderer>()->sprite()->path(), "Img/pointer/tip3");
}

TEST_F(DrawLineTest, ANonColourFrontBubbleShowsTheNeutralDot) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)}, KeyWith(14));
    Hold(Aim(90));
    EXPECT_EQ(line.DotSprite(), "Img/pointer/pointer0");
    EXPECT_EQ(line.pointers[0]->GetComponent<eng::SpriteRenderer>()->sprite()->width(), 18);
}

TEST_F(DrawLineTest, DotsCrawlAHundredthOfTheAimPerDrawingAndJumpBackAfterFifty) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)});
    Hold(Aim(90), 2);
    const float y0 = line.pointers[1]->position().y;
    const int i0 = line.index;
    world().Step();
    EXPECT_EQ(line.index, (i0 + 1) % 50);
    EXPECT_NEAR(line.pointers[1]->position().y - y0, line.direction.y / 100, 1e-4);
    for (int f = 0; f < 49; ++f) world().Step();
    EXPECT_EQ(line.index, (i0 + 50) % 50);
    EXPECT_NEAR(line.pointers[1]->position().y, y0, 1e-4);
}

TEST_F(DrawLineTest, NothingIsDrawnWhileTheGuideForbidsShooting) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)});
    eng::Node::Create("GameGuide")->AddComponent<GameGuide>()->isCanShoot = false;
    Hold(Aim(90));
    EXPECT_EQ(Shown(line), 0);
    GameGuide::Instance->isCanShoot = true;
    world().Step({Ev{Ev::Type::PointerMove, Aim(90).x, Aim(90).y}});
    EXPECT_GT(Shown(line), 0);
}

TEST_F(DrawLineTest, ALineHeldWhenTheGatesCloseIsTakenAway) {
    DrawLine& line = Guide(LevelSpec{.bubble = One(10, 5)});
    Hold(Aim(90));
    ASSERT_GT(Shown(line), 0);
    ASSERT_TRUE(line.tipPoint->activeSelf());
    eng::Node::Create("GameGuide")->AddComponent<GameGuide>()->isCanShoot = false;
    world().Step({Ev{Ev::Type::PointerMove, Aim(90).x, Aim(90).y}});
    EXPECT_EQ(Shown(line), 0);
    EXPECT_FALSE(line.tipPoint->activeSelf());
}

TEST_F(DrawLineTest, TheSecondVariantStepsHalfUnitsWithADotEachAndNoTip) {
    DrawLine2& line = Guide<DrawLine2>(LevelSpec{.bubble = One(10, 5)});
    Hold(Aim(90));
    ExpectRunFromFirst(line);
    // About 3.3 units to the 0.38 touch at half a unit a dot.
    EXPECT_NEAR(Shown(line), 6, 1);
    EXPECT_FALSE(line.tipPoint->activeSelf());
    // Its short line ends at +-3.88: 60 degrees to the right reaches it on step 16.
    Up(Aim(90));
    Hold(Aim(60));
    EXPECT_NEAR(Shown(line), 15, 1);
    // The UI-open flag stops it.
    Up(Aim(60));
    DataManager::Instance().bUiIsOpen = true;
    Hold(Aim(90));
    EXPECT_EQ(Shown(line), 0);
}

TEST_F(DrawLineTest, TheFirstVariantAimsThreeHundredPixelsRightOfThePointer) {
    DrawLine1& line = Guide<DrawLine1>(LevelSpec{.bubble = One(10, 5)});
    Hold(Aim(90, 300));
    EXPECT_NEAR(std::atan2(line.direction.y, line.direction.x) * eng::kRad2Deg, 45, 0.01);
}

}  // namespace
}  // namespace hexpop::test
