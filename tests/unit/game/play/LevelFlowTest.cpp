/*
 * Drives a level from its shots to its result: the low-shots warning, shot-changing bubbles,
 * rescued elves, the lose check, the win bonus and the chain of challenge levels. Tests play a
 * small level with a chosen number of shots and goal, then call PassLevel, LevelManager or the
 * spawner directly instead of aiming real shots. Many results are deferred, so time is run forward
 * between the action and the check, and the order of elf landings, settle checks and banners
 * decides the outcome. The level's shot count and goal are the state these parts share.
 */
#include <gtest/gtest.h>

#include "game/core/InitGame.h"
#include "game/profile/UserManager.h"
#include "game/ui/UI.h"
#include "unit/game/play/PlayHarness.h"

namespace hexpop::test {
namespace {

class LevelFlow : public PlayHarness {
protected:
    // Shots are spent as the launcher spends them.
    void Spend(int n) {
        for (int i = 0; i < n; ++i) Level().CutBubble();
    }
    bool TipShown() { return Hud().TipBubbleObj->activeSelf(); }
    bool BuyButton() { return static_cast<bool>(Hud()._BuyBubbleBtnObj); }
    // A settle check as the removal of a landed shot starts it.
    void StartSettleCheck() {
        BubbleSpawner& b = *BubbleSpawner::Instance;
        b.isCheckMove = true;
        b.StartCheckMove();
    }
    eng::Node* Window(const char* name) {
        eng::Node* keeper = Hud().windowsKeeper.get();
        return keeper ? keeper->FindChild(name) : nullptr;
    }
    // Runs until the rescued elves have arrived.
    void LandElves() {
        // Waits for the flights to end, because a rescue counts towards the goal on arrival and
        // not when the elf sets off.
        EXPECT_TRUE(RunUntil([this] { return Flow().ElvesInFlight() == 0; }, 5)) << "an elf never arrived";
    }
};

// From 12 shots the first spend gives 11 and no tip, the second gives 10 and shows it. Setting the
// count back to 11 and spending again reaches 10 a second time, which must stay silent because
// isNew is already false.
TEST_F(LevelFlow, TheTenShotsWarningComesOnceAndOnlyOnTheExactCount) {
    Play(SmallLevel(12));
    Spend(1);
    EXPECT_FALSE(TipShown());
    Spend(1);
    EXPECT_EQ(Level().iBubbleCount, 10);
    EXPECT_TRUE(TipShown());
    EXPECT_TRUE(BuyButton());
    EXPECT_FALSE(Level().isNew);
    // Long enough for the 2.5 seconds on show and the slide out that follows.
    RunSeconds(3.2);
    EXPECT_FALSE(TipShown()) << "the tip slides out after 2.5 s";
    Level().iBubbleCount = 11;
    Spend(1);
    EXPECT_FALSE(TipShown()) << "once per load";
}

TEST_F(LevelFlow, AMinusShotsBubbleThatSkipsTenGivesNoWarning) {
    Play(SmallLevel(11));
    // The bubble takes three shots at once, from 11 to 8, so the count never equals 10. Three more
    // spends leave 5, where the sweat appears without any earlier warning.
    Flow().UseBushu(AnyBubble());
    EXPECT_EQ(Level().iBubbleCount, 8);
    Spend(3);
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(BuyButton());
    EXPECT_TRUE(Flow().HasSweat()) << "5 shots left";
}

// A change of three shots up or down, the count it must leave, and whether the buy button survives
// it.
struct ShotChangeCase {
    const char* name;
    bool plus;
    int before, after;
    bool buttonKept;
};
class ShotChanges : public LevelFlow, public ::testing::WithParamInterface<ShotChangeCase> {};

TEST_P(ShotChanges, ChangeAtOnceAndShowForSixTenths) {
    const ShotChangeCase c = GetParam();
    Play(SmallLevel(c.before + 1));
    // The button is created with the count one higher, then the count is written directly to the
    // case's start value. No shot is spent, so the change under test is the only one the flow
    // sees.
    Level().iBubbleCount = c.before + 1;
    Level().isNew = true;
    Hud().CreateNowBuyBubble();
    Level().iBubbleCount = c.before;
    if (c.plus)
        Flow().AddBushu(AnyBubble());
    else
        Flow().UseBushu(AnyBubble());
    EXPECT_EQ(Level().iBubbleCount, c.after);
    EXPECT_EQ(BuyButton(), c.buttonKept);
    EXPECT_EQ(Flow().AddAndCutObj->ChildCount(), 1u);
    // The two waits lie on either side of the 0.6 seconds, with checks at 0.5 and 0.7.
    RunSeconds(0.5);
    EXPECT_EQ(Flow().AddAndCutObj->ChildCount(), 1u) << "still on show";
    RunSeconds(0.2);
    EXPECT_EQ(Flow().AddAndCutObj->ChildCount(), 0u);
    EXPECT_EQ(TextOf(Hud().BubbleCountText), std::to_string(c.after));
}

// Nine plus three is 12, above ten, so the button goes. Seven plus three is exactly 10 and keeps
// it, which fixes the boundary. Two minus three stops at 0 instead of going negative.
INSTANTIATE_TEST_SUITE_P(Bubbles, ShotChanges,
                         ::testing::Values(ShotChangeCase{"PlusAboveTenRemovesTheButton", true, 9, 12, false},
                                           ShotChangeCase{"PlusToTenKeepsTheButton", true, 7, 10, true},
                                           ShotChangeCase{"MinusClampsAtZero", false, 2, 0, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(LevelFlow, TheLoseWindowWaitsForTheMinusShotsPresentation) {
    Play(SmallLevel(3));
    Level().iBubbleCount = 2;
    // The settle check is already running when the bubble takes the last two shots, so the lose
    // must hold back for the presentation instead of opening as soon as the count is 0.
    StartSettleCheck();
    Flow().UseBushu(AnyBubble());
    RunSeconds(0.4);
    EXPECT_FALSE(Hud().LoseShown());
    RunSeconds(0.6);
    EXPECT_TRUE(Hud().LoseShown());
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::NowBuyBubbleUI)
        << "the out-of-shots offer first";
}

TEST_F(LevelFlow, ALastShotThatRescuesTheLastElfWinsInsteadOfLosing) {
    Play(SmallLevel(3, 1));
    Level().iBubbleCount = 1;
    // The last shot is spent before the elf lands, so for a while the level has no shots and an
    // unmet goal. The lose check must not decide in that gap.
    Spend(1);
    Flow().CreateFlyBubbleObj(BubbleWithKey("AJ"), 100);
    StartSettleCheck();
    RunSeconds(0.3);
    EXPECT_FALSE(Hud().LoseShown()) << "the elf is still flying";
    LandElves();
    EXPECT_TRUE(Flow().GoalMet());
    // Goes on past the landing to show that the held-back lose is dropped, not merely late.
    RunSeconds(0.5);
    EXPECT_FALSE(Hud().LoseShown());
}

TEST_F(LevelFlow, ALoseDeferredForAnElfOpensWhenTheElfDoesNotCompleteTheGoal) {
    // A goal of two with one rescue: the landing leaves 1/2, so the lose that waited for the elf
    // has to open now.
    Play(SmallLevel(3, 2));
    Level().iBubbleCount = 1;
    Spend(1);
    Flow().CreateFlyBubbleObj(BubbleWithKey("AJ"), 101);
    StartSettleCheck();
    RunSeconds(0.3);
    EXPECT_FALSE(Hud().LoseShown());
    LandElves();
    RunSeconds(0.1);
    EXPECT_EQ(TextOf(Flow().mubiaoCountText.get()), "1/2");
    EXPECT_TRUE(Hud().LoseShown());
}

TEST_F(LevelFlow, AGoalOfZeroCompletesWithTheFirstRescue) {
    Play(SmallLevel(20, 0));
    // Even with a target of zero there is one goal piece, so the level is not won at the start and
    // needs one rescue to finish.
    EXPECT_EQ(Hud().GoalPieceCount(), 1);
    Flow().CreateFlyBubbleObj(BubbleWithKey("AJ"), 100);
    LandElves();
    EXPECT_TRUE(Flow().GoalMet());
    EXPECT_EQ(TextOf(Flow().mubiaoCountText.get()), "0/0");
}

TEST_F(LevelFlow, GoalTextAndIconFollowTheTargetAndKind) {
    LevelSpec s = SmallLevel(20, 9);
    // The kinds and icon names run crosswise: type 0 shows kGoalIcon2 and type 1 shows kGoalIcon1.
    s.levelType = 0;
    Play(s);
    const float shortX = Flow().mubiaoCountText->localPosition().x;
    EXPECT_EQ(TextOf(Flow().mubiaoCountText.get()), "0/9");
    EXPECT_EQ(Flow().mibiaoIconObj->GetComponent<eng::Image>()->sprite()->path(), PassLevel::kGoalIcon2);
    // Going from 9 to 10 adds a digit to the target, and the text moves by kShortGoalShift.
    // InitMubiao must work out both the position and the icon again from the level's current
    // values.
    Level().iLevelCount = 10;
    Level().iLevelType = 1;
    Flow().InitMubiao();
    EXPECT_FLOAT_EQ(Flow().mubiaoCountText->localPosition().x, shortX + PassLevel::kShortGoalShift);
    EXPECT_EQ(Flow().mibiaoIconObj->GetComponent<eng::Image>()->sprite()->path(), PassLevel::kGoalIcon1);
    EXPECT_EQ(Hud().GoalPieceCount(), 10);
}

// Follows the win in order: the complete banner, the clearing of the board, the fireworks, then
// the win panel. Each wait ends at one stage, and the checks after it show that the next has not
// come too early.
TEST_F(LevelFlow, AWonLevelClearsTheBoardFiresTheLeftoverShotsAndAsksForTheResult) {
    BubbleSpawner& board = Play(SmallLevel(4, 1));
    const int before = Hud().iSkillCountText;
    Flow().CreateFlyBubbleObj(BubbleWithKey("AJ"), 100);
    LandElves();
    ASSERT_TRUE(Flow().GoalMet());
    EXPECT_EQ(Hud().GoalPieceCount(), 1) << "the win bonus holds the result back";
    EXPECT_TRUE(Hud()._fx_combleObj) << "the goal starts the combo glow";
    RunSeconds(1.0);
    EXPECT_FALSE(board.bWinFallStarted) << "the complete banner stays 1.3 s";
    ASSERT_TRUE(RunUntil([&] { return Hud().gameIsWin; }, 2));
    EXPECT_EQ(board.BallParent->ChildCount(), 0u) << "the bonus clears the board";
    EXPECT_FALSE(UI::Instance().IsPanelOpen(UIPanelType::WinPanel))
        << "the win panel waits for the fireworks";
    ASSERT_TRUE(RunUntil([&] { return board.bFireworksDone; }, 10));
    // The number of leftover shots is kept in iBubbleCountOver while iBubbleCount runs down to 0
    // as they are fired.
    EXPECT_EQ(Level().iBubbleCountOver, 4);
    EXPECT_EQ(Level().iBubbleCount, 0);
    // Every bubble left on the board scored 100.
    EXPECT_GE(Hud().iSkillCountText - before, 100 * 30);
    EXPECT_FALSE(Hud().LoseShown());
    EXPECT_TRUE(RunUntil([] { return UI::Instance().IsPanelOpen(UIPanelType::WinPanel); }, 2));
    EXPECT_TRUE(InitGame::WinRecorded());
    EXPECT_EQ(UserManager::Instance().GetLevelStar(kFixtureLevel), Level().iNowStar);
}

TEST_F(LevelFlow, ARepeatedGoalStartsNoSecondBonus) {
    BubbleSpawner& board = Play(SmallLevel(3, 1));
    Flow().FlyOver();
    // The second call comes while the first win is still under way. A second bonus would show up
    // as another goal piece or, later, as a second panel.
    Flow().FlyOver();
    EXPECT_EQ(Hud().GoalPieceCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return board.bFireworksDone; }, 10));
    // Asks for the clearing again after the fireworks are done. The recorded leftover shots must
    // stay at 3 and no further result may be queued.
    board.WinFallBubble();
    RunSeconds(1);
    EXPECT_EQ(Level().iBubbleCountOver, 3);
    EXPECT_EQ(Level().iBubbleCount, 0);
    ASSERT_TRUE(RunUntil([] { return UI::Instance().IsPanelOpen(UIPanelType::WinPanel); }, 2));
    EXPECT_EQ(UI::Instance().GetPanelCount(), 1) << "one result screen";
}

TEST_F(LevelFlow, PauseIsRefusedDuringTheStartBannerAndAfterTheWin) {
    Build(SmallLevel());
    // A moment into the start banner. A refused pause shows as bRstart staying false, both here
    // and after the win.
    RunSeconds(0.05);
    Hud().showWindow("PauseWindow");
    EXPECT_FALSE(Level().bRstart);
    ASSERT_TRUE(RunUntil([this] { return Flow().bGameStart; }, 10));
    Hud().gameIsWin = true;
    Hud().showWindow("PauseWindow");
    EXPECT_FALSE(Level().bRstart);
    EXPECT_TRUE(Flow().bGameStart);
}

TEST_F(LevelFlow, CountersOfAWonAttemptAddToTheStoredTotals) {
    Play(SmallLevel());
    DataManager& dm = DataManager::Instance();
    dm.SaveUserDate("DB_iKillBubbleCount", 5);
    // Seven kills on top of the stored 5 make 12 in the profile, whereas the task counter starts
    // from nothing and shows 7. Nothing is read back until SaveUserTask has run.
    for (int i = 0; i < 7; ++i) Flow().SaveKillBubble();
    Flow().SaveDownGang();
    Flow().SaveUserTask();
    EXPECT_EQ(dm.GetUserDataI("DB_iKillBubbleCount"), 12);
    EXPECT_EQ(dm.GetUserDataI("DB_iDownGangCount"), 1);
    EXPECT_EQ(UserManager::Instance().GetTaskCount("KillBubble"), 7);
    EXPECT_EQ(UserManager::Instance().GetTaskCount1("jingling"), Flow().iMubiaoSum);
}

TEST_F(LevelFlow, ChallengeLevelsChainWithTheirShotsAndScore) {
    LevelManager& lm = Level();
    lm.dareLevels = {1, 2, 3, 4};
    lm.dareIndex = 0;
    // The index passed here is the challenge level's own number. The win moves dareIndex from 0 to
    // 1 and the selected level from 10001 to 10002.
    BubbleSpawner& board = Play(SmallLevel(6, 1), 10001);
    Hud().AddScore(777);
    Flow().FlyOver();
    ASSERT_TRUE(RunUntil([&] { return lm.dareIndex == 1; }, 5));
    EXPECT_FALSE(Hud().gameIsWin) << "challenge levels have no result window";
    // The six shots are carried into the next challenge level instead of being fired off, so the
    // same number must appear in iDareBushu.
    EXPECT_EQ(board.iOverShootBubbleCount, 6) << "and no fireworks";
    EXPECT_EQ(DataManager::Instance().iDareBushu, 6);
    EXPECT_EQ(DataManager::Instance().iDareScore, lm.iNowScore);
    EXPECT_EQ(lm.iNowSelectLevelIndex, 10002);
}

TEST_F(LevelFlow, MoodsFollowThePlay) {
    Play(SmallLevel());
    Flow().BubbleReady();
    EXPECT_EQ(Flow().sMood, "ready");
    Flow().BubbleFire();
    EXPECT_EQ(Flow().sMood, "fire");
    Flow().GirlAni_fault(true);
    EXPECT_EQ(Flow().sMood, "fire_to_start");
    // Passing true clears the run of faults, and each false adds one, so the two calls below bring
    // it to 2.
    EXPECT_EQ(Flow().iFaultCombo, 0);
    Flow().GirlAni_fault(false);
    Flow().GirlAni_fault(false);
    EXPECT_EQ(Flow().iFaultCombo, 2);
    // A rescue in the same shot takes precedence, so the milder happy2 must not replace its mood.
    Flow().CreateFlyBubbleObj(BubbleWithKey("AJ"), 100);
    Flow().GirlAni_happy2(false);
    EXPECT_NE(Flow().sMood, "happy2") << "an elf was rescued by this shot";
}

TEST_F(LevelFlow, TheFirstIdleMoodComesTwentyFiveSecondsAfterTheStart) {
    Build(SmallLevel());
    // The checks at 24.5 and 25.5 seconds bracket the 25-second delay.
    RunSeconds(24.5);
    EXPECT_NE(Flow().sMood, "to_static");
    RunSeconds(1.0);
    EXPECT_EQ(Flow().sMood, "to_static");
}

}  // namespace
}  // namespace hexpop::test
