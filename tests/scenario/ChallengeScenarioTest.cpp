// The challenge mode played headless from the game's own boot in the global edition: the map's
// button, the start window, a chain of four levels won by the level bot with its shots and score
// carried along, the won window and its reward paid once, a second (paid) chain from it, and the
// day's count kept across a restart of the game.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Canvas.h"
#include "engine/core/Rng.h"
#include "engine/core/Text.h"
#include "engine/null/NullPlatform.h"
#include "game/GameRuntime.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/DareChain.h"
#include "game/features/DareUI.h"
#include "game/features/DareWinUI.h"
#include "game/features/ttdaypk.h"
#include "game/play/AutoPlayer.h"
#include "game/play/GameUI.h"
#include "game/play/GuideWindow.h"
#include "game/play/LevelEntry.h"
#include "game/play/PassLevel.h"
#include "game/play/ScriptRunner.h"
#include "game/profile/PayManager.h"
#include "game/profile/UserManager.h"
#include "game/ui/Edition.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/UIManager.h"
#include "game/core/Util.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

// Drives the game from its boot in the global edition and offers the player's steps as helpers.
// PlayChain joins them: for each step InChainLevel waits for the level and starts it, then
// WinLevel lets the bot play it. Many helpers use ASSERT, which returns only from the function it
// stands in, so the tests wrap those calls in ASSERT_NO_FATAL_FAILURE to stop as well.
class ChallengeScenario : public GameFromBoot {
protected:
    void SetUp() override {
        GameFromBoot::SetUp();
        // A fixed seed, so that the random draws repeat from run to run.
        eng::Random::SeedAll(5);
        Edition::Apply(Edition::Kind::Global);
    }
    void TearDown() override {
        // The loop was built on *world_, so it goes before the base fixture takes down the rest.
        loop_.reset();
        // This is static and outlives the fixture; left set, the next test would start with a date
        // already reported.
        InitGame::resultTime = 0;
        GameFromBoot::TearDown();
    }
    static int I(const std::string& key) { return DataManager::Instance().GetUserDataI(key); }
    static void Set(const std::string& key, int v) { DataManager::Instance().SaveUserDate(key, v); }
    // The day is part of the key, so a new day starts with a count of its own and nothing has to
    // be reset.
    static std::string TodayKey() { return std::string(DareChain::kCountKey) + Util::GetNowTime_Day(); }
    LevelManager& lm() { return LevelManager::Instance(); }

