// The way into a level and back, played headless from the game's own boot on a real profile:
// progress and stars kept across a restart of the game, no start without a life, pre-level
// boosters only from stock, a level that cannot be built, and the minutes played at a quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/core/Text.h"
#include "engine/null/NullPlatform.h"
#include "game/GameRuntime.h"
#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/LevelBtnScript.h"
#include "game/map/MapScene.h"
#include "game/map/MapUI.h"
#include "game/play/AutoPlayer.h"
#include "game/play/Booster.h"
#include "game/play/GameScene.h"
#include "game/play/GameUI.h"
#include "game/play/LevelEntry.h"
#include "game/play/LevelLoadGuard.h"
#include "game/play/PassLevel.h"
#include "game/play/PlayWindow.h"
#include "game/play/ScriptRunner.h"
#include "game/profile/PayManager.h"
#include "game/profile/UserManager.h"
#include "game/ui/BasePanel.h"
#include "game/ui/BuyLivesUI.h"
#include "game/ui/GameScenes.h"
#include "game/ui/NoticePanel.h"
#include "game/ui/SceneManagers.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

constexpr int kLifeSeconds = 1800;  // one life comes back in this time

class ProgressScenario : public GameFromBoot {
protected:
    void SetUp() override {
        GameFromBoot::SetUp();
        eng::Random::SeedAll(1);
    }
    void TearDown() override {
        loop_.reset();
        GameFromBoot::TearDown();
    }

    // The program's frame loop on the null back-ends, for the level bot.
    eng::App& Loop() {
        if (!loop_) loop_ = std::make_unique<eng::App>(*world_, platform_);
        return *loop_;
    }
    UIPanelType Top() { return TopPanel(); }
    int Lives() { return DataManager::Instance().GetUserDataI("DB_LoveCount"); }
    BtnManager& Map() { return *BtnManager::instance; }
    LevelBtnScript* Button(int level) { return Map().Button(level); }

    // Starts the game as a player does and waits for the map (the next level's window that
    // the map's opening ends with closed).
    void Boot() { BootToMap(); }
    // Back on the map after a level, once the marker's walk and the unlock are over.
    bool OnMapAgain() {
        return RunUntil(
            [&] {
                return world_->sceneName() == "MapScene" && MapShown() &&
                       !LevelManager::Instance().bOpenNewLevel && !DataManager::Instance().bGrilMoveing;
            },
            8);
    }
    // Closes the game and starts it again on the same profile file.
    void RestartGame() {
        loop_.reset();
        world_.reset();
        GameRuntime::Reset();
        TestScript::Instance().Open((dir_ / "profile.db").string());
        BaseUIAnimation::LanguageSetting = BaseUIAnimation::kEnglish;
        GameScenes::Register();
        MapScene::Register();
        world_ = std::make_unique<eng::World>();
        Boot();
    }
    // From the map: the level's button, then the play button of the pre-level panel (of the
    // global edition's pre-level window). After a win the map has opened the next level's
    // pre-level screen by itself.
    void StartFromList(int level) {
        if (!PreLevelOpen()) Tap(LevelButton(level));
        ASSERT_TRUE(PreLevelOpen());
        ASSERT_EQ(LevelManager::Instance().iNowSelectLevelIndex, level);
        TapPlay();
    }
    bool PreLevelOpen() {
        return InitGame::bChinaVersion ? Top() == UIPanelType::Play : PlayWindow::instance != nullptr;
    }
    void TapPlay() {
        Tap(InitGame::bChinaVersion ? "Canvas/Play/bg/btnPlay"
                                    : "Canvas/windowsKeeper/PlayCanvas/popup/btnPlay");
    }
    bool InLevel() {
        return RunUntil([&] { return world_->sceneName() == "GameScene" && BubbleSpawner::Instance; }, 3);
    }
    // Plays the level on screen to its end with the level bot.
    AutoPlayer::Result PlayOut(AutoPlayer::Mode mode) {
        eng::App& loop = Loop();
        ScriptRunner runner(
            {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, 1);
        std::string why;
        if (!runner.WaitForPlay(why)) {
            ADD_FAILURE() << why;
            return {};
        }
        return AutoPlayer(mode).Play(runner);
    }
    // The stars a button shows (-1: a level not passed, which shows none).
    void ExpectStars(int level, int stars) {
        LevelBtnScript* b = Button(level);
        ASSERT_NE(b, nullptr) << "level " << level;
        const int shown = std::max(stars, 0);
        EXPECT_EQ(b->istarNb, shown) << "level " << level;
        for (int k = 1; k <= 3; ++k) {
            const eng::Node* star = b->node()->Find("Stars/star" + std::to_string(k));
            EXPECT_EQ(star->activeSelf(), k <= shown) << "level " << level << " star " << k;
        }
    }
    void ExpectOpenUpTo(int open) {
        for (int level = 1; level <= open + 1; ++level) {
            const eng::Button* b = Button(level)->node()->GetComponent<eng::Button>();
            EXPECT_EQ(b->interactable(), level <= open) << "level " << level;
        }
    }
    // Lives that stay as they are while the test runs: n left, refilling from now on.
    void SetLives(int n) {
        DataManager& dm = DataManager::Instance();
        dm.SaveUserDate("DB_LoveCount", n);
        dm.SaveUserDate("DB_FullLoveTime", static_cast<int>(Util::GetNowTime()) + (5 - n) * kLifeSeconds);
    }

    eng::NullPlatform platform_;
    std::unique_ptr<eng::App> loop_;
};

TEST_F(ProgressScenario, WinsAndStarsAreOnTheListAfterTheGameIsStartedAgain) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ExpectOpenUpTo(1);
    ExpectStars(1, -1);
    std::vector<int> stars;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        StartFromList(level);
        ASSERT_TRUE(InLevel());
        const AutoPlayer::Result r = PlayOut(AutoPlayer::Mode::Win);
        ASSERT_TRUE(r.won) << r.fault;
        ASSERT_TRUE(
            RunUntil([&] { return DataManager::Instance().GetUserDataI("DB_iNowPassLevelID") == level; }, 20))
            << "the win is recorded";
        stars.push_back(LevelManager::Instance().iNowStar);
        LevelEntry::Home();
        ASSERT_TRUE(OnMapAgain());
        ExpectOpenUpTo(level + 1);
    }

    ASSERT_NO_FATAL_FAILURE(RestartGame());
    ExpectOpenUpTo(4);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_LevelStar_" + std::to_string(level)),
                  stars[level - 1]);
        ExpectStars(level, stars[level - 1]);
    }
    ExpectStars(4, -1);
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 4) << "the next level to play is selected";
    ASSERT_NE(Map().Girl(), nullptr);
    EXPECT_FLOAT_EQ(Map().Girl()->position().x, Button(4)->node()->position().x);
    const float y = Button(4)->node()->position().y;
    EXPECT_GT(y, -640);
    EXPECT_LT(y, 640) << "the map is scrolled to the next level";
    // Level 1 won again, from a run that never showed the list, keeps the progress.
    LevelManager::Instance().iNowSelectLevelIndex = 1;
    UserManager::Instance().iNowPassLevelID = 0;
    UserManager::Instance().SetLevelStarAndScore(1, 1, 1);
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_iNowPassLevelID"), 3);
}

