/*
 * Sends key events into a game started from its boot and checks where the aim goes, whether a shot
 * leaves and where it lands. A key helper steps the world with one event, KeyboardAim turns it
 * into an angle, and Fire waits for the shot count to drop before it reads the launcher's plan.
 * Comparing plans lets a shot by keys be held against one by pointer. KeyboardAim and the launcher
 * exist only while a level runs, so each test starts one before it uses them.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/bubbles/BubbleObj.h"
#include "game/play/KeyboardAim.h"
#include "game/play/LevelRecorder.h"
#include "game/play/PauseWindow.h"
#include "game/shooting/DrawLine.h"
#include "game/shooting/ReadyBubble.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

using T = eng::InputEvent::Type;

// The desktop's keys in the headless game from its boot: they aim, shoot, swap, use the boosters
// and pause through the same gates as the pointer.
class KeyboardScenario : public GameFromBoot {
protected:
    // One call steps the world once, so Press spans two frames, and a key counts as held for
    // whatever time passes between Down and Up.
    void Down(eng::Key k) { world_->Step({{T::KeyDown, 0, 0, k}}); }
    void Up(eng::Key k) { world_->Step({{T::KeyUp, 0, 0, k}}); }
    void Press(eng::Key k) {
        Down(k);
        Up(k);
    }
    KeyboardAim& Aim() { return *KeyboardAim::instance; }
    BubbleObj* Front() { return BubbleSpawner::Instance->ready_1.get(); }
    // Fires with `shoot` (a key or a pointer release at `at`) and returns where the shot lands.
    ShotPlan Fire(const std::function<void()>& shoot) {
        // The launcher is looked up before the shot because Front() may name another bubble
        // afterwards. If it has gone by the time the shot is out, an empty plan is returned.
        eng::Ref<ReadyBubble> launcher(Front()->node()->GetComponent<ReadyBubble>());
        const int shots = ShotsLeft();
        shoot();
        EXPECT_TRUE(RunUntil([&] { return ShotsLeft() < shots; }, 1)) << "the shot was not fired";
        return launcher ? launcher->Plan() : ShotPlan{};
    }
};

TEST_F(KeyboardScenario, AShotByKeysLandsWhereTheSameAimByThePointerLands) {
    // The seed is set again before the restart further down, so both attempts are dealt alike and
    // their landing cells can be compared.
    LevelRecorder::NextLevelSeed = 11;
    PlayLevelOne();
    for (int i = 0; i < 4; ++i) Press(eng::Key::Right);
    // Shift stays down across the Left press, which makes it a fine step: four full steps right
    // less one fine step left.
    Down(eng::Key::LeftShift);
    Press(eng::Key::Left);
    Up(eng::Key::LeftShift);
    ASSERT_TRUE(Aim().active());
    EXPECT_NEAR(Aim().degrees(), 4 * KeyboardAim::kStepDegrees - KeyboardAim::kFineStepDegrees, 1e-4);
    Seconds(0.3);
    EXPECT_TRUE(world_->Find("BubbleSpawner/LineParent")->GetComponent<DrawLine>()->isReadyAnim)
        << "the guide line shows the keyboard's aim";
    // Read before the shot, while the keys' aim still stands; the pointer later presses and
    // releases at this very point.
    const eng::Vec2 at = Aim().AimPoint();
    const ShotPlan byKeys = Fire([&] { Press(eng::Key::Space); });
    ASSERT_TRUE(byKeys.hasCell);

    // The same attempt again, aimed by the pointer at the point the keys stood for.
    LevelRecorder::NextLevelSeed = 11;
    Key(eng::Key::Escape);
    ASSERT_NE(PauseWindow::instance, nullptr);
    Tap("Canvas/windowsKeeper/PauseCanvas/popup/btnRestart");
    WaitForShooting();
    const ShotPlan byPointer = Fire([&] {
        world_->Step({{T::PointerDown, at.x, at.y}});
        world_->Step({{T::PointerUp, at.x, at.y}});
    });
    EXPECT_EQ(byPointer.cell.row, byKeys.cell.row);
    EXPECT_EQ(byPointer.cell.col, byKeys.cell.col);
    EXPECT_EQ(byPointer.steps, byKeys.steps) << "the same path";
}

TEST_F(KeyboardScenario, AHeldKeySweepsToTheSteepestAimThatStillFires) {
    PlayLevelOne();
    Down(eng::Key::Left);
    Seconds(0.2);
    EXPECT_NEAR(Aim().degrees(), -KeyboardAim::kStepDegrees, 1e-4)
        << "no sweep before the key is held a moment";
    // Long enough for the sweep to reach its end. The angle is then compared with the limit
    // itself, so overshooting it would fail as well.
    Seconds(3);
    Up(eng::Key::Left);
    EXPECT_FLOAT_EQ(Aim().degrees(), -KeyboardAim::kMaxDegrees);
    const ShotPlan plan = Fire([&] { Press(eng::Key::Up); });
    EXPECT_TRUE(plan.hasCell) << "the flattest keyboard aim still fires (off the wall)";
}

TEST_F(KeyboardScenario, ThePointerTakesTheAimBack) {
    PlayLevelOne();
    Press(eng::Key::Right);
    ASSERT_TRUE(Aim().active());
    // Moving the pointer is enough, with no press needed. The position also becomes the aim for
    // the shot key that follows.
    world_->Step({{T::PointerMove, 200, 900}});
    EXPECT_FALSE(Aim().active());
    // A shot key then fires where the pointer aims: left of the launcher.
    const ShotPlan byKey = Fire([&] { Press(eng::Key::Space); });
    EXPECT_FALSE(Aim().active());
    ASSERT_TRUE(byKey.hasCell);
    EXPECT_LT(byKey.q.x, 0);
}

TEST_F(KeyboardScenario, TabSwapsAndTheNumberKeysUseTheBoostersOnlyWhereATapWouldReach) {
    BootToMap();
    // The booster is unlocked and given a single use before the level is entered, so spending it
    // by mistake would show in the count.
    DataManager::Instance().SaveUserDate("DB_SkillOpen_4", 1);
    DataManager::Instance().SaveUserDate("DB_Skill_Count_4", 1);
    Tap(LevelButton(1));
    Tap("Canvas/Play/bg/btnPlay");
    WaitForShooting();
    const std::string front = Front()->mBubbleData.key;
    const std::string next = BubbleSpawner::Instance->ready_2->mBubbleData.key;
    // A swap can be seen only if the two waiting bubbles differ, so this must hold for the checks
    // below to mean anything.
    ASSERT_NE(front, next) << "the level's seed deals two colours apart";

    Press(eng::Key::P);
    ASSERT_NE(PauseWindow::instance, nullptr);
    // Swap, booster and shot are all tried while the window is open; the front bubble's key and
    // the stored count must both come through unchanged.
    Press(eng::Key::Tab);
    Press(eng::Key::Num1);
    Press(eng::Key::Space);
    Seconds(0.5);
    EXPECT_EQ(Front()->mBubbleData.key, front) << "no swap under the pause window";
    Press(eng::Key::P);
    Seconds(0.5);
    ASSERT_EQ(PauseWindow::instance, nullptr);
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_Skill_Count_4"), 1) << "nor a booster";

    Press(eng::Key::Tab);
    Seconds(0.5);
    EXPECT_EQ(Front()->mBubbleData.key, next);
    Press(eng::Key::Num1);
    Seconds(0.5);
    EXPECT_EQ(Front()->mBubbleData.key, "BB") << "key 1 is the first booster button: the bomb";
}

}  // namespace
}  // namespace hexpop::test
