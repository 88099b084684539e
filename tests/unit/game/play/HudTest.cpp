/*
 * Checks the level's HUD and what surrounds it: the layout on different screen sizes, the music
 * rotation, the start banner, the guide, the shot counter and the boss bar. A test sets the
 * screen, language or stored profile values first and then builds a level, because the build is
 * what reads them. It then steps the world and compares GameUI and its nodes with the expected
 * state. The singletons GameUI::instance, PassLevel::action and GameGuide::Instance are the shared
 * state, and they belong to the level that was built last.
 */
#include <gtest/gtest.h>

#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"
#include "game/bubbles/MuTong.h"
#include "game/data/BaseUIAnimation.h"
#include "game/features/GameGuide.h"
#include "game/play/GameScene.h"
#include "game/play/LevelEntry.h"
#include "game/play/ReadyGoWindow.h"
#include "game/profile/TestScript.h"
#include "game/ui/GameScenes.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UIComponents.h"
#include "unit/game/play/PlayHarness.h"

namespace hexpop::test {
namespace {

class Hud : public PlayHarness {};

// One screen size with the layout it must give. In the adapted cases the three results hang
// together: reference is 200 times ortho, and raise is ortho less the design's 6.4, so 7.530 goes
// with 1506.03 and 1.130.
struct ScreenCase {
    const char* name;
    float w, h;
    float ortho;
    float reference;  // 0: the canvas is not adapted
    float raise;
};
class Screens : public PlayHarness, public ::testing::WithParamInterface<ScreenCase> {};

// The numbers of the adaptation, and that the scene uses them: the HUD canvas at its reference
// height (the same scale as the view), the top bar at the top edge, the launcher, its base and
// the barrels at the bottom, and the loading overlay laid out with the level's camera.
TEST_P(Screens, TheBoardWidthFitsAndTallScreensGetMoreRoomWithTheHudAtItsEdges) {
    const ScreenCase c = GetParam();
    eng::Screen::SetSize(c.w, c.h);
    UIComponents::Register();
    // The overlay is created before the level, so it has to pick up the level's camera later,
    // which the end of the test checks.
    eng::Node* overlay = eng::Instantiate(GameScenes::kOverlayTemplate, world().sceneRoot());
    ASSERT_NE(overlay, nullptr);
    BubbleSpawner& board = Build(SmallLevel());
    GameUI& ui = *GameUI::instance;
    eng::Camera* cam = eng::Camera::main();
    const float half = cam->orthographicSize();
    EXPECT_NEAR(half, c.ortho, 2e-3);
    // canvasReferenceHeight falls back to 1280 when the canvas is not adapted, whereas the
    // canvas's own referenceHeight is then 0.
    EXPECT_NEAR(ui.canvasReferenceHeight, c.reference > 0 ? c.reference : 1280, 0.05);
    EXPECT_NEAR(ui.QiuPos->localPosition().y - BubbleSpawner::kLauncherY, c.raise, 2e-3);

    const eng::Canvas* hud = ui.canvas->GetComponent<eng::Canvas>();
    EXPECT_NEAR(hud->referenceHeight(), c.reference, 0.05);
    // On the 1080 x 2340 screen the canvas scale is 2340 / 1506.03, about 1.554 pixels per canvas
    // unit, and the camera shows 2340 / 15.06, about 155.4 pixels per world unit. The two differ
    // by the factor of a hundred.
    if (c.reference > 0)
        EXPECT_NEAR(hud->scaleFactor() * eng::Canvas::kUnitsPerWorldUnit, cam->PixelsPerUnit(), 1e-2)
            << "a hundred canvas units to the world unit, as on the design screen";
    // Half the screen height in canvas units, about 753 on the tall screens. Positions are
    // measured from the centre, so the edges are at plus and minus this value.
    const float top = c.h / hud->scaleFactor() / 2;
    const eng::Node* bar = ui.TopBg.get();
    EXPECT_NEAR(bar->localPosition().y + bar->size().y / 2, top, 0.05) << "the top bar at the top edge";
    EXPECT_NEAR(ui.canvas->FindChild("bottom")->localPosition().y, -top, 0.05)
        << "the bottom at the bottom edge";

    // The launcher and barrels are measured only once the board is ready and has stopped moving,
    // as positions read earlier could be those of the opening move.
    ASSERT_TRUE(RunUntil([&] { return board.initReady && !board.gameMove; }, 30));
    // (A view exactly 7.2 wide keeps the launcher's place from the centre, so the 640 x 1280 case
    // shows 0.8 more below it.)
    if (c.w / c.h > 0.55f || c.reference > 0)
        EXPECT_NEAR(board.moveObj->localPosition().y + half,
                    GameUI::kDesignOrthoSize + BubbleSpawner::kLauncherY, 5e-3)
            << "the launcher stands as far above the bottom as on the design screen";
    const MuTong* left = MuTong::PowerUp[0].get();
    ASSERT_NE(left, nullptr);
    // The bottom edge of the view is at -half, so a barrel standing on it has its centre half its
    // own height higher.
    EXPECT_NEAR(left->node()->localPosition().y + half, MuTong::kHeight / 2, 1e-3)
        << "the barrels at the bottom";
    auto* overlayCanvas = overlay->GetComponent<eng::Canvas>();
    EXPECT_EQ(overlayCanvas->worldCamera(), cam) << "the overlay takes the level's camera";
    if (c.reference > 0) EXPECT_NEAR(overlayCanvas->scaleFactor(), hud->scaleFactor(), 1e-3);
}

// Tall and TallWindow have the same shape at different pixel sizes, so their world and canvas
// numbers must be equal. Narrow is the case where the view grows to 7.2 while the canvas and
// launcher base stay unadapted.
INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         ::testing::Values(ScreenCase{"Design", 720, 1280, 6.4f, 0, 0},
                                           ScreenCase{"FullHd", 1080, 1920, 6.4033f, 1280.67f, 0.0033f},
                                           ScreenCase{"Tall", 1080, 2340, 7.530f, 1506.03f, 1.130f},
                                           ScreenCase{"TallWindow", 720, 1560, 7.530f, 1506.03f, 1.130f},
                                           ScreenCase{"Narrow", 640, 1280, 7.2f, 0, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Hud, OnlyTheLevelTakesTheWholeTallScreen) {
    eng::Screen::SetSize(720, 1560);
    EXPECT_FLOAT_EQ(eng::Screen::height(), 1280) << "scenes keep the design layout";
    Build(SmallLevel());
    EXPECT_FLOAT_EQ(eng::Screen::height(), 1560);
    // The whole-screen height is tied to the life of the HUD node. The step after Destroy lets the
    // removal take effect before the height is read again.
    eng::Object::Destroy(GameUI::instance->node());
    world().Step();
    EXPECT_FLOAT_EQ(eng::Screen::height(), 1280) << "until the level's HUD goes";
}

// The stored track number before a level is built, and the one that must be stored after it. The
// sequence runs 1, 2, 3 and back to 1, and 0 also leads to 1.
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
    // The banner must be open while bGameStart is still false, because its end is what starts
    // play.
    EXPECT_TRUE(RunUntil([&] { return ui.LastWindow() == "ReadyGoWindow"; }, 1));
    EXPECT_FALSE(PassLevel::action->bGameStart);
    ASSERT_TRUE(RunUntil([] { return PassLevel::action->bGameStart; }, 5));
    EXPECT_EQ(ui.windowsKeeper->ChildCount(), 0u) << "the banner removes itself";
}

TEST_F(Hud, TheStartBannerTakesItsTimeline) {
    Build(SmallLevel());
    RunUntil([] { return GameUI::instance->windowsKeeper->ChildCount() > 0; }, 2);
    // Frames are counted from the moment the banner appears, at 60 to the second, so the tolerance
    // of 0.1 is six frames. The limit of 600 ends the loop if the game never starts.
    int frames = 0;
    while (!PassLevel::action->bGameStart && frames < 600) {
        world().Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, ReadyGoWindow::kSeconds, 0.1);
}

struct BannerWordsCase {
    const char* language;
    const char* ready;
    const char* go;
};
class BannerWords : public PlayHarness, public ::testing::WithParamInterface<BannerWordsCase> {};

// The banner's words are labels in the player's language over wordless badges: the ready word on
// the ready badge, then the go word on the go badge.
TEST_P(BannerWords, TheStartBannersWordsAreInThePlayersLanguage) {
    // The language is set before the build, since the banner is created during the level's start.
    BaseUIAnimation::Language = GetParam().language;
    Build(SmallLevel());
    ASSERT_TRUE(RunUntil([] { return GameUI::instance->windowsKeeper->ChildCount() > 0; }, 2));
    world().Step();  // the banner has started
    eng::Node* img = GameUI::instance->windowsKeeper->Child(0)->Find("popup/img");
    ASSERT_NE(img, nullptr);
    eng::Node* ready = img->FindChild(ReadyGoWindow::kReadyLabel);
    eng::Node* go = img->FindChild(ReadyGoWindow::kGoLabel);
    ASSERT_TRUE(ready && go);
    EXPECT_EQ(TextOf(ready), GetParam().ready);
    EXPECT_EQ(TextOf(go), GetParam().go);
    // Read afresh at each call, because the same image node swaps its sprite from the ready badge
    // to the go badge.
    auto badge = [&] { return img->GetComponent<eng::Image>()->sprite()->path(); };
    EXPECT_EQ(badge(), ReadyGoWindow::kReadySprite);
    EXPECT_TRUE(ready->activeSelf());
    EXPECT_FALSE(go->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return badge() == ReadyGoWindow::kGoSprite; }, 3));
    EXPECT_FALSE(ready->activeSelf());
    EXPECT_TRUE(go->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Languages, BannerWords,
                         ::testing::Values(BannerWordsCase{BaseUIAnimation::kEnglish, "READY", "GO!"},
                                           BannerWordsCase{BaseUIAnimation::kChinese, "准备", "开始！"}),
                         [](const auto& i) { return std::string(i.param.language); });

// The start banner hands over to the level's guide once per attempt: when it ends, and again
// when the level is restarted (a new scene, a new guide).
TEST_F(Hud, TheGuideStartsOnceWhenTheStartBannerEndsOnEveryAttempt) {
    GameScenes::Register();
    GameScene::Register();
    SceneManagers::Instance().InitSceneInfo();
    // A profile as the boot leaves it: full lives (a restart spends one).
    DataManager::Instance().SaveUserDate("DB_LoveCount", 5);
    BuildShipped(1);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        GameGuide* guide = GameGuide::Instance;
        ASSERT_NE(guide, nullptr) << "attempt " << attempt;
        EXPECT_EQ(guide->starts(), 0);
        EXPECT_FALSE(guide->isCanShoot) << "no shooting before the guide has started";
        ASSERT_TRUE(RunUntil([] { return PassLevel::action && PassLevel::action->bGameStart; }, 10));
        EXPECT_EQ(guide->starts(), 1) << "attempt " << attempt;
        EXPECT_TRUE(guide->isCanShoot) << "level 1 has no script yet: it shoots at once";
        EXPECT_EQ(guide->iGuideStep, 1);
        // Three more seconds of play would expose a second start coming from a later step.
        RunSeconds(3);
        EXPECT_EQ(guide->starts(), 1) << "once per attempt";
        if (attempt == 1) {
            // Waiting for a guide alone would be met at once by the old one. The Ref to the first
            // guide must also go empty, so the second round is sure to test the new guide.
            const eng::Ref<GameGuide> first(guide);
            ASSERT_TRUE(LevelEntry::Restart());
            ASSERT_TRUE(RunUntil([&] { return GameGuide::Instance && !first; }, 5))
                << "the restart builds a new scene";
        }
    }
}

