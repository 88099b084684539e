// The launcher: aim, the gates of a release, the flight at the fixed step, the contact scan and
// the landing, on the real game scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/RemoveController.h"
#include "game/features/GameGuide.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/shooting/ReadyBubble.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UI.h"
#include "unit/game/shooting/ShotTestSupport.h"

namespace hexpop::test {
namespace {

// Drives the launcher on a played game scene, from a pointer release to the bubble's place in the
// grid. Tests build a board with Play, put a chosen bubble in the front slot with Load, then fire
// with Release and wait with Land; Load has to follow Play, because it works on the queue the
// board has dealt. A refused release leaves the same bubble loaded, so several tests release again
// with it. Contact tests skip the flight and call Contacts at a chosen point. The gates are flags
// and counters in shared singletons, which the tests set directly.
class LauncherTest : public SceneHarness {};

// The pointer is 300 to the right, but the vector being normalised also has the launcher's depth
// as its z part, so x comes out a little under 1. A pointer exactly on the launcher gives the zero
// vector, not a division by zero.
TEST_F(LauncherTest, AimCountsTheLauncherDepthInTheLength) {
    Play(LevelSpec{.bubble = "A\n"});
    ReadyBubble* rb = Load("A");
    const eng::Vec3 at = rb->node()->position();
    const float depth = at.z - eng::Camera::main()->node()->position().z;
    ASSERT_NE(depth, 0);
    const eng::Vec3 d = ReadyBubble::AimDirection(Toward(rb, 0, 300), at);
    EXPECT_NEAR(d.x, 300 / std::sqrt(300 * 300 + depth * depth), 1e-6);
    EXPECT_NEAR(d.y, 0, 1e-5);
    EXPECT_EQ(ReadyBubble::AimDirection(Toward(rb, 0, 0), at), (eng::Vec3{0, 0, 0}));
}

// One gate of a release: while `close` holds, a release fires nothing; after `open` it fires.
struct Gate {
    // Becomes the test's name suffix, so it must be unique in the list and hold only letters,
    // digits or underscores.
    const char* name;
    // Both get the fixture so that they can reach the world, which SceneHarness makes public.
    // `close` runs after the bubble is loaded, `open` after the refused release.
    std::function<void(LauncherTest&)> close, open;
};

class LauncherGateTest : public LauncherTest, public ::testing::WithParamInterface<Gate> {};

// The shot count is read again after `open`, because a gate may change it: NoShotsLeft closes with
// 0 and opens with 5, so the second release must leave 4. The first half shows that a refused
// release costs no shot.
TEST_P(LauncherGateTest, AReleaseFiresOnlyWithTheGateOpen) {
    Play(LevelSpec{.bubble = One(10, 5)});
    ReadyBubble* rb = Load("A");
    GetParam().close(*this);
    const int shots = Shots();
    Release(Toward(rb, 90));
    EXPECT_FALSE(rb->move);
    EXPECT_EQ(Shots(), shots);
    GetParam().open(*this);
    const int before = Shots();
    Release(Toward(rb, 90));
    EXPECT_TRUE(rb->move);
    EXPECT_EQ(Shots(), before - 1);
}

// Builds a gate from one bool. `flag` is a function, not a reference, because the gate list is
// made before a scene exists; the singleton is looked up only when the gate is closed or opened.
// `closed` is the value that forbids shooting: true for busy flags, false for those that must be
// set before play can go on.
Gate Flag(const char* name, std::function<bool&()> flag, bool closed = true) {
    return {name, [flag, closed](LauncherTest&) { flag() = closed; },
            [flag, closed](LauncherTest&) { flag() = !closed; }};
}

INSTANTIATE_TEST_SUITE_P(
    Gates, LauncherGateTest,
    ::testing::Values(
        Gate{"RemovalAreaBusy",
             [](LauncherTest&) { eng::Node::Create("popping", BubbleSpawner::Instance->RemoveParent.get()); },
             [](LauncherTest& t) {
                 // Removed at once, so the area is already empty when the next release looks at
                 // it.
                 t.world().DestroyImmediate(BubbleSpawner::Instance->RemoveParent->Child(0));
             }},
        Flag("QueueMoving", []() -> bool& { return BubbleSpawner::Instance->isReadyMove; }),
        Flag(
            "ViewScrolling", []() -> bool& { return MapMoveSpawner::Instance->isMoveEnd; }, false),
        Flag(
            "NotStarted", []() -> bool& { return PassLevel::action->bGameStart; }, false),
        Flag("BoosterShowing", []() -> bool& { return GameUI::instance->bUseSkill; }),
        Flag("LauncherSliding", []() -> bool& { return BubbleSpawner::Instance->gameMove; }),
        Flag("BossChange", []() -> bool& { return RemoveController::Instance->bBoss3Change; }),
        Flag("PathSearch", []() -> bool& { return FindPath::bpath; }),
        Flag("ElfMove", []() -> bool& { return FindPath::bpath2; }),
        Flag("LevelWon", []() -> bool& { return PassLevel::action->bWin; }),
        Gate{"GuideForbids",
             [](LauncherTest&) {
                 // The guide object is made here, so `open` can rely on GameGuide::Instance.
                 eng::Node::Create("GameGuide")->AddComponent<GameGuide>()->isCanShoot = false;
             },
             [](LauncherTest&) { GameGuide::Instance->isCanShoot = true; }},
        Gate{"NoShotsLeft", [](LauncherTest&) { LevelManager::Instance().iBubbleCount = 0; },
             [](LauncherTest&) { LevelManager::Instance().iBubbleCount = 5; }},
        Gate{"Paused", [](LauncherTest& t) { t.world().time().SetTimeScale(0); },
             [](LauncherTest& t) { t.world().time().SetTimeScale(1); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The first window is still open beneath the guide panel when the second release fires, so the
// type of the top panel decides, not the number of open panels.
TEST_F(LauncherTest, AnOpenPanelStopsShootingExceptTheSmallGuidePanel) {
    Play(LevelSpec{.bubble = One(10, 5)});
    UsePlainPanels();
    ReadyBubble* rb = Load("A");
    UI::Instance().OpenPanel(UIPanelType::set1Panel);
    ASSERT_EQ(UI::Instance().GetPanelCount(), 1);
    Release(Toward(rb, 90));
    EXPECT_FALSE(rb->move);
    UI::Instance().OpenPanel(UIPanelType::GuideMinPanel);
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::GuideMinPanel);
    Release(Toward(rb, 90));
    EXPECT_TRUE(rb->move);
}

TEST_F(LauncherTest, AFinishedFlightLandsOnlyOnceTheWindowHasClosed) {
    Play(LevelSpec{.bubble = One(10, 5)});
    UsePlainPanels();
    ReadyBubble* rb = Load("A");
    Release(Toward(rb, 90));
    ASSERT_TRUE(rb->move);
    UI::Instance().OpenPanel(UIPanelType::set1Panel);
    RunSeconds(1);
    EXPECT_TRUE(rb->isMoveEnd) << "the flight itself goes on";
    EXPECT_TRUE(rb->enabled()) << "but it lands only when the window is gone";
    UI::Instance().ClosePanel(false);
    // The lone pair drops soon after: the shot is looked at in the frame it lands.
    const eng::Ref<ReadyBubble> shot(rb);
    // The reference turns null if the shot is destroyed, so it is tested before `enabled()`. The
    // next assertion then tells a real landing from a shot that vanished.
    ASSERT_TRUE(RunUntil([&] { return !shot || !shot->enabled(); }, 0.5));
    ASSERT_TRUE(shot);
    EXPECT_EQ(board().GetBubble(11, 4), ShotOf(shot.get()));
}

// The limit is on the y part of the aim, so 163 degrees is the mirror case of 17, and -30 covers a
// downward aim. The two releases near the top are 2 pixels either side of 95% of the screen
// height, both straight up, so only the height differs.
TEST_F(LauncherTest, FlatAimsAndTheTopOfTheScreenNeverFire) {
    Play(LevelSpec{.bubble = One(10, 5)});
    ReadyBubble* rb = Load("A");
    // sin 17 deg x 0.998 is below 0.3; sin 18 deg x 0.998 is above.
    for (float deg : {17.0f, 163.0f, -30.0f}) {
        Release(Toward(rb, deg));
        EXPECT_FALSE(rb->move) << deg;
    }
    const eng::Vec2 s = eng::Camera::main()->WorldToScreenPoint(rb->node()->position());
    const float top = 0.95f * eng::Screen::height();
    Release({s.x, top + 2});
    EXPECT_FALSE(rb->move) << "the top 5% of the screen";
    Release({s.x, top - 2});
    EXPECT_TRUE(rb->move);
}

TEST_F(LauncherTest, ALowAimAtEighteenDegreesFires) {
    Play(LevelSpec{.bubble = One(10, 5)});
    ReadyBubble* rb = Load("A");
    Release(Toward(rb, 18));
    EXPECT_TRUE(rb->move);
}

TEST_F(LauncherTest, TheShotFliesAtTwentyUnitsPerSecondAndSnapsIntoThePlannedCell) {
    // The target hangs from the top row, so that nothing falls after the shot.
    std::string column;
    for (int r = 0; r < 10; ++r) column += ". . . . . B\n";
    Play(LevelSpec{.bubble = column + ". . . . . A\n"});
    ReadyBubble* rb = Load("A");
    BubbleObj* shot = ShotOf(rb);
    const eng::Vec3 start = rb->node()->position();
    Release(Toward(rb, 90));
    ASSERT_TRUE(rb->move);
    const ShotPlan plan = rb->Plan();
    EXPECT_EQ(plan.touched, (Cell{10, 5}));
    eng::Node* marker = world().Find("movepos");
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->position().y, start.y, 0.5f);

    // 0.1 s after firing the shot is about 1.8 units up, at the flight depth.
    RunSeconds(0.1);
    EXPECT_TRUE(rb->enabled());
    // 20 x 0.09 x 0.998 is 1.796. The tolerance of 0.45 is about 0.02 s of flight, as the shot
    // moves in fixed steps and not continuously.
    EXPECT_NEAR(rb->node()->position().y - start.y, 20 * (0.1 - 0.01) * 0.998, 0.45);
    EXPECT_EQ(rb->node()->position().z, ReadyBubble::kFlightZ);

    // Landing has to keep three records in agreement: the parent layer, the grid entry, and the
    // row and column the bubble itself carries.
    ASSERT_TRUE(Land(rb, 1));
    EXPECT_EQ(shot->node()->parent(), board().BallParent.get());
    EXPECT_EQ(board().GetBubble(plan.cell.row, plan.cell.col), shot);
    EXPECT_EQ(shot->mBubbleData.row, plan.cell.row);
    EXPECT_EQ(shot->mBubbleData.col, plan.cell.col);
    // Straight up under the centre the ray comes from directly below: below left.
    EXPECT_EQ(plan.cell, (Cell{11, 4}));
    // The grid entry is there at landing, but the position is compared with the cell's anchor only
    // after the snap has had time to finish.
    RunSeconds(0.3);
    const eng::Vec2 anchor = CellPos(11, 4);
    EXPECT_NEAR(shot->node()->position().x, anchor.x, 1e-4);
    EXPECT_NEAR(shot->node()->position().y, anchor.y, 1e-4);
}

// No bubble stands in column 5, so the ray touches nothing and _row stays at -1, one above the top
// row. The shot still gets a cell, the top one nearest its x of 0.
TEST_F(LauncherTest, AShotToTheTopRowStopsAboveIt) {
    Play(LevelSpec{.bubble = One(0, 0)});
    ReadyBubble* rb = Load("A");
    Release(Toward(rb, 90));
    ASSERT_TRUE(Land(rb, 2));
    EXPECT_EQ(rb->_row, -1);
    EXPECT_EQ(board().GetBubble(0, 5), ShotOf(rb));
}

// With n shots at the start, the count reads n, n, n - 1 after the three ice shots and n - 2 after
// the mixed one. `shots` keeps the starting value throughout.
TEST_F(LauncherTest, IceBoosterShotsAreFreeUntilTheThird) {
    Play(LevelSpec{.bubble = One(10, 5)});
    const int shots = Shots();
    for (int count : {1, 2, 3}) {
        ReadyBubble* rb = Load("A");
        ShotOf(rb)->ChangeTo("N", false);
        ASSERT_TRUE(ShotOf(rb)->skillbing);
        board().skillBingCount = count;
        Release(Toward(rb, 90));
        ASSERT_TRUE(rb->move) << count;
        EXPECT_EQ(Shots(), count < 3 ? shots : shots - 1) << "ice shot number " << count;
        ASSERT_TRUE(Land(rb, 2));
    }
    // Ice with two more elements is an ordinary paid shot, fired once the three have gone off.
    ASSERT_TRUE(RunUntil([&] { return board().RemoveParent->ChildCount() == 0; }, 5));
    ReadyBubble* rb = Load("A");
    BubbleObj* s = ShotOf(rb);
    // The count of 1 would make a pure ice shot free, so the charge here comes from the other two
    // elements.
    s->skillbing = s->skillhuo = s->skillmu = true;
    board().skillBingCount = 1;
    Release(Toward(rb, 90));
    EXPECT_EQ(Shots(), shots - 2);
}

// The base of 250 is multiplied by 1 below combo 5, by 1.5 from 5 to 9 and by 2 from 10 on, with
// no further rise at 30. Asking for contacts does not use up the bubble, so the same one can be
// scored again. The last point, 0.64 away, is the centre of the next column.
TEST_F(LauncherTest, MagicArrowScoresEachPiercedBubbleByTheCombo) {
    Play(LevelSpec{.bubble = One(10, 5)});
    ReadyBubble* rb = Load(KeyWith(14));
    const eng::Vec2 at = CellPos(10, 5);
    for (auto [combo, score] :
         {std::pair{0, 250}, {4, 250}, {5, 375}, {7, 375}, {9, 375}, {10, 500}, {30, 500}}) {
        board().Combo = combo;
        const auto hits = rb->Contacts(board(), at + eng::Vec2{0.3f, 0});
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].score, score) << "combo " << combo;
        EXPECT_FALSE(hits[0].bskill);
    }
    EXPECT_TRUE(rb->Contacts(board(), at + eng::Vec2{0.64f, 0}).empty()) << "0.64 away is out of reach";
}

// bjljian is static and is set by hand because nothing is fired here. The first boss contact
// spends it, so the second call at the same point still reports the boss but without the skill.
TEST_F(LauncherTest, MagicArrowHitsTheFirstBossCellOfAFlightWithItsSkill) {
    Play(LevelSpec{.bubble = One(10, 5, "HBoss")});
    ReadyBubble* rb = Load(KeyWith(14));
    ReadyBubble::bjljian = true;
    const eng::Vec2 at = CellPos(10, 5);
    auto first = rb->Contacts(board(), at);
    auto second = rb->Contacts(board(), at);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].bskill);
    EXPECT_EQ(first[0].score, 0);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].bskill);
}

