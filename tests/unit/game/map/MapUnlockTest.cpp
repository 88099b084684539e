// After a level is passed for the first time: the marker's walk, the unlock, the next map's
// cloud, and what opens next; at the last level of a map and at the last level of the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Button.h"
#include "game/core/InitGame.h"
#include "game/map/LevelBtnScriptMin.h"
#include "game/map/MapCloud.h"
#include "unit/game/map/MapFixture.h"

namespace hexpop::test {
namespace {

class MapUnlock : public MapFixture {};

TEST_F(MapUnlock, TheMarkerWalksOverTheDotsAndTheNextLevelOpens) {
    FirstWinOf(3, 2);
    Load();
    // The marker stands on the level passed; the next one is still locked.
    LevelBtnScript* next = Button(4);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->locked());
    ASSERT_NE(Buttons().Girl(), nullptr);
    EXPECT_FLOAT_EQ(Buttons().Girl()->localPosition().x, Button(3)->node()->localPosition().x);
    const auto& dots = Buttons().LBtnObjMin[2];
    for (const auto& d : dots) ASSERT_TRUE(d && !d->passed());
    Seconds(0.25);
    EXPECT_TRUE(dm().bGrilMoveing) << "the walk starts 0.2 s in";
    TapLevel(3, 0);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "no taps while the marker walks";
    Seconds(0.6);
    EXPECT_TRUE(dots[0]->passed());
    EXPECT_TRUE(dots[1]->passed());
    EXPECT_FALSE(dots[2]->passed()) << "the dots light 0.6 s apart";
    ASSERT_TRUE(RunUntil([&] { return !dm().bGrilMoveing; }, 2));
    EXPECT_FALSE(next->locked());
    EXPECT_FALSE(lm().bOpenNewLevel);
    EXPECT_EQ(lm().iNowSelectLevelIndex, 4);
    EXPECT_NEAR(Buttons().Girl()->localPosition().y, next->node()->localPosition().y + BtnManager::kGirlLift,
                0.01);
    EXPECT_EQ(Button(3)->istarNb, 2) << "the stars of the level passed came in";
    Seconds(0.35);
    EXPECT_EQ(Top(), UIPanelType::Play) << "0.3 s after the unlock: the next level's window";
    EXPECT_EQ(lm().iNowSelectLevelIndex, 4);
}

// The last level of a map: the next map shows, its cloud clears, its first level opens
// without a walk and its window follows the zoom-in; the map change is then used up.
TEST_F(MapUnlock, TheLastLevelOfAMapClearsTheNextMapsCloud) {
    FirstWinOf(10);
    ASSERT_TRUE(lm().bGoNextMap);
    Load();
    EXPECT_EQ(MapUI::instance->iMapIndex, 1);
    Seconds(0.3);
    ASSERT_NE(View().cloud(), nullptr);
    EXPECT_EQ(View().cloud()->currentClip(), "map2_unlock");
    EXPECT_FALSE(dm().bGrilMoveing) << "no walk";
    EXPECT_FALSE(Button(11)->locked());
    EXPECT_EQ(lm().iNowSelectLevelIndex, 11);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "the window waits for the zoom-in";
    ASSERT_TRUE(RunUntil([&] { return Top() == UIPanelType::Play; }, 4));
    EXPECT_EQ(lm().iNowSelectLevelIndex, 11);
    EXPECT_FALSE(lm().bGoNextMap) << "used by the unlock";
}

// A level started before the unlock used the map change does not carry it into the next
// visit.
TEST_F(MapUnlock, AMapChangeTheSceneDidNotUseEndsWithTheScene) {
    FirstWinOf(10);
    Load();
    Seconds(0.1);
    world_->LoadScene("SplashScene");
    Frames(2);
    EXPECT_FALSE(lm().bGoNextMap);
}

TEST_F(MapUnlock, AfterTheLastLevelTheMarkerStaysOnIt) {
    FirstWinOf(600);
    EXPECT_FALSE(lm().bOpenNewLevel);
    Load();
    EXPECT_EQ(MapUI::instance->iMapIndex, MapLayout::kMapCount - 1);
    ASSERT_NE(Buttons().Girl(), nullptr);
    EXPECT_FLOAT_EQ(Buttons().Girl()->localPosition().x, Button(600)->node()->localPosition().x);
    Seconds(1);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "there is no level 601 to open";
}

// A level passed before: no walk, the next level's window 0.3 s after the map opens.
TEST_F(MapUnlock, AWinOfALevelPassedBeforeOpensTheNextLevel) {
    Passed(40);
    BackFrom(3);
    lm().bLastWin = true;
    Load();
    Seconds(0.2);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    Seconds(0.2);
    EXPECT_EQ(Top(), UIPanelType::Play);
    EXPECT_EQ(lm().iNowSelectLevelIndex, 4);
    EXPECT_FALSE(dm().bGrilMoveing);
}

// The 7-day gift that comes after level 1 instead of level 2's window leads to that window when
// it closes.
TEST_F(MapUnlock, TheGiftAfterLevelOneLeadsToLevelTwosWindow) {
    InitGame::bChinaVersion = true;
    InitGame::bEnios = false;
    dm().bisTestPack = true;  // online
    FirstWinOf(1);
    Load();
    ASSERT_TRUE(RunUntil([&] { return Top() == UIPanelType::SignReward7UI; }, 5));
    EXPECT_TRUE(dm().Openplay1);
    UI::Instance().ClosePanel(false);
    ASSERT_TRUE(RunUntil([&] { return Top() == UIPanelType::Play; }, 2));
    EXPECT_EQ(lm().iNowSelectLevelIndex, 2);
    EXPECT_FALSE(dm().Openplay1);
}

// What follows an unlock instead of the level window, by the level unlocked and the edition.
struct StepCase {
    const char* name;
    int passed;  // the level passed for the first time
    bool domestic, enios, closePacks;
    UIPanelType expected;
    bool gift7Marked;
};

class UnlockStep : public MapFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UnlockStep, OpensWhatTheLevelAsksFor) {
    const StepCase& c = GetParam();
    InitGame::bChinaVersion = c.domestic;
    InitGame::bEnios = c.enios;
    InitGame::bCloseLBForEnIos = c.closePacks;
    dm().bGooglePay = false;
    dm().bisTestPack = true;  // online
    FirstWinOf(c.passed);
    Load();
    ASSERT_TRUE(RunUntil([&] { return !lm().bOpenNewLevel && !dm().bGrilMoveing; }, 4));
    Seconds(0.5);
    EXPECT_EQ(Top(), c.expected);
    EXPECT_EQ(dm().GetUserDataI("DB_FirstSign7"), c.gift7Marked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, UnlockStep,
    ::testing::Values(
        // The 7-day gift opens after level 1 instead of the level window.
        StepCase{"GiftAfterLevel1", 1, true, false, false, UIPanelType::SignReward7UI, true},
        StepCase{"NoGiftInTheEnglishIosEdition", 1, true, true, true, UIPanelType::Play, false},
        // After level 4 the domestic map-reward tutorial, nothing in the global edition.
        StepCase{"MapRewardTutorial", 4, true, true, true, UIPanelType::MapRewardUI, false},
        StepCase{"NoTutorialInTheGlobalEdition", 4, false, false, true, UIPanelType::NONE, false},
        // After level 5 the login gift's pack offer (domestic, packs not closed).
        StepCase{"PackOfferAfterLevel5", 5, true, false, false, UIPanelType::SaleAdUI, false},
        StepCase{"NoPackOfferWhenPacksAreClosed", 5, true, false, true, UIPanelType::Play, false},
        StepCase{"AnyOtherLevel", 7, true, true, true, UIPanelType::Play, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::test
