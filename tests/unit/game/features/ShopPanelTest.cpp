#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/features/BuyDaojuItem.h"
#include "game/features/ChinaShopList.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopUI.h"
#include "game/features/ChinaShopView.h"
#include "game/features/SaleAdUIPanel.h"
#include "game/features/ShopDaoju.h"
#include "game/features/VideoReward.h"
#include "game/features/VideoRewardPanel.h"
#include "game/map/MapUI.h"
#include "game/platform/HostInbox.h"
#include "game/platform/HostUpdater.h"
#include "game/profile/PayManager.h"
#include "unit/game/features/ShopScreensFixture.h"

namespace hexpop::test {
namespace {

// The shop's screens on the map.
class ShopPanel : public ShopScreensFixture {
protected:
    eng::Node* Part(const std::string& path) {
        eng::Node* root = ChinaShopPanel::panel ? ChinaShopPanel::panel->node() : nullptr;
        eng::Node* n = root ? root->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    ChinaShopView* View() { return ChinaShopPanel::panel ? ChinaShopPanel::panel->view() : nullptr; }
    // Opens the shop as the map's gold counter does: on the item list.
    void OpenItems() {
        TapNode(At("Canvas/TopCenter"));
        ASSERT_NE(View(), nullptr);
        ASSERT_EQ(View()->clickIndex, ChinaShopView::kItems);
    }
    // The shown item of slot `slot` (3..10).
    ShopDaoju* Item(int slot) { return View()->Items().at(slot).get(); }
};

struct OpenerCase {
    const char* name;
    int diamonds;
    int tab;
};
void PrintTo(const OpenerCase& c, std::ostream* os) {
    *os << c.name;
}
class ShopOpener : public ShopPanel, public ::testing::WithParamInterface<OpenerCase> {};

// Each way into the shop opens the tab it asks for, and the flags are spent.
TEST_P(ShopOpener, OpensOnTheTabTheOpenerAskedFor) {
    const OpenerCase& c = GetParam();
    Set("DB_GOLD", c.diamonds);
    const std::string opener = c.name;
    if (opener == "MapDiamonds") TapNode(At("Canvas/TopRight"));
    if (opener == "MapGold") TapNode(At("Canvas/TopCenter"));
    if (opener == "Plain") UI::Instance().OpenPanel(UIPanelType::ChinaShop);
    if (opener == "LivesPanelShortOfDiamonds") {
        Set("DB_LoveCount", 2);
        Set("DB_FullLoveTime", static_cast<int>(kNow + 3 * 1800));
        TapNode(At("Canvas/TopLeft"));
        TapNode(PanelPart(UIPanelType::BuyLivesChinaUI, "bg/btnDiamond1"));
    }
    Seconds(0.5);
    ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->clickIndex, c.tab);
    EXPECT_FALSE(dm().ChinaShopOpenZuanshi || dm().ChinaShopOpendaoju);
    EXPECT_EQ(TextOf(Part("bg/body/balances/diamonds/Text")), std::to_string(c.diamonds));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopOpener,
                         ::testing::Values(OpenerCase{"MapDiamonds", 0, ChinaShopView::kDiamonds},
                                           OpenerCase{"MapGold", 0, ChinaShopView::kItems},
                                           OpenerCase{"Plain", 0, ChinaShopView::kGift},
                                           OpenerCase{"LivesPanelShortOfDiamonds", 10,
                                                      ChinaShopView::kDiamonds}),
                         [](const auto& info) { return std::string(info.param.name); });

// An item bought through its purchase panel: spent once, marked, and the panel closes; with too
// few diamonds the panel closes onto the diamond tab and nothing changes.
TEST_F(ShopPanel, ItemsAreBoughtThroughTheirPanelOrLeadToTheDiamonds) {
    OpenItems();
    int slot = ChinaShopList::kHiddenSlots;
    while (Item(slot)->bGBBuy) ++slot;
    const BuyDaojuItem item = BuyDaojuItem::Read(Item(slot)->iType);
    Set("DB_GOLD", item.money - 1);
    TapNode(Item(slot)->node());
    TapNode(PanelPart(UIPanelType::BuyDaoju, "bg/btnBuy"));
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop);
    EXPECT_EQ(View()->clickIndex, ChinaShopView::kDiamonds);
    EXPECT_EQ(Stored("DB_GOLD"), item.money - 1);