// The lowest bubble is in row 20, so the arrow stops at row 9, eleven rows up. Rows 10 to 20 must
// be empty afterwards; row 2 must be both present and unmarked, since a bubble marked for removal
// could still be in the grid. The closing loop looks through the whole grid for the arrow.
TEST_F(LauncherTest, MagicArrowPiercesAlongItsFlightAndNeverEntersTheGrid) {
    std::string column;
    for (int r = 0; r <= 20; ++r) column += ". . . . . A\n";
    Play(LevelSpec{.bubble = column});
    ReadyBubble* rb = Load(KeyWith(14));
    BubbleObj* arrow = ShotOf(rb);
    Release(Toward(rb, 90));
    ASSERT_TRUE(rb->move);
    EXPECT_EQ(rb->mrow, 20);
    EXPECT_EQ(rb->_row, 20 - 11);
    ASSERT_TRUE(Land(rb, 3));
    for (int r = 10; r <= 20; ++r)
        EXPECT_EQ(board().GetBubble(r, 5), nullptr) << "row " << r << " was pierced";
    ASSERT_NE(board().GetBubble(2, 5), nullptr);
    EXPECT_FALSE(board().GetBubble(2, 5)->isRemoveByJian) << "above where the arrow stopped";
    for (int r = 0; r < BubbleSpawner::rows; ++r)
        for (int c = 0; c < BubbleSpawner::cols; ++c) EXPECT_NE(board().GetBubble(r, c), arrow);
}

