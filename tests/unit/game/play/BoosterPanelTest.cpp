// The booster screens outside a level: the pre-level panel with its tiles, the booster bag and
// the other editions' purchase panel, driven through their template objects.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopView.h"
#include "game/platform/Host.h"
#include "game/platform/InitAndroid.h"
#include "game/play/Booster.h"
#include "game/play/BoosterComponents.h"
#include "game/play/BuySkillUIPanel.h"
#include "game/play/PackSkillIcon.h"
#include "game/play/PackSkillIconUIPanel.h"
#include "game/play/PlayPanel.h"
#include "game/play/PlaySkillSelect.h"
#include "game/profile/PayManager.h"
#include "game/ui/GameScenes.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// Shared start for the screens outside a level: static tables loaded, English texts, the domestic
// edition, each booster unlocked and none in stock beyond what a test adds. Tests then write
// profile keys, open a panel and call its methods directly, reading results from the panel's nodes
// and the profile.
class BoosterScreens : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameScenes::Register();
        DataManager::Instance().LocalStaticLoadData();
        BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
        InitGame::bChinaVersion = true;
        // SetUp unlocks each type, so a test about a locked booster has to write 0 back, and must
        // do so before it opens the panel.
        for (int t = 0; t < Booster::kTypes; ++t) dm().SaveUserDate("DB_SkillOpen_" + std::to_string(t), 1);
        dm().SaveUserDate("DB_LoveCount", dm().iLoveMaxAll);
    }
    // Both values are statics that outlive a test, and the purchase cases change them. Without the
    // reset, a later test would inherit another edition or another opened booster.
    void TearDown() override {
        InitGame::bChinaVersion = true;
        DataManager::iSkillOpenType = 0;
        UiFixture::TearDown();
    }
    static DataManager& dm() { return DataManager::Instance(); }
    // The half second lets the opening run before the check. A failed ASSERT_TRUE leaves only this
    // helper, not the test that called it.
    void Open(UIPanelType t) {
        UI::Instance().OpenPanel(t);
        Seconds(0.5);
        ASSERT_TRUE(UI::Instance().IsPanelOpen(t));
    }
    // Accepts a null node, so a wrong path shows up as "<no text>" in the failed comparison
    // instead of a crash.
    static std::string TextOf(const eng::Node* n) {
        const auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
};

// Tiles are indexed by booster type. The four of them cover the states a tile can start in: type 0
// locked, type 1 without stock but given by the level, type 2 with a stock of 4, type 3 with
// neither.
TEST_F(BoosterScreens, PreLevelTilesToggleTheChoiceAndTheGiftArrowHoldsPlay) {
    LevelManager::Instance().iNowSelectLevelIndex = 16;
    // Chosen before the panel opens, to play the part of a choice left over from an earlier visit.
    Booster::SetSelected(3, true);
    PayManager::AddSkill(2, 4);
    dm().SaveUserDate("DB_SkillOpen_0", 0);
    Open(UIPanelType::Play);
    PlayPanel& p = *PlayPanel::panel;
    EXPECT_FALSE(Booster::Selected(3)) << "opening the panel clears an earlier choice";
    EXPECT_EQ(TextOf(p.node()->Find("bg/title")), "Level : 16");

    PlaySkillSelect& locked = *p.tiles[0];
    PlaySkillSelect& line = *p.tiles[1];
    PlaySkillSelect& third = *p.tiles[2];
    EXPECT_FALSE(locked.SkillNumberBg->activeSelf());
    EXPECT_EQ(TextOf(line.SkillCountText->node()), "1") << "level 16 gives one long line";
    EXPECT_EQ(TextOf(third.SkillCountText->node()), "4");
    EXPECT_EQ(TextOf(p.tiles[3]->SkillCountText->node()), "+");

    locked.ClickSelectSkill();
    EXPECT_FALSE(Booster::Selected(0)) << "a locked booster cannot be chosen";

    // The arrow is tied to the gift's choice: while it shows, OnPlay leaves the panel open.
    // Choosing tile 1 hides it, and taking the choice back shows it again.
    ASSERT_TRUE(p.ArrowGuide->activeSelf());
    p.OnPlay();
    Seconds(0.5);
    EXPECT_TRUE(UI::Instance().IsPanelOpen(UIPanelType::Play)) << "play waits for the gift's tile";

    line.ClickSelectSkill();
    EXPECT_TRUE(Booster::Selected(1));
    EXPECT_EQ(DataManager::iSkillOpenType, 1);
    EXPECT_TRUE(line.SkillSelect->activeSelf());
    EXPECT_FALSE(line.SkillCountText->node()->activeSelf());
    EXPECT_FALSE(p.ArrowGuide->activeSelf());
    line.ClickSelectSkill();
    EXPECT_FALSE(Booster::Selected(1));
    EXPECT_TRUE(p.ArrowGuide->activeSelf());
    // Choices are independent of each other, so two can be held at once. Both must outlive the
    // panel when it closes through OnPlay, because the level reads them at its start.
    line.ClickSelectSkill();
    third.ClickSelectSkill();

    p.OnPlay();
    Seconds(0.5);
    EXPECT_FALSE(UI::Instance().IsPanelOpen(UIPanelType::Play));
    EXPECT_EQ(dm().ChangeSceneType, EnumSceneType::GameScene);
    EXPECT_TRUE(Booster::Selected(1));
    EXPECT_TRUE(Booster::Selected(2));
}