    TapNode(Part("bg/body/propshop_btn/tab2"));
    Set("DB_GOLD", item.money + 5);
    TapNode(Item(slot)->node());
    TapNode(PanelPart(UIPanelType::BuyDaoju, "bg/btnBuy"));
    EXPECT_EQ(Stored("DB_GOLD"), 5);
    EXPECT_TRUE(ChinaShopList::IsBought(item.id));
    EXPECT_TRUE(Item(slot)->node()->Find("Bought")->activeSelf());
    EXPECT_EQ(TextOf(Part("bg/body/balances/diamonds/Text")), "5");
    TapNode(Item(slot)->node());
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop) << "a bought item opens nothing";
}

// Both shop screens refresh the list by one rule: confirmed, 25 diamonds, or the diamond tab.
TEST_F(ShopPanel, BothScreensRefreshThroughTheConfirmation) {
    dm().ChinaShopOpendaoju = true;
    wm().OpenUI(EnumUIType::ChinaShopUI);
    Seconds(0.5);
    ASSERT_NE(ChinaShopUI::instance, nullptr);
    ChinaShopView* window = ChinaShopUI::instance->view();
    ASSERT_EQ(window->clickIndex, ChinaShopView::kItems);
    const std::vector<int> before = ChinaShopList::Stored();
    Set("DB_GOLD", 24);
    TapNode(window->node()->Find("daojuobj/btnRefresh"));
    TapNode(PanelPart(UIPanelType::okbuyPanel, "bg/btnOk"));
    EXPECT_EQ(window->clickIndex, ChinaShopView::kDiamonds);
    EXPECT_EQ(ChinaShopList::Stored(), before);
    EXPECT_EQ(Stored("DB_GOLD"), 24);

    window->ShowTab(ChinaShopView::kItems);
    Set("DB_GOLD", 30);
    TapNode(window->node()->Find("daojuobj/btnRefresh"));
    TapNode(PanelPart(UIPanelType::okbuyPanel, "bg/btnOk"));
    EXPECT_EQ(Stored("DB_GOLD"), 5);
    EXPECT_EQ(ChinaShopList::PaidRefreshesToday(), 1);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
}

// A diamond row buys its product through the host once; a repeated report of the same
// transaction credits nothing, and the row's first-purchase ribbon goes.
TEST_F(ShopPanel, DiamondRowsBuyThroughTheHostOnce) {
    TapNode(At("Canvas/TopRight"));
    eng::Node* row = Part("bg/body/zuanshiobj/zuanshiFather")->Child(1);
    EXPECT_TRUE(row->Find("LeftImg")->activeSelf());
    TapNode(row->Find("Buy"));
    EXPECT_EQ(Stored("DB_GOLD"), 330);
    EXPECT_EQ(Stored("PAYBubble_GOLD2"), 1);
    Seconds(1.1);
    EXPECT_FALSE(row->Find("LeftImg")->activeSelf());
    EXPECT_EQ(TextOf(Part("bg/body/balances/diamonds/Text")), "330");
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop) << "the shop stays open";

    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    HostInbox::Instance().Post(
        HostReport{"onPaySuccessChina", {"Bubble_GOLD2", "desktop-repeat"}, 0, "test"});
    HostInbox::Instance().Post(
        HostReport{"onPaySuccessChina", {"Bubble_GOLD2", "desktop-repeat"}, 0, "test"});
    Frames(2);
    eng::Log::MuteStderr(false);
    EXPECT_EQ(Stored("DB_GOLD"), 660);
    EXPECT_TRUE(log.Contains("already credited"));
}

// The countdown makes a new list as the old one ends, and the new one has eight hours.
TEST_F(ShopPanel, TheItemListChangesWhenItsEightHoursEnd) {
    OpenItems();
    const std::vector<int> first = ChinaShopList::Stored();
    EXPECT_EQ(TextOf(Part("bg/body/daojuobj/Time")), "08:00:00");
    clock_->SetSeconds(kNow + ChinaShopList::kLifeSeconds - 1);
    Seconds(1.1);
    EXPECT_EQ(TextOf(Part("bg/body/daojuobj/Time")), "08:00:00");
    EXPECT_EQ(dm().GetUserDataI("DB_RDaojuList_Time"), kNow + ChinaShopList::kLifeSeconds - 1);
    std::vector<int> shown;
    for (const auto& item : View()->Items()) shown.push_back(item->iType);
    EXPECT_EQ(shown, ChinaShopList::Stored());
    EXPECT_EQ(first.size(), shown.size());
}

