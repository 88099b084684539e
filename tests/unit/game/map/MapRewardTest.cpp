// The map's rewards: the three star tiers of each map (the reward panel, collected once, also
// across a restart), the red dots, the map list's progress, and the level rewards on buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "game/GameRuntime.h"
#include "game/core/InitGame.h"
#include "game/map/LevelRewardUI.h"
#include "game/map/MapObjChina.h"
#include "game/map/MapPanelUI.h"
#include "game/map/MapRewardPanelSon.h"
#include "game/map/MapRewardUIPanel.h"
#include "game/map/MapScene.h"
#include "game/map/MapTables.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/PayManager.h"
#include "game/ui/UIManager.h"
#include "unit/game/map/MapFixture.h"

namespace hexpop::test {
namespace {

// Plays the map's rewards through a real scene: each test writes progress to the profile, loads
// the map, then taps or calls the panels and reads the balance, the keys and the nodes back. The
// helpers share the fixture's world and the game's singletons, so progress and edition must be set
// before Load, and the reward panel opened before a tier is looked up. Maps are counted from 1 by
// the reward panel, its keys and the tables, but from 0 by the map view and the list's entries.
class MapRewards : public MapFixture {
protected:
    // The balance a reward code credits: gold, diamonds or the booster of the code.
    int Balance(int code) {
        // The keys do not match the words: "DB_GB" holds the gold, and "DB_GOLD" holds the
        // diamonds. A code that is neither is taken for a booster's.
        if (code == ChinaPay::kGold) return dm().GetUserDataI("DB_GB");
        if (code == ChinaPay::kDiamonds) return dm().GetUserDataI("DB_GOLD");
        return PayManager::GetSkillCount(ChinaPay::BoosterType(code));
    }
    // Looks the row up by its path each time and gives null when it is not there. The component
    // belongs to the scene, so a pointer taken before Restart must not be used after it.
    MapRewardPanelSon* Tier(int tier) {
        eng::Node* row = world_->Find("Canvas/MapRewardUI/bg/Rows/Tier" + std::to_string(tier));
        return row ? row->GetComponent<MapRewardPanelSon>() : nullptr;
    }
    // The map's number is set before the panel opens, so that the panel fills its rows for that
    // map. The ASSERT ends only this helper; the calling test runs on after a failure.
    void OpenRewards(int map) {
        dm().iSelectMapRewardID = map;
        UI::Instance().OpenPanel(UIPanelType::MapRewardUI);
        Seconds(0.5);
        ASSERT_NE(MapRewardUIPanel::panel, nullptr);
    }
    // Goes through the input at the node's place on the screen, so unlike a direct ClickReward it
    // also needs the button to be reachable.
    void TapNode(const eng::Node* n) { TapAt(ScreenOf(n), 0.3); }
    // Closes the game and starts it again on the same profile file.
    void Restart() {
        // The world goes first, so that its nodes and components are destroyed before the runtime
        // is reset.
        world_.reset();
        GameRuntime::Reset();
        // The same file as before, so what the game saved is all that outlives the restart.
        // Language and edition are plain statics and are set again below.
        TestScript::Instance().Open((dir_ / "profile.db").string());
        world_ = std::make_unique<eng::World>();
        GameScenes::Register();
        MapScene::Register();
        DataManager::Instance().LocalStaticLoadData();
        BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
        InitGame::bChinaVersion = true;
    }
};

TEST_F(MapRewards, ATierIsCollectedOnceAlsoAfterARestart) {
    Passed(10, 3);
    BackFrom(10);
    // Marked as a loss, the return stays on map 1. A win of level 10, the last level of that map,
    // would show map 2.
    lm().bLoseGame = true;
    Load();
    OpenRewards(1);
    EXPECT_EQ(At("Canvas/MapRewardUI/bg/title")->GetComponent<eng::Text>()->text(), "Sunny Meadow");
    EXPECT_EQ(At("Canvas/MapRewardUI/bg/StarText")->GetComponent<eng::Text>()->text(), "30/30");
    EXPECT_FLOAT_EQ(At("Canvas/MapRewardUI/bg/bar/fill")->GetComponent<eng::Image>()->fillAmount(), 1.0f);
    // The tier's row copied: the tables are read again after the restart.
    const MapRewardRow* found = MapTables::Instance().MapRewardTier(1, 1);
    ASSERT_NE(found, nullptr);
    // A copy, because the pointer into the tables does not outlive Restart, while the reward's
    // code and count are needed after it.
    const MapRewardRow tierRow = *found;
    const MapRewardRow* row = &tierRow;
    MapRewardPanelSon* tier = Tier(1);
    ASSERT_NE(tier, nullptr);
    EXPECT_TRUE(tier->bReward);
    const int before = Balance(row->Reward);
    TapNode(tier->node()->Find("btnReward"));
    EXPECT_EQ(Balance(row->Reward), before + row->RewardCount);
    EXPECT_EQ(dm().GetUserDataI(MapRewardPanelSon::Key(1, 1)), 1);
    EXPECT_EQ(dm().GetUserDataI("DB_First_Reward"), 1);
    EXPECT_TRUE(tier->node()->Find("RewardPass")->activeSelf());
    EXPECT_FALSE(tier->node()->Find("btnReward")->activeSelf());
    // Called directly, since the button is hidden by now and a tap could not reach it.
    tier->ClickReward();
    EXPECT_EQ(Balance(row->Reward), before + row->RewardCount) << "a second tap credits nothing";

    Restart();
    // Writes the level progress again but not the tier's key, so the collected state checked below
    // has to come from the file.
    Passed(10, 3);
    BackFrom(10);
    lm().bLoseGame = true;
    Load();
    OpenRewards(1);
    tier = Tier(1);
    EXPECT_FALSE(tier->bReward);
    EXPECT_TRUE(tier->node()->Find("RewardPass")->activeSelf()) << "collected stays collected";
    // A row filled before the tier was collected elsewhere (a second panel, a second process)
    // credits nothing either.
    tier->bReward = true;
    // With bReward forced to true and this flag cleared, the row itself looks collectable. The key
    // saved in the profile must be what stops a second credit.
    dm().bclicktow = false;
    tier->ClickReward();
    EXPECT_EQ(Balance(row->Reward), before + row->RewardCount);
}

TEST_F(MapRewards, ATierOpensAtItsThresholdExactly) {
    const int t1 = MapTables::Instance().MapRewardTier(1, 1)->iStar;
    // The levels are passed with no stars, so the loop below alone decides the sum.
    Passed(5, 0);
    // Spreads exactly t1 stars, at most 3 a level: a threshold of 10 gives levels 1 to 4 the stars
    // 3, 3, 3 and 1. One star more or less would no longer test the edge.
    for (int level = 1, left = t1; left > 0; ++level, left -= std::min(left, 3))
        dm().SaveUserDate("DB_LevelStar_" + std::to_string(level), std::min(left, 3));
    BackFrom(5);
    lm().bLoseGame = true;
    Load();
    OpenRewards(1);
    EXPECT_TRUE(Tier(1)->bReward);
    MapRewardPanelSon* locked = Tier(2);
    EXPECT_FALSE(locked->bReward);
    const eng::Node* button = locked->node()->Find("btnReward");
    // A locked tier keeps the usual button picture and is only made untappable.
    EXPECT_FALSE(button->GetComponent<eng::Button>()->interactable());
    EXPECT_EQ(button->GetComponent<eng::Image>()->sprite()->path(), MapRewardPanelSon::kRewardBtnSprite);
    EXPECT_EQ(locked->node()->Find("StarText")->GetComponent<eng::Text>()->text(),
              std::to_string(t1) + "/" + std::to_string(MapTables::Instance().MapRewardTier(1, 2)->iStar));
}

// The map reward button's dot follows the shown map, the map list's any map; both go out once
// the last tier is collected.
TEST_F(MapRewards, RedDotsShowWhileSomethingCanBeCollected) {
    // All 30 stars of map 1, so its three tiers can be collected at once.
    Passed(10, 3);
    BackFrom(10);
    lm().bLoseGame = true;
    Load();
    MapUI& map = *MapUI::instance;
    // Both lambdas find the node anew at each call, so they give the dot's present state.
    auto headerDot = [&] { return At("Canvas/Header/mapRewardIconClick/RenwuHongDian")->activeSelf(); };
    auto listDot = [&] { return At("Canvas/Leftdown/leftdown/mapBtnHongdian")->activeSelf(); };
    EXPECT_TRUE(headerDot());
    EXPECT_TRUE(listDot());
    // GoMap counts from 0: this is map 2, where no level has a star yet.
    map.GoMap(1);
    EXPECT_FALSE(headerDot()) << "nothing to collect on map 2";
    EXPECT_TRUE(listDot()) << "map 1 still has";
    map.GoMap(0);
    OpenRewards(1);
    for (int tier = 1; tier <= 3; ++tier) {
        // Cleared before each direct click, so that the click before it does not stand in the way
        // of the next tier.
        dm().bclicktow = false;
        Tier(tier)->ClickReward();
        EXPECT_EQ(headerDot(), tier < 3) << "tier " << tier;
    }
    EXPECT_FALSE(listDot());
}

TEST_F(MapRewards, TheMapListShowsEachMapsProgressAndShowsThePickedMap) {
    Passed(10, 3);
    // Marks the three tiers as collected by their keys alone, without opening the panel or
    // crediting anything.
    for (int t = 1; t <= 3; ++t) dm().SaveUserDate(MapRewardPanelSon::Key(1, t), 1);
    // Gives map 2 three stars, too few for its first tier but enough to move its bar.
    dm().SaveUserDate("DB_LevelStar_11", 3);
    BackFrom(11);
    lm().bLoseGame = true;
    Load();
    UI::Instance().OpenPanel(UIPanelType::maplistPanel);
    Seconds(0.5);
    ASSERT_NE(MapPanelUI::panel, nullptr);
    ASSERT_EQ(MapPanelUI::panel->entries().size(), 26u);
    MapObjChina& done = *MapPanelUI::panel->entries()[0];
    EXPECT_EQ(done.iTiers, 3);
    EXPECT_FALSE(done.node()->Find("Reward")->activeSelf()) << "all collected";
    EXPECT_EQ(done.node()->GetComponent<eng::Image>()->sprite()->path(), MapObjChina::kFinishedSprite);
    MapObjChina& second = *MapPanelUI::panel->entries()[1];
    EXPECT_EQ(second.iTiers, 0);
    // The first tier ends at 0.4 of the list's bar, and the way there is filled in proportion: 3
    // stars towards a threshold of 10 give 0.12.
    EXPECT_NEAR(second.fFill, 0.4f * 3 / MapTables::Instance().MapRewardTier(2, 1)->iStar, 1e-5);
    EXPECT_EQ(second.iRewardTier, 1);
    EXPECT_EQ(second.node()->Find("Range")->GetComponent<eng::Text>()->text(), "Levels 11-20");
    // Entry 5 is map 6, hence the 6 in the table lookup below and the index 5 after the pick.
    MapObjChina& empty = *MapPanelUI::panel->entries()[5];
    EXPECT_FLOAT_EQ(empty.fFill, 0);
    EXPECT_EQ(empty.node()->Find("Reward/icon")->GetComponent<eng::Image>()->sprite()->path(),
              MapObjChina::kIconBase + std::to_string(MapTables::Instance().MapRewardTier(6, 1)->Reward));
    // Picking another map closes the list and shows it.
    empty.ClickMap();
    Seconds(0.6);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_EQ(MapUI::instance->iMapIndex, 5);
}

TEST_F(MapRewards, ALevelRewardIsCollectedOnceAndLeavesTheMap) {
    const LevelRewardRow* reward = MapTables::Instance().LevelReward(15);
    ASSERT_NE(reward, nullptr);
    // Level 14 is the next to play, so the gift of level 15 shows but cannot be opened yet.
    Passed(13);
    BackFrom(13);
    lm().bLoseGame = true;
    Load();
    Seconds(0.5);
    eng::Node* gift = Button(15)->rewardObj();
    ASSERT_TRUE(gift->activeSelf());
    EXPECT_EQ(gift->name(), "RewardObj_15");
    // A gift has two pictures: unicon until the level before it is passed, icon from then on.
    EXPECT_EQ(gift->Find("icon")->GetComponent<eng::Image>()->sprite()->path(),
              "Img/mapicon/" + reward->unicon);
    // Before level 14 is passed: the tip, no window.
    Button(15)->ClickLevelReward();
    Seconds(0.3);
    EXPECT_TRUE(Button(15)->tip()->activeSelf());
    EXPECT_EQ(Button(15)->tip()->Find("Text")->GetComponent<eng::Text>()->text(),
              "Pass level 14 to open this gift!");
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::LevelRewardUI));