// The host only records what it is asked for, and the test calls AdReward itself in place of a
// finished video. That separates the request from the reward.
TEST_F(BoosterScreens, FreeBoosterVideoIsAskedOnceAndItsReportChoosesTheBooster) {
    struct VideoHost : Host {
        void Pay(const PayRequest&) override {}
        void ShowRewardedVideo(VideoPlacement p) override { asked.push_back(p); }
        std::vector<VideoPlacement> asked;
    } host;
    // The host is a local object and is installed by address, so it has to be uninstalled before
    // the test's end.
    Host::Install(&host);
    LevelManager::Instance().iNowSelectLevelIndex = 3;
    Open(UIPanelType::Play);
    PlayPanel& p = *PlayPanel::panel;
    // The second call must add no request: the recorded list is compared as a whole and holds
    // exactly one PreLevel entry.
    p.OnVideo();
    p.OnVideo();
    EXPECT_EQ(host.asked, std::vector<VideoPlacement>{VideoPlacement::PreLevel});
    EXPECT_FALSE(p.node()->Find("bg/btnVideo")->activeSelf());

    InitAndroid::AdReward(true);
    // Which booster comes out is drawn, so the test sums over the pre-level types. Stocks start at
    // 0, hence one chosen and one in stock means a single booster was given.
    int chosen = 0, stock = 0;
    for (int t = 0; t < Booster::kPreLevelTypes; ++t) {
        chosen += Booster::Selected(t) ? 1 : 0;
        stock += PayManager::GetSkillCount(t);
    }
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(stock, 1);
    Host::Install(nullptr);
}

// The counterpart of leaving through OnPlay: here the choice must go, and ChangeSceneType stays
// None because no level was asked for.
TEST_F(BoosterScreens, ClosingThePreLevelPanelWithoutPlayingDropsTheChoice) {
    LevelManager::Instance().iNowSelectLevelIndex = 3;
    PayManager::AddSkill(3, 1);
    Open(UIPanelType::Play);
    PlayPanel::panel->tiles[3]->ClickSelectSkill();
    ASSERT_TRUE(Booster::Selected(3));
    UI::Instance().ClosePanel(true, false);
    Seconds(0.5);
    EXPECT_FALSE(Booster::Selected(3));
    EXPECT_EQ(dm().ChangeSceneType, EnumSceneType::None);
}

