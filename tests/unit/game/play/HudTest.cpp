#include <gtest/gtest.h>

#include "game/play/GameScene.h"
#include "game/play/ReadyGoWindow.h"
#include "game/profile/TestScript.h"
#include "unit/game/play/PlayHarness.h"

namespace hexpop::test {
namespace {

class Hud : public PlayHarness {};

struct ScreenCase {
    const char* name;
    float w, h;
    float ortho;
    float reference;
    float raise;
};
class Screens : public PlayHarness, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(Screens, TheBoardWidthAlwaysFitsAndTallScreensGetMoreRoom) {
    const ScreenCase c = GetParam();
    eng::Screen::SetSize(c.w, c.h);
    BubbleSpawner& b = Build(SmallLevel());
    (void)b;
    GameUI& ui = *GameUI::instance;
    EXPECT_NEAR(eng::Camera::main()->orthographicSize(), c.ortho, 2e-3);
    EXPECT_NEAR(ui.canvasReferenceHeight, c.reference, 0.05);
    EXPECT_NEAR(ui.QiuPos->localPosition().y - GameScene::kBlockHiddenY, c.raise, 2e-3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         ::testing::Values(ScreenCase{"Design", 720, 1280, 6.4f, 1280, 0},
                                           ScreenCase{"FullHd", 1080, 1920, 6.4033f, 1280.67f, 0.0033f},
                                           ScreenCase{"Tall", 1080, 2340, 7.530f, 1506.03f, 1.130f},
                                           ScreenCase{"Narrow", 640, 1280, 7.2f, 1280, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

struct MusicCase {
    int stored, next;
};
class MusicRotation : public PlayHarness, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicRotation, EachLevelPlaysTheNextOfTheThreeTracks) {
    TestScript::Instance().SetInt(GameUI::kMusicKey, GetParam().stored);
    Build(SmallLevel());
    EXPECT_EQ(TestScript::Instance().GetInt(GameUI::kMusicKey), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicRotation,
                         ::testing::Values(MusicCase{0, 1}, MusicCase{1, 2}, MusicCase{2, 3},
                                           MusicCase{3, 1}));

TEST_F(Hud, StartShowsTheTitleShotsAndTheStartBanner) {
    Build(SmallLevel(17), 7);
    GameUI& ui = *GameUI::instance;
    EXPECT_EQ(TextOf(ui.levelTxt), "Level : 7");
    EXPECT_EQ(TextOf(ui.BubbleCountText), "17");
    EXPECT_EQ(TextOf(ui.scoreTxt), "0");
    EXPECT_TRUE(RunUntil([&] { return ui.LastWindow() == "ReadyGoWindow"; }, 1));
    EXPECT_FALSE(PassLevel::action->bGameStart);
    ASSERT_TRUE(RunUntil([] { return PassLevel::action->bGameStart; }, 5));
    EXPECT_EQ(ui.windowsKeeper->ChildCount(), 0u) << "the banner removes itself";
}

TEST_F(Hud, TheStartBannerTakesItsTimeline) {
    Build(SmallLevel());
    RunUntil([] { return GameUI::instance->windowsKeeper->ChildCount() > 0; }, 2);
    int frames = 0;
    while (!PassLevel::action->bGameStart && frames < 600) {
        world().Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, ReadyGoWindow::kSeconds, 0.1);
}

TEST_F(Hud, ANegativeShotCountIsShownAndStoredAsZero) {
    Build(SmallLevel());
    Level().iBubbleCount = -2;
    GameUI::instance->LoadBubbleCount();
    EXPECT_EQ(Level().iBubbleCount, 0);
    EXPECT_EQ(TextOf(GameUI::instance->BubbleCountText), "0");
}

TEST_F(Hud, BossLevelsShowTheBossBarAndItsHealth) {
    BuildShipped(1);
    GameUI& ui = *GameUI::instance;
    Level().iNowSelectLevelIndex = 80001;
    ui.CheckBossLevel();
    EXPECT_TRUE(ui.TopBgBoss->activeSelf());
    EXPECT_FALSE(ui.TopBg->activeSelf());
    EXPECT_EQ(ui.iBossHp, 10) << "the first boss level ever starts weak";
    ui.CutHp(5);
    EXPECT_EQ(ui.iBossHp, 5);
    EXPECT_NEAR(ui.LevelGameBossHp->fillAmount(), 0.05f, 1e-6);
    ui.bossHpInit();
    EXPECT_EQ(ui.iBossHp, 5) << "set up once per attempt: the level load asks again";
}

// The HUD's start and the level load both set up the boss bar: the first boss ever keeps its 10.
TEST_F(Hud, OnlyTheFirstBossLevelEverStartsWeak) {
    for (const auto& [first, hp] : {std::pair{true, 10}, std::pair{false, 100}}) {
        TearDown();
        SetUp();
        if (!first) DataManager::Instance().SaveUserDate("DB_FirstInHuangchong1", 1);
        BuildShipped(LevelManager::kFirstBossLevel);
        ASSERT_TRUE(Level().bBossHuang);
        EXPECT_EQ(GameUI::instance->iBossHp, hp) << "first boss " << first;
        EXPECT_NEAR(GameUI::instance->LevelGameBossHp->fillAmount(), hp / 100.0f, 1e-6);
    }
}

}  // namespace
}  // namespace hexpop::test