// The video button asks through the notice, the host's report pays the first reward, and the
// button and the video reward panel show the wait and the next reward.
TEST_F(ShopPanel, TheVideoButtonPaysTheNextRewardAfterTheNotice) {
    UI::Instance().OpenPanel(UIPanelType::ChinaShop);
    Seconds(0.5);
    TapNode(Part("bg/AdButton"));
    TapNode(PanelPart(UIPanelType::NoticePanel, "bg/btnOk"), 1.2);
    EXPECT_EQ(Stored("DB_GB"), 100);
    EXPECT_EQ(VideoReward::Index(), 2);
    EXPECT_EQ(TextOf(Part("bg/AdButton/Text")), "300s");
    TapNode(Part("bg/AdButton"));
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop) << "no video during the wait";

    UI::Instance().OpenPanel(UIPanelType::VideoRewardPanel);
    Seconds(0.5);
    ASSERT_NE(VideoRewardPanel::panel, nullptr);
    eng::Node* rows = VideoRewardPanel::panel->node()->Find("bg/rows");
    ASSERT_EQ(rows->ChildCount(), 9u);
    EXPECT_FALSE(rows->Child(0)->Find("ysbg")->activeSelf());
    EXPECT_TRUE(rows->Child(1)->Find("ysbg")->activeSelf());
}

// The offer panel's own keys: the login gift once per profile, "Pay2" leading to the shop; any
// other offer is bought through the host, and the purchase closes it.
TEST_F(ShopPanel, OffersGiveTheLoginGiftOnceAndSellTheirProduct) {
    dm().sale_adKey = SaleAdUIPanel::kLoginRewardKey;
    UI::Instance().OpenPanel(UIPanelType::SaleAdUI);
    Seconds(0.5);
    TapNode(PanelPart(UIPanelType::SaleAdUI, "bg/btnBuy"));
    EXPECT_EQ(Stored("DB_GOLD"), 18);
    EXPECT_EQ(Stored("DB_Skill_Count_4"), 1);
    EXPECT_EQ(Stored("DB_Skill_Count_5"), 1);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    EXPECT_FALSE(SaleAdUIPanel::TakeLoginReward()) << "once per profile";
    EXPECT_EQ(Stored("DB_GOLD"), 18);

    dm().sale_adKey = SaleAdUIPanel::kShopKey;
    UI::Instance().OpenPanel(UIPanelType::SaleAdUI);
    Seconds(0.5);
    TapNode(PanelPart(UIPanelType::SaleAdUI, "bg/btnBuy"));
    EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::ChinaShop);
    UI::Instance().ClosePanel(false, false);
    UI::Instance().ClosePanel(false, false);
    Seconds(0.5);

    dm().sale_adKey = "Bubble_LB2";
    UI::Instance().OpenPanel(UIPanelType::SaleAdUI);
    Seconds(0.5);
    TapNode(PanelPart(UIPanelType::SaleAdUI, "bg/btnBuy"));
    EXPECT_EQ(Stored("DB_GOLD"), 18 + 150);
    EXPECT_EQ(Stored("PAYBubble_LB2"), 1);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << "the credited purchase closes the offer";
}

// An offer chosen by a result screen leads back to the map when it closes.
TEST_F(ShopPanel, AnOfferAfterAResultClosesToTheMap) {
    dm().sale_adKey = "Bubble_LB3";
    dm().SaleChangeMapWin = true;
    UI::Instance().OpenPanel(UIPanelType::SaleAdUI);
    Seconds(0.5);
    eng::Ref<MapUI> before(MapUI::instance);
    TapNode(PanelPart(UIPanelType::SaleAdUI, "bg/btnClose"), 1.5);
    EXPECT_FALSE(dm().SaleChangeMapWin || dm().SaleChangeMapLose);
    EXPECT_EQ(before.get(), nullptr) << "the map was left for a new one";
}

}  // namespace
}  // namespace hexpop::test