// Three cells are filled, in this order: counted types 2 and 5, then timed type 4. Type 0 has a
// stock of 5 and still gets no cell.
TEST_F(BoosterScreens, BagListsCountedAndTimedBoostersAndCountsTheTimeDown) {
    PayManager::AddSkill(0, 5);  // the bag shows types 1 to 6
    PayManager::AddSkill(2, 3);
    PayManager::AddSkill(5, 1);
    const int64_t now = Util::GetNowTime();
    // A timed booster is stored as a comma-separated list of end times in seconds. The first entry
    // ends in 7230 s; the second ends in 30 s and must not produce a cell, which the loop over the
    // null cells from index 3 confirms.
    dm().SaveUserDate("DB_Skill_Count_Time_4",
                      std::to_string(now + 2 * 3600 + 30) + "," + std::to_string(now + 30));
    Open(UIPanelType::PackSkillIconUI);
    PackSkillIconUIPanel& p = *PackSkillIconUIPanel::panel;
    EXPECT_EQ(TextOf(p.node()->Find("bg/title")), "Bag");
    // Three boosters would fit in one row, but the bag keeps at least two, so the other five cells
    // are present with bisNull set and their icon hidden.
    ASSERT_EQ(p.cells.size(), 8u) << "two rows of four";
    const PackSkillIcon& third = *p.cells[0];
    EXPECT_EQ(third.data.skillID, 2);
    EXPECT_EQ(TextOf(third.node()->Find("Count")), "x3");
    EXPECT_EQ(p.cells[1]->data.skillID, 5);
    PackSkillIcon& timed = *p.cells[2];
    EXPECT_TRUE(timed.data.btime) << "the entry with 30 s left no longer counts";
    EXPECT_TRUE(timed.node()->Find("Time")->activeSelf());
    EXPECT_FALSE(timed.node()->Find("Count")->activeSelf());
    EXPECT_EQ(TextOf(timed.node()->Find("Time/Text")), "02:00");
    for (size_t i = 3; i < p.cells.size(); ++i) {
        EXPECT_TRUE(p.cells[i]->data.bisNull);
        EXPECT_FALSE(p.cells[i]->node()->Find("Icon")->activeSelf());
    }
    // From 7230 s, the 0.5 s of opening and these 60.1 s leave about 7169 s. That is 1 h 59 min
    // once the seconds are dropped, so the text has to change while the panel stays open.
    Seconds(60.1);
    EXPECT_EQ(TextOf(timed.node()->Find("Time/Text")), "01:59");

    p.cells[0]->OnClick();
    eng::Node* remark = p.cells[0]->node()->Find("Remark");
    // The two waits bracket the delay: still hidden 0.1 s after the tap, visible at 0.3 s.
    Seconds(0.1);
    EXPECT_FALSE(remark->activeSelf()) << "shown a moment after the tap";
    Seconds(0.2);
    ASSERT_TRUE(remark->activeSelf());
    EXPECT_EQ(TextOf(remark->Find("Title")), BaseUIAnimation::GetLanguage("DaojuName2"));
    EXPECT_EQ(TextOf(remark->Find("Text")).find("<BR>"), std::string::npos);
    // The first cell's remark goes at once, while the tapped cell's own remark again needs its
    // delay, hence the wait that follows.
    p.cells[1]->OnClick();
    EXPECT_FALSE(remark->activeSelf()) << "another tap hides it";
    Seconds(0.3);
    // The magic arrow's description is two lines in the table.
    const std::string arrow = TextOf(p.cells[1]->node()->Find("Remark/Text"));
    EXPECT_EQ(arrow.find("<BR>"), std::string::npos) << arrow;
    EXPECT_NE(arrow.find('\n'), std::string::npos) << arrow;
    p.HideRemarks();
    EXPECT_FALSE(p.cells[1]->node()->Find("Remark")->activeSelf());
}

// Each end time in the list is a booster of its own. Nine of them need three rows of four, so 12
// cells, of which the last three are empty.
TEST_F(BoosterScreens, BagGrowsARowForEveryFourMoreBoosters) {
    const int64_t later = Util::GetNowTime() + 3600;
    std::string list;
    for (int i = 0; i < 9; ++i) list += (i ? "," : "") + std::to_string(later + i);
    dm().SaveUserDate("DB_Skill_Count_Time_6", list);
    Open(UIPanelType::PackSkillIconUI);
    PackSkillIconUIPanel& p = *PackSkillIconUIPanel::panel;
    ASSERT_EQ(p.cells.size(), 12u);
    eng::Node* bg = p.node()->Find("bg");
    // The board is 500 high for the two rows it starts with, and the third row adds one
    // kCellHeight.
    EXPECT_FLOAT_EQ(bg->size().y, 500 + PackSkillIconUIPanel::kCellHeight);
    const eng::Node* last = p.cells.back()->node();
    // Compares bottom edges: a node's centre minus half its height. The last cell's edge must lie
    // higher than the board's, or the board has not grown with the rows.
    EXPECT_GT(last->position().y - last->size().y / 2, bg->position().y - bg->size().y / 2)
        << "inside the board";
}

// Seconds are cut off, not rounded: 7199 s is 1 h 59 min 59 s and reads "01:59". Hours do not roll
// over into days, so 86400 s reads "24:00".
TEST(PackSkillIconText, TimeLeftIsHoursAndMinutes) {
    EXPECT_EQ(PackSkillIcon::TimeText(0), "00:00");
    EXPECT_EQ(PackSkillIcon::TimeText(59), "00:00");
    EXPECT_EQ(PackSkillIcon::TimeText(7199), "01:59");
    EXPECT_EQ(PackSkillIcon::TimeText(86400), "24:00");
    // The reward codes' pictures: types 1..6 are codes 4..9.
    EXPECT_EQ(PackSkillIcon::IconPath(1), "Img/SigninUI/signin_icon_4");
    EXPECT_EQ(PackSkillIcon::IconPath(3), "Img/SigninUI/signin_icon_6");
    EXPECT_EQ(PackSkillIcon::IconPath(6), "Img/SigninUI/signin_icon_9");
}