    // The host has reported the server date (the device is online), then the boot and the map.
    void Boot() {
        // Milliseconds are cut to whole seconds. This comes before the boot because the map's
        // button depends on the date: without it the button does not show, as the Offline case of
        // the last test checks.
        InitGame::InitTimeChina(std::to_string(clock_->UnixMillis() / 1000));
        BootToMap();
    }
    // Ends the game in memory and starts it on the same profile file, so only what was saved
    // survives. The loop goes before the world it refers to, and both go before the runtime is
    // reset.
    void RestartGame() {
        loop_.reset();
        world_.reset();
        GameRuntime::Reset();
        Edition::Apply(Edition::Kind::Global);
        TestScript::Instance().Open((dir_ / "profile.db").string());
        BaseUIAnimation::LanguageSetting = BaseUIAnimation::kEnglish;
        GameScenes::Register();
        world_ = std::make_unique<eng::World>();
        Boot();
    }
    // Made on first use and dropped on a restart, so it is bound to the world that exists now.
    eng::App& Loop() {
        if (!loop_) loop_ = std::make_unique<eng::App>(*world_, platform_);
        return *loop_;
    }
    void TapNode(eng::Node* n, double settle = 0.5) {
        ASSERT_NE(n, nullptr);
        // The node's canvas position is turned into the screen point that a tap needs.
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()), settle);
    }
    std::string TextOf(eng::Node* root, const std::string& path) {
        eng::Node* n = root ? root->Find(path) : nullptr;
        const eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    bool Shown(eng::Node* root, const std::string& path) {
        eng::Node* n = root ? root->Find(path) : nullptr;
        // Asks about the whole hierarchy, so a node that is active itself but sits under a hidden
        // parent counts as hidden. A missing node does too.
        return n && n->activeInHierarchy();
    }
    // The map's button, then the start window's start button.
    void StartFromMap() {
        ASSERT_NE(ttdaypk::action, nullptr) << "the challenge button is on the map";
        TapNode(ttdaypk::action->node());
        ASSERT_NE(DareUI::action, nullptr) << "the start window opened";
        TapNode(DareUI::action->node()->Find("Panel/EnterBtn"));
    }
    // In the level: the global edition's start window (the level and its goal) is read and its
    // button tapped, then the level is ready to shoot.
    void StartPlay() {
        ASSERT_TRUE(RunUntil(
            [&] {
                // The window can exist before it has opened, so both are awaited before its button
                // is tapped.
                return world_->sceneName() == "GameScene" && GuideWindow::instance &&
                       GuideWindow::instance->opened();
            },
            20))
            << "no start window in " << world_->sceneName() << ", top " << TopScreen();
        TapAt(GuideWindow::instance->ButtonScreenPoint());
        ASSERT_TRUE(RunUntil([] { return PassLevel::action && PassLevel::action->bGameStart; }, 10));
    }
    // The chain's level `step` (0..3) has been entered and is ready to shoot.
    void InChainLevel(int step) {
        ASSERT_TRUE(
            RunUntil([&] { return world_->sceneName() == "GameScene" && lm().dareIndex == step; }, 20))
            << "chain step " << step << " in " << world_->sceneName();
        ASSERT_NO_FATAL_FAILURE(StartPlay());
        // The chain stores its levels relative to kLevelBase, so the base is added to get the id
        // of the level being played.
        ASSERT_EQ(lm().iNowSelectLevelIndex, lm().dareLevels[step] + DareChain::kLevelBase);
    }
    // Wins the level on screen with the bot; the shots it had left.
    int WinLevel() {
        eng::App& loop = Loop();
        ScriptRunner runner(
            {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, 1);
        std::string why;
        if (!runner.WaitForPlay(why)) {
            ADD_FAILURE() << why;
            return -1;
        }
        const AutoPlayer::Result r = AutoPlayer(AutoPlayer::Mode::Win).Play(runner);
        EXPECT_TRUE(r.won) << "level " << lm().iNowSelectLevelIndex << ": " << r.fault << "\n" << r.script;
        return lm().iBubbleCount;
    }
    // Plays a drawn chain to its won window: every level starts with the shots and the score the
    // previous one ended with, and takes a life (`lives` before the chain started).
    void PlayChain(int lives) {
        // Both hold what the previous level ended with. The first step has no previous level, so
        // shots is not compared there.
        int shots = -1, score = 0;
        for (int step = 0; step < DareChain::kChainLength; ++step) {
            SCOPED_TRACE("chain step " + std::to_string(step));
            ASSERT_NO_FATAL_FAILURE(InChainLevel(step));
            if (step > 0) {
                EXPECT_EQ(lm().iBubbleCount, shots) << "the shots left go on to the next level";
                ASSERT_NE(GameUI::instance, nullptr);
                EXPECT_EQ(GameUI::instance->iSkillCountText, score) << "and so does the score";
            } else {
                EXPECT_EQ(GameUI::instance->iSkillCountText, 0) << "a chain starts from no score";
            }
            // Starting from 5 lives, step 0 expects 4 and step 3 expects 1.
            EXPECT_EQ(I("DB_LoveCount"), lives - step - 1) << "each level takes a life as any level does";
            shots = WinLevel();
            ASSERT_GE(shots, 0);
            // The carried values are read only once the index has moved on. After the last level
            // it reaches kChainLength, one past the last step, and the won window follows.
            ASSERT_TRUE(RunUntil([&] { return lm().dareIndex == step + 1; }, 5)) << "the chain moves on";
            EXPECT_EQ(DataManager::Instance().iDareBushu, shots);
            score = DataManager::Instance().iDareScore;
            EXPECT_GT(score, 0);
        }
        ASSERT_TRUE(RunUntil([] { return DareWinUI::action != nullptr; }, 5)) << "the won window opens";
    }
    // Adds up types 0 to 6, so a test can check how many boosters were paid without knowing which
    // ones were drawn.
    int Boosters() {
        int n = 0;
        for (int type = 0; type <= 6; ++type) n += PayManager::GetSkillCount(type);
        return n;
    }

    // Declared before loop_, which refers to it: members are destroyed in reverse order, so the
    // loop goes first.
    eng::NullPlatform platform_;
    std::unique_ptr<eng::App> loop_;
};

TEST_F(ChallengeScenario, AChainFromTheMapToItsRewardThenAPaidOneAndTheDayIsUsedAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // With no diamonds the first chain can start only if it is free, and whatever is there at the
    // end came from the reward.
    Set("DB_GOLD", 0);
    ASSERT_NE(ttdaypk::action, nullptr);
    eng::Node* button = ttdaypk::action->node();
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_TRUE(Shown(button, "fx_bglight")) << "it glows while a chain is left today";
    EXPECT_TRUE(Shown(button, "Dian"));
    EXPECT_EQ(TextOf(button, "zhuanpantext2"), "Challenge");

    TapNode(button);
    ASSERT_NE(DareUI::action, nullptr);
    eng::Node* start = DareUI::action->node();
    EXPECT_EQ(TextOf(start, "Panel/LevelRemarkText"), "2/2");
    EXPECT_FALSE(Shown(start, "Panel/EnterBtn/FreeObj")) << "the day's first chain is free";
    EXPECT_EQ(TextOf(start, "Panel/EnterBtn/Login_Play"), "Play");
    for (int k = DareUI::kFirstTile; k <= DareUI::kLastTile; ++k)
        EXPECT_NE(DareUI::action->Tile(k), nullptr) << "booster tile " << k;
    EXPECT_EQ(DareUI::action->Tile(0), nullptr) << "booster 0 has no tile here";

    const int lives = I("DB_LoveCount");
    TapNode(start->Find("Panel/EnterBtn"));
    EXPECT_EQ(I(TodayKey()), 1);
    EXPECT_EQ(I("DB_GOLD"), 0) << "free even with no diamonds";
    ASSERT_EQ(lm().dareLevels.size(), 4u);
    // A set drops duplicates, so a size of 4 means that the four levels drawn are all different.
    EXPECT_EQ(std::set<int>(lm().dareLevels.begin(), lm().dareLevels.end()).size(), 4u);
    ASSERT_NO_FATAL_FAILURE(PlayChain(lives));

    // The won window: the reward was paid once, and another chain is left today.
    eng::Node* won = DareWinUI::action->node();
    EXPECT_EQ(DareWinUI::action->paid().size(), 4u);
    // Counted from the 0 set at the start, so paying twice would show as 30.
    EXPECT_EQ(I("DB_GOLD"), 15);
    EXPECT_GT(UserManager::Instance().getLoveInfinite(), 0);
    EXPECT_EQ(Boosters(), 2);
    EXPECT_EQ(TextOf(won, "Panel/tiaozhan4Count"), "4");
    EXPECT_EQ(TextOf(won, "Panel/ScoreText"), std::to_string(DataManager::Instance().iDareScore));
    EXPECT_EQ(TextOf(won, "Panel/CountText"), "1/2");
    EXPECT_EQ(TextOf(won, "Panel/tiaozhan4"), "Levels won");
    EXPECT_EQ(TextOf(won, "Panel/EnterBtn/LoseUILevelRestartText"), "Try Again");
    EXPECT_TRUE(Shown(won, "Panel/EnterBtn/BuyImg")) << "the next chain's price";
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == "RewardDisplay"; }, 2)) << "the reward is shown";
    Seconds(10);
    ASSERT_TRUE(DareWinUI::action) << "the won window waits for the player";
    Key(eng::Key::Escape);
    ASSERT_TRUE(DareWinUI::action) << "closing the reward display leaves the won window";

    // Play again with 15 diamonds: the shop, and the start window after it; nothing spent.
    TapNode(won->Find("Panel/EnterBtn"));
    EXPECT_EQ(I(TodayKey()), 1);
    // 15 diamonds do not cover the price of 50, so neither the count nor the diamonds change.
    EXPECT_EQ(I("DB_GOLD"), 15);
    EXPECT_FALSE(DareWinUI::action) << "the won window gave way to the shop";
    EXPECT_TRUE(UIManager::Instance().IsOpen(EnumUIType::BuyGoldUI)) << TopScreen();
    // Diamonds bought in the shop; when it closes, the start window is back with its price.
    Set("DB_GOLD", 65);
    UIManager::Instance().CloseUI(EnumUIType::BuyGoldUI);
    Seconds(0.5);
    ASSERT_NE(DareUI::action, nullptr) << TopScreen();
    // The node is fetched again because this is a new window; the pointer from the first one must
    // not be used any more.
    start = DareUI::action->node();
    EXPECT_EQ(TextOf(start, "Panel/LevelRemarkText"), "1/2");
    EXPECT_TRUE(Shown(start, "Panel/EnterBtn/FreeObj")) << "the second chain of the day is paid";
    TapNode(start->Find("Panel/EnterBtn"));
    EXPECT_EQ(I(TodayKey()), 2);
    EXPECT_EQ(I("DB_GOLD"), 15) << "50 of the 65 diamonds";
    EXPECT_EQ(DataManager::Instance().iDareScore, 0) << "the new chain starts from no score";
    ASSERT_NO_FATAL_FAILURE(InChainLevel(0));
    EXPECT_EQ(GameUI::instance->iSkillCountText, 0);

    // The game is closed mid-chain and started again: the day's two chains are used.
    ASSERT_NO_FATAL_FAILURE(RestartGame());
    // The count was saved when the chain started, so a chain left unfinished still uses up its
    // place in the day.
    EXPECT_EQ(I(TodayKey()), 2);
    Seconds(0.5);
    EXPECT_TRUE(!ttdaypk::action || !ttdaypk::action->node()->activeInHierarchy())
        << "the button hides once two chains were started today";
    // The next day the button is back, free.
    clock_->SetSeconds(clock_->UnixMillis() / 1000 + 86400);
    // The restart reports the moved clock as the server date. TodayKey then names the new day,
    // whose count is still 0, hence "2/2" below.
    ASSERT_NO_FATAL_FAILURE(RestartGame());
    ASSERT_NE(ttdaypk::action, nullptr);
    EXPECT_TRUE(ttdaypk::action->node()->activeInHierarchy());
    TapNode(ttdaypk::action->node());
    ASSERT_NE(DareUI::action, nullptr);
    EXPECT_EQ(TextOf(DareUI::action->node(), "Panel/LevelRemarkText"), "2/2");
}