TEST_F(Hud, ANegativeShotCountIsShownAndStoredAsZero) {
    Build(SmallLevel());
    // The count is written directly, past the normal spending of shots, so LoadBubbleCount itself
    // must correct both the stored number and the text.
    Level().iBubbleCount = -2;
    GameUI::instance->LoadBubbleCount();
    EXPECT_EQ(Level().iBubbleCount, 0);
    EXPECT_EQ(TextOf(GameUI::instance->BubbleCountText), "0");
}

TEST_F(Hud, BossLevelsShowTheBossBarAndItsHealth) {
    BuildShipped(1);
    GameUI& ui = *GameUI::instance;
    // Turns the loaded ordinary level into a boss level by its index alone, then asks the HUD to
    // check again.
    Level().iNowSelectLevelIndex = 80001;
    ui.CheckBossLevel();
    EXPECT_TRUE(ui.TopBgBoss->activeSelf());
    EXPECT_FALSE(ui.TopBg->activeSelf());
    EXPECT_EQ(ui.iBossHp, 10) << "the first boss level ever starts weak";
    ui.CutHp(5);
    EXPECT_EQ(ui.iBossHp, 5);
    // The bar is always measured against 100, even for the weak boss, so 5 health left fills 0.05
    // of it and not half.
    EXPECT_NEAR(ui.LevelGameBossHp->fillAmount(), 0.05f, 1e-6);
    ui.bossHpInit();
    EXPECT_EQ(ui.iBossHp, 5) << "set up once per attempt: the level load asks again";
}

// The HUD's start and the level load both set up the boss bar: the first boss ever keeps its 10.
TEST_F(Hud, OnlyTheFirstBossLevelEverStartsWeak) {
    for (const auto& [first, hp] : {std::pair{true, 10}, std::pair{false, 100}}) {
        // Both cases run in one test, so the fixture is taken down and set up again by hand to
        // give each a fresh profile. The flag that a boss was already met must be saved before the
        // level is built.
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