TEST_F(ProgressScenario, TheLoseRestartAndAWinReopenThePreLevelPanel) {
    DataManager::Instance().SaveUserDate("DB_iNowPassLevelID", 4);
    struct Case {
        const char* name;
        std::function<void()> leave;
        int panelLevel;
    } cases[] = {
        {"LoseRestart", [] { DataManager::Instance().bopenMaxGuide = true; }, 3},
        {"QuitRestart", [] { LevelManager::Instance().bRstart = true; }, 3},
        {"Win", [] { LevelManager::Instance().bLastWin = true; }, 4},
        {"Home", [] {}, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFromList(3);
        ASSERT_TRUE(InLevel());
        ASSERT_TRUE(RunUntil([] { return PassLevel::action && PassLevel::action->bGameStart; }, 10));
        c.leave();
        LevelEntry::Home();
        ASSERT_TRUE(OnMapAgain());
        Seconds(0.5);
        if (c.panelLevel) {
            EXPECT_EQ(Top(), UIPanelType::Play);
            EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, c.panelLevel);
            UI::Instance().ClosePanel(false, false);
            Seconds(0.3);
        } else {
            EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
        }
        EXPECT_FALSE(DataManager::Instance().bopenMaxGuide);
        EXPECT_FALSE(LevelManager::Instance().bRstart);
        EXPECT_FALSE(LevelManager::Instance().bLastWin);
    }
}

// --- no start without a life -------------------------------------------------------------------

struct NoLifeCase {
    const char* name;
    bool domestic;
    bool inLevel;  // the start is asked for from inside a level (next, replay, restart)
};

class NoLife : public ProgressScenario, public ::testing::WithParamInterface<NoLifeCase> {};