TEST_F(ChallengeScenario, TheLastChainOfTheDayEndsOnTheMap) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    // Marks the free chain as used without playing it, so the one started here is the second and
    // is paid.
    Set(TodayKey(), 1);
    Set("DB_GOLD", 50);
    const int lives = I("DB_LoveCount");
    ASSERT_NO_FATAL_FAILURE(StartFromMap());
    EXPECT_EQ(I("DB_GOLD"), 0) << "exactly 50 diamonds leave 0";
    EXPECT_EQ(I(TodayKey()), 2);
    ASSERT_NO_FATAL_FAILURE(PlayChain(lives));
    eng::Node* won = DareWinUI::action->node();
    // Two chains started out of two leave 0, so the button offers to quit and shows no price.
    EXPECT_EQ(TextOf(won, "Panel/CountText"), "0/2");
    EXPECT_EQ(TextOf(won, "Panel/EnterBtn/LoseUILevelRestartText"), "Quit");
    EXPECT_FALSE(Shown(won, "Panel/EnterBtn/BuyImg"));
    // The entry took all 50 diamonds, so these 15 are the reward alone.
    EXPECT_EQ(I("DB_GOLD"), 15);
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == "RewardDisplay"; }, 2));
    // The reward display lies on top and is closed first, so that the tap reaches the won window's
    // button.
    Key(eng::Key::Escape);
    TapNode(won->Find("Panel/EnterBtn"), 0.1);
    ASSERT_TRUE(
        RunUntil([&] { return world_->sceneName() == "MapScene" && ttdaypk::action == nullptr; }, 5) ||
        (ttdaypk::action && !ttdaypk::action->node()->activeInHierarchy()))
        << world_->sceneName();
    EXPECT_EQ(I("DB_GOLD"), 15) << "paid once";
    // The selection is back on the player's own progress and no longer names a challenge level.
    EXPECT_EQ(lm().iNowSelectLevelIndex, UserManager::Instance().iNowPassLevelID);
}

