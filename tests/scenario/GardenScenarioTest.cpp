/*
 * Drives the garden from a booted game, through taps on the map, the garden and its shop, and
 * checks saved values, open screens and scene names. State that the boot or the garden reads is
 * written first, then the boot reaches the bare map and reports the date, and only then does a
 * case enter the garden. From there the cases follow the first seed and its tutorial, the snail's
 * boss level and the ways back from it, the life it costs, and a garden that is closed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/LevelManager.h"
#include "game/features/HuaGame.h"
#include "game/features/HuaGuide.h"
#include "game/features/HuaScene.h"
#include "game/features/HuaShopUI.h"
#include "game/play/LevelEntry.h"
#include "game/play/PassLevel.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaGarden.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

// The game from its boot with the garden open: the domestic edition without the English iOS
// switch, 30 levels passed, the host's date reported, January 2026 (a shipped period).
class GardenScenario : public GameFromBoot {
protected:
    // The base set-up comes first because it builds the world and registers the other scenes; the
    // garden's scene is added here since the base does not register it.
    void SetUp() override {
        GameFromBoot::SetUp();
        eng::World::RegisterScene(HuaScene::kName, &HuaScene::Build);
        InitGame::bEnios = false;
        Set("DB_iNowPassLevelID", 30);
    }
    void TearDown() override {
        // The flag is static and outlives the case, so it is put back for later tests in the
        // process.
        InitGame::bEnios = true;
        GameFromBoot::TearDown();
    }
    static void Set(const std::string& key, int v) { DataManager::Instance().SaveUserDate(key, v); }
    static int I(const std::string& key) { return DataManager::Instance().GetUserDataI(key); }
    void BootOnline() {
        BootToMap();
        // The host reports the server date after the boot (the desktop host does at start).
        InitGame::InitTimeChina(std::to_string(clock_->UnixMillis() / 1000));
    }
    void EnterGarden() {
        Tap("Canvas/HuaEntry");
        // The scene name alone is not enough: callers go on to use HuaGame::action, so the wait
        // also lasts until that pointer is set.
        ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == HuaScene::kName && HuaGame::action; }, 3))
            << "scene " << world_->sceneName();
        Seconds(0.5);
    }
    // A flower growing with a snail on it, before the boot.
    void FlowerWithSnail(int health) {
        // Call this before BootOnline. Marking the seed, both and shop steps as shown leaves the
        // snail's step as the one the guide shows on entry.
        Set(HuaGarden::kFlowerKey, 1);
        Set(HuaGarden::kHealthKey, health);
        Set(HuaGarden::kHealthSetKey, 1);
        Set(HuaGarden::kSnailKey, 1);
        Set("iFlagbOpenHuaUI202601", 1);  // the announcement was seen
        for (int step : {HuaGuide::kSeed, HuaGuide::kBoth, HuaGuide::kShop})
            Set(HuaGuide::kShownKey + std::to_string(step), 1);
    }
    // False for a hidden node and equally for a path that finds no node.
    bool Active(const std::string& path) {
        eng::Node* n = world_->Find(path);
        return n && n->activeInHierarchy();
    }
};

TEST_F(GardenScenario, TheMapAnnouncesTheGardenAndTheFortunePlantsTheFirstSeed) {
    BootOnline();
    EXPECT_TRUE(Active("Canvas/HuaEntry/icon")) << "the garden's button shows while it is open";
    ASSERT_TRUE(RunUntil([&] { return TopScreen() == "HuaShowUI"; }, 2)) << "the period's announcement";
    Seconds(0.5);
    Tap("Canvas/HuaShowUI/Panel/btnGo");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == HuaScene::kName; }, 3));
    Seconds(0.5);
    EXPECT_TRUE(Active("Canvas/Garden/NullHua")) << "no flower yet";
    ASSERT_TRUE(Active("Canvas/Buttons/btnZhanbu"));
    Tap("Canvas/Buttons/btnZhanbu");
    ASSERT_EQ(TopScreen(), "HuaZhanbuUI");
    Tap("Canvas/HuaZhanbuUI/Panel/btnDraw", 1.5);
    EXPECT_EQ(I(HuaGarden::kFlowerKey), 1) << "the first fortune ever gives the lily of the valley";
    EXPECT_EQ(I("DB_iFirstZhanBuDay20260101"), 1);
    Tap("Canvas/HuaZhanbuUI/Panel/btnClose", 1.0);
    EXPECT_TRUE(Active("Canvas/Garden/Flower"));
    EXPECT_FALSE(Active("Canvas/Buttons/btnZhanbu")) << "the fortune is drawn for today";
    ASSERT_TRUE(HuaGame::action->guide());
    EXPECT_EQ(HuaGame::action->guide()->Showing(), HuaGuide::kSeed);
    // One tap moves the guide on by one step, from seed to both and from both to shop, where it
    // stays until the shop has been closed.
    TapAt({360, 640});
    EXPECT_EQ(HuaGame::action->guide()->Showing(), HuaGuide::kBoth);
    TapAt({360, 640});
    EXPECT_EQ(HuaGame::action->guide()->Showing(), HuaGuide::kShop);
    // The shop: water for flower coins, and closing it leads the tutorial on.
    UserManager::Instance().AddHuaBi(25);
    Tap("Canvas/Buttons/btnShop");
    ASSERT_EQ(TopScreen(), "HuaShopUI");
    ASSERT_TRUE(HuaShopUI::action);
    ASSERT_GE(HuaShopUI::action->RowCount(), 1);
    const int water = I("DB_HuaShuiCount");
    Tap("Canvas/HuaShopUI/Panel/List/Item1/btnBuy");
    EXPECT_EQ(I("DB_HuaShuiCount"), water + 10);
    // 25 coins were added and 15 remain, so 10 were paid for the 10 water when the purse began
    // empty.
    EXPECT_EQ(UserManager::Instance().GetHuaBi(), 15);
    EXPECT_EQ(TopScreen(), "RewardDisplay") << "the purchase is shown";
    // The reward lies over the shop, so it is dismissed before the shop's own close button is
    // tapped.
    Key(eng::Key::Escape);
    Tap("Canvas/HuaShopUI/Panel/btnClose", 1.0);
    EXPECT_FALSE(HuaShopUI::action);
    EXPECT_EQ(HuaGame::action->guide()->Showing(), HuaGuide::kGrowing);
}

TEST_F(GardenScenario, TheSnailsBossLevelHealsTheFlowerAndLeadsBackToTheGarden) {
    FlowerWithSnail(40);
    BootOnline();
    EnterGarden();
    ASSERT_TRUE(Active("Canvas/Garden/Snail"));
    EXPECT_EQ(HuaGame::action->guide()->Showing(), HuaGuide::kSnail);
    // Read after the boot and just before the tap, so that the later difference is the cost of
    // this entry alone.
    const int lives = I("DB_LoveCount");
    Tap("Canvas/Garden/Snail");
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "GameScene"; }, 3));
    EXPECT_TRUE(LevelManager::IsBossLevel(LevelManager::Instance().iNowSelectLevelIndex));
    EXPECT_EQ(LevelManager::Instance().iNowSelectLevelIndex, 80001)
        << "the first boss ever is the first level";
    WaitForShooting();
    EXPECT_EQ(I("DB_LoveCount"), lives - 1) << "the boss level costs a life like any level";
    // The win's end: the boss reward, then back to the garden.
    ASSERT_TRUE(PassLevel::action);
    // The win handler is called directly instead of clearing the level with shots. Health goes
    // from 40 to 90, a gain of 50, and the snail is removed at once, before the scene changes
    // back.
    PassLevel::action->huangbosswin();
    EXPECT_EQ(HuaGarden::Health(), 90);
    EXPECT_FALSE(HuaGarden::HasSnail());
    EXPECT_EQ(I("HuangchongbossFirst"), 1);
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == HuaScene::kName && HuaGame::action; }, 8))
        << "scene " << world_->sceneName();
    Seconds(0.5);
    EXPECT_FALSE(Active("Canvas/Garden/Snail"));
}

TEST_F(GardenScenario, LeavingABossLevelGoesBackToTheGarden) {
    FlowerWithSnail(40);
    BootOnline();
    EnterGarden();
    Tap("Canvas/Garden/Snail");
    WaitForShooting();
    LevelEntry::Home();  // the pause or lose window's way home
    ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == HuaScene::kName && HuaGame::action; }, 3))
        << "scene " << world_->sceneName();
    Seconds(0.5);
    EXPECT_TRUE(Active("Canvas/Garden/Snail")) << "a lost boss leaves the snail";
    // Still the 40 set before the boot: leaving brings neither the win's 50 nor a loss.
    EXPECT_EQ(HuaGarden::Health(), 40);
}

struct LivesCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    int lives;
    bool starts;
};

// GardenScenario already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GardenLives : public GardenScenario, public ::testing::WithParamInterface<LivesCase> {};

// The snail's boss needs a life as any level does: one is enough, none opens the lives panel.
TEST_P(GardenLives, TheSnailsBossNeedsALifeAsEveryLevelDoes) {
    const LivesCase& c = GetParam();
    FlowerWithSnail(40);
    Set("DB_LoveCount", c.lives);
    // The time at which lives are full again, in seconds: now plus 1800 for each life short of
    // five, so 9000 ahead with none and 7200 with one. It has to agree with the count set above.
    Set("DB_FullLoveTime", static_cast<int>(clock_->UnixMillis() / 1000) + (5 - c.lives) * 1800);
    BootOnline();
    EnterGarden();
    Tap("Canvas/Garden/Snail");
    // A fixed wait, because with no lives there is no scene change to wait for.
    Seconds(1);
    if (c.starts) {
        EXPECT_EQ(world_->sceneName(), "GameScene");
    } else {
        EXPECT_EQ(world_->sceneName(), HuaScene::kName);
        EXPECT_EQ(TopPanel(), UIPanelType::BuyLivesChinaUI);
    }
}

INSTANTIATE_TEST_SUITE_P(Lives, GardenLives,
                         ::testing::Values(LivesCase{"None", 0, false}, LivesCase{"One", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GardenScenario, AClosedGardenHasNoButtonAndSendsThePlayerToTheMap) {
    // Replaces the 30 from the set-up before the boot reads it; one level fewer keeps the garden
    // closed.
    Set("DB_iNowPassLevelID", 29);
    BootOnline();
    EXPECT_FALSE(Active("Canvas/HuaEntry/icon"));
    // Entered by a direct call, since the map shows no button to tap.
    HuaGame::Enter();
    Seconds(2);
    EXPECT_EQ(world_->sceneName(), "MapScene");
}

}  // namespace
}  // namespace hexpop::test