TEST_P(NoLife, TheLivesPanelOpensAndNoLevelStarts) {
    const NoLifeCase& c = GetParam();
    InitGame::bChinaVersion = c.domestic;
    ASSERT_NO_FATAL_FAILURE(Boot());
    const char* scene = "MapScene";
    if (c.inLevel) {
        SetLives(1);
        StartFromList(1);
        ASSERT_TRUE(InLevel());
        ASSERT_TRUE(RunUntil([] { return PassLevel::action && PassLevel::action->bGameStart; }, 10));
        ASSERT_EQ(Lives(), 0) << "the level took the last life";
        EXPECT_FALSE(LevelEntry::Restart());
        EXPECT_FALSE(LevelEntry::Start(2));
        scene = "GameScene";
    } else {
        SetLives(0);
        StartFromList(1);
        EXPECT_TRUE(InitGame::bChinaVersion ? UI::Instance().IsPanelOpen(UIPanelType::Play)
                                            : PlayWindow::instance != nullptr)
            << "the pre-level panel waits under it";
        EXPECT_FALSE(LevelEntry::Start(1));
    }
    Seconds(1);
    EXPECT_EQ(world_->sceneName(), scene);
    // The domestic lives panel, or the global edition's buy-lives window.
    if (c.domestic)
        EXPECT_EQ(Top(), UIPanelType::BuyLivesChinaUI);
    else
        EXPECT_TRUE(UIManager::Instance().IsOpen(EnumUIType::BuyLivesUI));
    EXPECT_EQ(Lives(), 0);
    if (!c.inLevel) {
        // Lives bought: the screen closes onto the pre-level screen, whose play now starts the level.
        if (c.domestic) {
            DataManager::Instance().SaveUserDate("DB_LoveCount", 5);
            UI::Instance().ClosePanel(false, false);
        } else {
            DataManager::Instance().SaveUserDate("DB_GOLD", BuyLivesUI::kLivePrice);
            Tap("Canvas/BuyLivesUI/Panel/bg/btnBuy");
            EXPECT_EQ(Lives(), 5);
            EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_GOLD"), 0);
            Tap("Canvas/BuyLivesUI/Panel/bg/btnClose", 1);
        }
        Seconds(0.5);
        ASSERT_TRUE(PreLevelOpen());
        TapPlay();
        ASSERT_TRUE(InLevel());
        ASSERT_TRUE(RunUntil([&] { return Lives() == 4; }, 3)) << "the level spent one life";
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, NoLife,
                         ::testing::Values(NoLifeCase{"PreLevelPanelDomestic", true, false},
                                           NoLifeCase{"PreLevelPanelGlobal", false, false},
                                           NoLifeCase{"FromALevel", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressScenario, ALifeThatRefilledSinceTheLastDisplayCounts) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    SetLives(0);
    clock_->AdvanceSeconds(kLifeSeconds + 1);
    EXPECT_TRUE(LevelEntry::CanStart()) << "one life has come back by the clock";
    EXPECT_EQ(Lives(), 1);
}

// --- pre-level boosters --------------------------------------------------------------------------

TEST_F(ProgressScenario, ATileWithoutStockOffersThePurchaseAndIsNotAppliedFree) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    DataManager& dm = DataManager::Instance();
    ASSERT_EQ(PayManager::GetSkillCount(3), 0);
    Tap(LevelButton(1));
    ASSERT_EQ(Top(), UIPanelType::Play);
    Tap("Canvas/Play/bg/PowerUpsParents/PlaySkillSelect3");
    EXPECT_EQ(Top(), UIPanelType::BuySkillUI) << "the purchase is offered";
    EXPECT_FALSE(Booster::Selected(3));
    UI::Instance().ClosePanel(false, false);
    Seconds(0.5);
    // A choice without stock (left by an earlier run) is not taken either.
    Booster::SetSelected(3, true);
    Tap("Canvas/Play/bg/btnPlay");
    ASSERT_TRUE(InLevel());
    ASSERT_TRUE(RunUntil([] { return PassLevel::action && PassLevel::action->bGameStart; }, 10));
    const int shots = LevelManager::Instance().iBubbleCount;
    Seconds(6);
    EXPECT_FALSE(GameUI::instance->bAddBubble);
    EXPECT_EQ(LevelManager::Instance().iBubbleCount, shots) << "no ten shots for free";
    EXPECT_FALSE(Booster::Selected(3));
    EXPECT_EQ(dm.GetUserDataI("DB_UseDaoju3"), 0);
}

TEST_F(ProgressScenario, ABoughtBoosterIsChosenAndSpentOnce) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    DataManager& dm = DataManager::Instance();
    dm.SaveUserDate("DB_GB", 1000);
    Tap(LevelButton(1));
    Tap("Canvas/Play/bg/PowerUpsParents/PlaySkillSelect3");
    ASSERT_EQ(Top(), UIPanelType::BuySkillUI);
    Tap("Canvas/BuySkillUI/bg/offer1");
    Seconds(0.5);
    ASSERT_EQ(Top(), UIPanelType::Play);
    EXPECT_EQ(PayManager::GetSkillCount(3), 1);
    const eng::Node* count =
        world_->Find("Canvas/Play/bg/PowerUpsParents/PlaySkillSelect3/SkillNumberBg/SkillCountText");
    EXPECT_EQ(count->GetComponent<eng::Text>()->text(), "1") << "the tile shows what was bought";
    Tap("Canvas/Play/bg/PowerUpsParents/PlaySkillSelect3");
    EXPECT_TRUE(Booster::Selected(3));
    Tap("Canvas/Play/bg/btnPlay");
    ASSERT_TRUE(InLevel());
    ASSERT_TRUE(RunUntil([] { return GameUI::instance && GameUI::instance->bAddBubble; }, 10));
    const int shots = LevelManager::Instance().iBubbleCount;
    // The start told twice (the start banner and a guide window) takes and presents it once.
    GameUI::instance->InitUserSkillAni();
    ASSERT_TRUE(RunUntil([&] { return LevelManager::Instance().iBubbleCount > shots; }, 6));
    Seconds(5);
    EXPECT_EQ(LevelManager::Instance().iBubbleCount, shots + Booster::kExtraShots);
    EXPECT_EQ(PayManager::GetSkillCount(3), 0);
    EXPECT_EQ(dm.GetUserDataI("DB_UseDaoju3"), 1);
}