TEST_F(ChallengeScenario, AChallengeLevelWonOutsideAChainGoesBackToTheMapWithoutAReward) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const int diamonds = I("DB_GOLD");
    // Enters a challenge level directly, with no chain drawn, so the win has no chain to move on.
    ASSERT_TRUE(LevelEntry::Start(10003));
    ASSERT_NO_FATAL_FAILURE(StartPlay());
    ASSERT_GE(WinLevel(), 0);
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "MapScene"; }, 10)) << world_->sceneName();
    Seconds(0.5);
    EXPECT_FALSE(DareWinUI::action);
    EXPECT_EQ(I("DB_GOLD"), diamonds);
    // The paid mark stays at 0 and the diamonds are unchanged, so the win was not treated as the
    // end of a chain.
    EXPECT_EQ(I(DareChain::kPaidKey), 0);
}

TEST_F(ChallengeScenario, TheButtonNeverShowsWhereTheModeDoesNotExist) {
    // Each case takes away one condition: the first two are online but in another edition, the
    // third is the global edition without a reported date.
    struct Case {
        const char* name;
        Edition::Kind edition;
        bool online;
    } cases[] = {{"Domestic", Edition::Kind::Domestic, true},
                 {"IosEn", Edition::Kind::IosEn, true},
                 {"Offline", Edition::Kind::Global, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loop_.reset();
        world_.reset();
        GameRuntime::Reset();
        Edition::Apply(c.edition);
        // Cleared for each case, since an earlier online case has reported a date that would
        // otherwise make the Offline one look online.
        InitGame::resultTime = 0;
        TestScript::Instance().Open((dir_ / "profile.db").string());
        BaseUIAnimation::LanguageSetting = BaseUIAnimation::kEnglish;
        GameScenes::Register();
        world_ = std::make_unique<eng::World>();
        if (c.online) InitGame::InitTimeChina(std::to_string(clock_->UnixMillis() / 1000));
        BootToMap();
        Seconds(0.5);
        // Both no button and a hidden one count as not shown.
        EXPECT_TRUE(!ttdaypk::action || !ttdaypk::action->node()->activeInHierarchy());
        EXPECT_FALSE(DareUI::action);
    }
}

}  // namespace
}  // namespace hexpop::test