// The midpoint is 0.32 from both centres, so distance cannot explain why only the touch-pop bubble
// is reported.
TEST_F(LauncherTest, PlainShotsPopOnlyTouchPopBubblesOnTheirWay) {
    const std::string pop = KeyWith(3);
    Play(LevelSpec{.bubble = Empty(10) + ". . . . . A " + pop + "\n"});
    ReadyBubble* rb = Load("A");
    const auto hits = rb->Contacts(board(), (CellPos(10, 5) + CellPos(10, 6)) * 0.5f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].bubble, board().GetBubble(10, 6));
}

TEST_F(LauncherTest, MagicElfTakesTheColourOfTheBubbleItTouches) {
    Play(LevelSpec{.bubble = One(10, 5, "B")});
    // Level colours are rotated when the board is built: compare with the key the board has.
    // The elf clears that colour, so the key is read before the shot.
    const std::string key = board().GetBubble(10, 5)->mBubbleData.key;
    ReadyBubble* rb = Load(KeyWith(15));
    Release(Toward(rb, 90));
    ASSERT_TRUE(Land(rb, 2));
    EXPECT_EQ(rb->ElfKey(), key);
}

// The stone has no colour to give, so the search moves to the cells around the landing cell. The
// cell is asserted first, so that a wrong landing is not taken for a wrong colour choice.
TEST_F(LauncherTest, MagicElfOnANonColourBubbleTakesANeighbourOfItsCell) {
    // It touches the stone at (10, 5) from below and lands below left, at (11, 4), next to C.
    const std::string stone = KeyWith(-1, 8);
    Play(LevelSpec{.bubble = Empty(10) + ". . . . . " + stone + "\n . . . C\n"});
    const std::string key = board().GetBubble(11, 3)->mBubbleData.key;
    ReadyBubble* rb = Load(KeyWith(15));
    Release(Toward(rb, 90));
    ASSERT_TRUE(Land(rb, 2));
    ASSERT_EQ(rb->Plan().cell, (Cell{11, 4}));
    EXPECT_EQ(rb->ElfKey(), key);
}

// The elf lands at (0, 5) with no bubble touched and no neighbours, so the search widens to the
// whole board. D and E are both five columns away, 3.2 units, and D comes first. _row is 0 here,
// while the plain shot to the top row above ends with -1.
TEST_F(LauncherTest, MagicElfInTheTopRowTakesTheNearestBubble) {
    Play(LevelSpec{.bubble = "D . . . . . . . . . E\n"});
    const std::string key = board().GetBubble(0, 0)->mBubbleData.key;
    ReadyBubble* rb = Load(KeyWith(15));
    Release(Toward(rb, 90));
    ASSERT_TRUE(Land(rb, 2));
    EXPECT_EQ(rb->_row, 0);
    EXPECT_EQ(rb->ElfKey(), key) << "equal distances keep the earlier bubble";
}

}  // namespace
}  // namespace hexpop::test