    Passed(14);
    // The number of passed levels is loaded again before the map is shown again, since the new
    // progress was saved behind the running scene's back. The gift is then fetched anew from the
    // button.
    UserManager::Instance().LoadNowPassLevelNumber();
    MapUI::instance->GoMap(1);
    gift = Button(15)->rewardObj();
    EXPECT_EQ(gift->Find("icon")->GetComponent<eng::Image>()->sprite()->path(),
              "Img/mapicon/" + reward->icon);
    // Read before the window opens, so the check below covers a credit at any moment from opening
    // to closing.
    const int before = Balance(reward->RewardID);
    Button(15)->ClickLevelReward();
    Seconds(0.5);
    ASSERT_TRUE(UIManager::Instance().IsOpen(EnumUIType::LevelRewardUI));
    auto* window = static_cast<LevelRewardUI*>(UIManager::Instance().GetUI(EnumUIType::LevelRewardUI));
    window->CloseReward();
    // The second call comes in the same frame, before the window had time to close, like a fast
    // double tap.
    window->CloseReward();
    Seconds(0.6);
    EXPECT_EQ(Balance(reward->RewardID), before + reward->RewardCount) << "credited once";
    EXPECT_EQ(dm().GetUserDataI(LevelRewardUI::Key(15)), 1);
    EXPECT_FALSE(Button(15)->rewardObj()->activeSelf()) << "a collected reward leaves the map";
    // Calls the handler although the gift is hidden: a collected reward must not open its window
    // by any route.
    Button(15)->ClickLevelReward();
    Seconds(0.5);
    EXPECT_FALSE(UIManager::Instance().IsOpen(EnumUIType::LevelRewardUI));
}

TEST_F(MapRewards, LevelRewardsAreTheDomesticEditionsOnly) {
    // Set before Load, which builds the scene. With level 14 passed, the domestic edition would
    // offer the gift of level 15 here.
    InitGame::bChinaVersion = false;
    Passed(14);
    BackFrom(14);
    lm().bLoseGame = true;
    Load();
    EXPECT_FALSE(Button(15)->rewardObj()->activeSelf());
    EXPECT_FALSE(At("Canvas/Header/mapRewardIconClick")->activeSelf());
}

}  // namespace
}  // namespace hexpop::test