// One purchase attempt. The offer is an index, 0 to 2 for packs of one, three and nine; left is
// the balance expected afterwards. DB_GB holds the gold coins and DB_GOLD the diamonds. A case
// with credited 0 also expects the panel to stay open.
struct OfferCase {
    const char* name;
    bool domestic;
    int openType, stockType;
    const char* balanceKey;
    int balance, offer, left, credited;
    bool shop;
};
// The in-level purchase panels show two currencies with gem-like pictures: the window set's
// gems (balance and quick button) must look as they do on the win window, and unlike the
// diamonds of the third button.
TEST_F(BoosterScreens, PurchasePanelsTellGemsFromDiamonds) {
    constexpr const char* kGemsPicture = "Img/bubble/42";  // the win window's "Total Gems"
    auto sprite = [](const char* path) {
        const eng::Node* n = UI::Instance().TopPanel()->node()->Find(path);
        const auto* image = n ? n->GetComponent<eng::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->path() : std::string("<none>");
    };
    for (UIPanelType t : {UIPanelType::BuySkillUIChina, UIPanelType::BuyGangUI}) {
        SCOPED_TRACE(static_cast<int>(t));
        Open(t);
        EXPECT_EQ(sprite("bg/gems/icon"), kGemsPicture);
        EXPECT_EQ(sprite("bg/btnGems/gem"), kGemsPicture);
        EXPECT_NE(sprite("bg/btnDiamonds/diamond"), kGemsPicture);
        // Closed before the next round, so that the sprite lookup finds the second panel on top.
        UI::Instance().ClosePanel();
        Seconds(0.5);
    }
}

class OtherEditionBuy : public BoosterScreens, public ::testing::WithParamInterface<OfferCase> {};

// Diamonds and gold fail differently: 14 diamonds against a price of 15 open the shop, while 800
// gold against 850 changes nothing.
TEST_P(OtherEditionBuy, OffersPayInTheirCurrencyOrDoNothing) {
    const OfferCase c = GetParam();
    // Edition and booster type are set before opening, since iSkillType is expected to be right as
    // soon as the panel is up.
    InitGame::bChinaVersion = c.domestic;
    DataManager::iSkillOpenType = c.openType;
    dm().SaveUserDate(c.balanceKey, c.balance);
    Open(UIPanelType::BuySkillUI);
    BuySkillUIPanel& p = *BuySkillUIPanel::panel;
    EXPECT_EQ(p.iSkillType, c.stockType);
    p.Buy(c.offer);
    Seconds(0.5);
    EXPECT_EQ(dm().GetUserDataI(c.balanceKey), c.left);
    EXPECT_EQ(dm().GetUserDataI("DB_Skill_Count_" + std::to_string(c.stockType)), c.credited);
    EXPECT_EQ(UI::Instance().IsPanelOpen(UIPanelType::BuySkillUI), c.credited == 0);
    // The shop takes the opener's wish: it shows its diamonds.
    ChinaShopView* shop = ChinaShopPanel::panel ? ChinaShopPanel::panel->view() : nullptr;
    // No shop panel counts as false, so the same line demands the diamond page in the one shop
    // case and its absence in the others.
    EXPECT_EQ(shop && shop->clickIndex == ChinaShopView::kDiamonds, c.shop);
}

// SkillPrice: type 1 costs 300 / 850 / 2400 gold coins; type 5 costs 15 / 40 / 110 diamonds.
// SkillPriceChina: type 1 costs 400 gold coins for one.
INSTANTIATE_TEST_SUITE_P(
    Offers, OtherEditionBuy,
    ::testing::Values(OfferCase{"OneForGold", false, 1, 1, "DB_GB", 400, 0, 100, 1, false},
                      OfferCase{"ThreeForGoldTooFew", false, 1, 1, "DB_GB", 800, 1, 800, 0, false},
                      OfferCase{"NineForDiamonds", false, 5, 5, "DB_GOLD", 120, 2, 10, 9, false},
                      OfferCase{"DiamondsTooFewOpenTheShop", false, 5, 5, "DB_GOLD", 14, 0, 14, 0, true},
                      OfferCase{"DomesticPrices", true, 1, 1, "DB_GB", 400, 0, 0, 1, false}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace hexpop::test
