/*
 * Checks that a real start of the game wires the board to the rest of it. The hooks are emptied,
 * the game goes from its boot into level one, and every listed entry must then be set. After that
 * a press and a release fire one shot, and the text on the HUD is compared with the number of
 * shots left, which shows the entries working and not merely present.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Text.h"
#include "game/board/BoardHooks.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

using T = eng::InputEvent::Type;

// The board reaches the HUD and the level flow only through BoardHooks: the game itself, from its
// boot through the map into a level, installs every entry, and a shot reaches the HUD through them.
class BoardHooksScenario : public GameFromBoot {};

TEST_F(BoardHooksScenario, TheBootIntoALevelInstallsEveryEntryAndAShotReachesTheHud) {
    // Emptied first, so that entries left by an earlier test in the same process cannot pass for
    // ones this boot installed.
    BoardHooks::Reset();
    PlayLevelOne();
    const BoardHooks& h = BoardHooks::Get();
    // The bool conversion only asks whether an entry is set; none is called here. A new hook needs
    // its own row, as the table is written by hand.
    const std::pair<const char*, bool> entries[] = {
        {"ShowBubbleCountText", bool(h.ShowBubbleCountText)},
        {"showWindow", bool(h.showWindow)},
        {"ShowGameText", bool(h.ShowGameText)},
        {"BubbleCombo", bool(h.BubbleCombo)},
        {"ShowScore", bool(h.ShowScore)},
        {"ShowBoardBonus", bool(h.ShowBoardBonus)},
        {"ShowFlyBg", bool(h.ShowFlyBg)},
        {"CutHp", bool(h.CutHp)},
        {"SetGangType", bool(h.SetGangType)},
        {"gameIsWin", bool(h.gameIsWin)},
        {"CheckOpenUI", bool(h.CheckOpenUI)},
        {"bUseSkill", bool(h.bUseSkill)},
        {"HasLevelFlow", bool(h.HasLevelFlow)},
        {"bGameStart", bool(h.bGameStart)},
        {"bWin", bool(h.bWin)},
        {"SetWin", bool(h.SetWin)},
        {"GoalMet", bool(h.GoalMet)},
        {"ElvesInFlight", bool(h.ElvesInFlight)},
        {"ShotChangesShowing", bool(h.ShotChangesShowing)},
        {"GirlAni_lively1", bool(h.GirlAni_lively1)},
        {"GirlAni_happy2", bool(h.GirlAni_happy2)},
        {"GirlAni_fault", bool(h.GirlAni_fault)},
        {"ChangeBubble", bool(h.ChangeBubble)},
        {"playTianChong", bool(h.playTianChong)},
        {"SaveKillBubble", bool(h.SaveKillBubble)},
        {"CreateFlyBubbleObj", bool(h.CreateFlyBubbleObj)},
        {"FlyOver", bool(h.FlyOver)},
        {"CreateFlyBubbleObj2", bool(h.CreateFlyBubbleObj2)},
        {"AddBushu", bool(h.AddBushu)},
        {"UseBushu", bool(h.UseBushu)},
        {"BubbleReady", bool(h.BubbleReady)},
        {"BubbleFire", bool(h.BubbleFire)},
        {"CancelFireBubble", bool(h.CancelFireBubble)},
        {"PanelBlocksShooting", bool(h.PanelBlocksShooting)},
        {"OpenBuyGangUI", bool(h.OpenBuyGangUI)},
        {"GuideHoldsShot", bool(h.GuideHoldsShot)},
        {"GuideChangeBubble", bool(h.GuideChangeBubble)},
        {"GuideOpenSkillUI", bool(h.GuideOpenSkillUI)},
        {"GuideSkillOk", bool(h.GuideSkillOk)},
        {"GuideUseSkill", bool(h.GuideUseSkill)},
        {"GuideShootBubble", bool(h.GuideShootBubble)},
        {"AimPointer", bool(h.AimPointer)},
        {"AimHeld", bool(h.AimHeld)},
        {"AimReleased", bool(h.AimReleased)},
    };
    // EXPECT lets the loop go on after a failure, so one run names all the entries that are not
    // set.
    for (const auto& [name, installed] : entries) EXPECT_TRUE(installed) << name << " is not installed";
    EXPECT_TRUE(h.HasLevelFlow() && h.bGameStart()) << "the entries answer for the running level";

    // A shot straight up: the launcher fires (the aim and the level flow's gates read through the
    // entries) and the HUD's counter shows the shot spent.
    const int shots = ShotsLeft();
    const eng::Vec2 up = eng::Canvas::CanvasToScreen({0, 0});
    world_->Step({{T::PointerDown, up.x, up.y}});
    // The release goes in a step of its own, so the game has a step with the pointer down before
    // it comes up.
    world_->Step({{T::PointerUp, up.x, up.y}});
    ASSERT_TRUE(RunUntil([&] { return ShotsLeft() < shots; }, 1)) << "the shot was not fired";
    // Waits until the spawner is ready again, so the HUD is read after the shot has played out and
    // not in the middle of it.
    ASSERT_TRUE(RunUntil([&] { return BubbleSpawner::IsWait && !BubbleSpawner::Instance->isReadyMove; }, 10));
    eng::Text* count = GameUI::instance->BubbleCountText.get();
    ASSERT_NE(count, nullptr);
    // Compared with a fresh count, not with shots - 1, so the check holds whatever the landing did
    // to the count.
    EXPECT_EQ(count->text(), std::to_string(ShotsLeft()));
}

}  // namespace
}  // namespace hexpop::test