// --- a level that cannot be built ----------------------------------------------------------------

TEST_F(ProgressScenario, AMissingLevelGoesBackToTheListWithTheNoticeAndCostsNoLife) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const int lives = Lives();
    ASSERT_GT(lives, 0);
    int missing = 1;
    while (eng::Resources::Resolve(
        "Data/level/Level_" + std::to_string(missing) + (missing >= 102 ? "_1" : ""), {".txt", ".json"}))
        ++missing;
    ASSERT_TRUE(LevelEntry::Start(missing));
    ASSERT_TRUE(
        RunUntil([&] { return world_->sceneName() == "MapScene" && Top() == UIPanelType::NoticePanel; }, 5));
    Seconds(1);
    const eng::Node* message = NoticePanel::panel->node()->Find("bg/message");
    EXPECT_EQ(message->GetComponent<eng::Text>()->text(), BaseUIAnimation::GetLanguage("NoticeText8"));
    EXPECT_NE(LevelLoadGuard::sFault.find("Level_" + std::to_string(missing)), std::string::npos)
        << LevelLoadGuard::sFault;
    EXPECT_EQ(Lives(), lives);
}

// The program's `--level N`: the tables, then the game scene, without the boot.
TEST_F(ProgressScenario, AMissingLevelStartedDirectlyBootsToTheListWithTheNotice) {
    LevelLoadGuard::bDirectStartReturns = true;
    DataManager::Instance().LocalStaticLoadData();
    LevelManager::Instance().iNowSelectLevelIndex = 9999;
    world_->LoadScene(GameScene::kName);
    ASSERT_TRUE(
        RunUntil([&] { return world_->sceneName() == "MapScene" && Top() == UIPanelType::NoticePanel; }, 6))
        << world_->sceneName();
    EXPECT_NE(LevelLoadGuard::sFault.find("Level_9999"), std::string::npos) << LevelLoadGuard::sFault;
    EXPECT_EQ(Lives(), DataManager::Instance().iLoveMaxAll) << "the boot prepared the lives; none was spent";
}

// --- the minutes played --------------------------------------------------------------------------

TEST_F(ProgressScenario, QuittingWithTheExitPanelRecordsTheMinutesPlayed) {
    clock_->SetLocal(2026, 7, 15, 10, 0, 0);
    ASSERT_NO_FATAL_FAILURE(Boot());
    clock_->SetLocal(2026, 7, 15, 10, 12, 0);
    Tap("Canvas/Leftdown/leftdown");
    Tap("Canvas/Leftdown/btnExit");
    ASSERT_EQ(Top(), UIPanelType::ExitUI);
    Tap("Canvas/ExitUI/bg/btnQuit");
    EXPECT_TRUE(world_->quitRequested());
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_zaixian_7_15"), 12);
}

// --- screens not built yet -----------------------------------------------------------------------

TEST_F(ProgressScenario, TheCornerMenusMapButtonOpensTheMapList) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    Tap("Canvas/Leftdown/leftdown");
    const eng::Node* map = world_->Find("Canvas/Leftdown/btnMap");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->GetComponent<eng::Button>()->interactable());
    Tap("Canvas/Leftdown/btnMap");
    EXPECT_EQ(Top(), UIPanelType::maplistPanel);
}

}  // namespace
}  // namespace hexpop::test
