/*
 * Drives the gift, VIP and store screens on a running level list: a test stores a profile state,
 * opens a screen, taps its buttons and reads back both the shown text and the stored values.
 * Reward24UI, Play and SaleAdUI are panels reached through UI and PanelPart, while the other
 * screens are windows reached through wm() and WindowPart. Seconds runs the screens, and clock_
 * sets the time of day separately. Tests for another edition apply it before opening their window.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Text.h"
#include "game/data/LevelManager.h"
#include "game/features/BuyGoldSon.h"
#include "game/features/BuyGoldUI.h"
#include "game/features/ChinaShopUI.h"
#include "game/features/ChinaShopView.h"
#include "game/features/FirstPacks.h"
#include "game/features/PreLevelOffer.h"
#include "game/features/Reward24.h"
#include "game/features/Reward24UIPanel.h"
#include "game/features/SaleAdUIPanel.h"
#include "game/features/Vip7UI.h"
#include "game/map/MapUI.h"
#include "game/platform/HostUpdater.h"
#include "game/profile/PayManager.h"
#include "game/ui/BuyLivesUI.h"
#include "game/ui/Edition.h"
#include "unit/game/features/ShopScreensFixture.h"

namespace hexpop::test {
namespace {

// The gift, VIP and store screens on the level list.
class GiftScreens : public ShopScreensFixture {
protected:
    // The part at `path` of the open window `type`.
    eng::Node* WindowPart(EnumUIType type, const std::string& path) {
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The
        // test therefore runs on after a failure, which is why the next line asks IsOpen again
        // before it looks inside the window.
        EXPECT_TRUE(wm().IsOpen(type)) << EnumUITypeName(type);
        eng::Node* n = wm().IsOpen(type) ? wm().GetUIObject(type)->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    // False for a null node and for a node without a Button as well as for a greyed button. An
    // expectation of false does not prove that the button exists; WindowPart reports a missing
    // part itself.
    static bool Usable(eng::Node* n) {
        auto* b = n ? n->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable();
    }
    // A failed ASSERT leaves this helper only, and the calling test goes on.
    void OpenWindow(EnumUIType type) {
        wm().OpenUI(type);
        Seconds(0.5);
        ASSERT_TRUE(wm().IsOpen(type)) << EnumUITypeName(type);
    }
    void CloseWindow(EnumUIType type) {
        TapNode(WindowPart(type, "Panel/bg/btnClose"), 1);
        EXPECT_FALSE(wm().IsOpen(type));
    }
};

// The 24-hour gift's button waits for the day, counting down; then a tap gives the gift and
// closes the panel.
TEST_F(GiftScreens, TheDayGiftCountsDownThenGivesOnce) {
    // The gift's day starts at the fixture's current time, so the panel opens with the full
    // 24:00:00 to wait.
    Set(Reward24::kStartKey, static_cast<int>(kNow));
    UI::Instance().OpenPanel(UIPanelType::Reward24UI);
    Seconds(0.5);
    // The node is kept for the whole test, so the panel has to update this button in place rather
    // than build a new one.
    eng::Node* get = PanelPart(UIPanelType::Reward24UI, "bg/btnGet");
    EXPECT_FALSE(Usable(get));
    EXPECT_EQ(TextOf(PanelPart(UIPanelType::Reward24UI, "bg/wait/Time")), "24:00:00");
    TapNode(get);
    EXPECT_EQ(Stored(Reward24::kTakenKey), 0);

    // Setting clock_ changes the time of day, and the 1.1 s that follow let the panel refresh its
    // text. Those seconds do not move clock_, so the text reads 00:00:03 and not 00:00:02.
    clock_->SetSeconds(kNow + Reward24::kWaitSeconds - 3);
    Seconds(1.1);
    EXPECT_EQ(TextOf(PanelPart(UIPanelType::Reward24UI, "bg/wait/Time")), "00:00:03");
    // One second past the wait, because at exactly 86400 s the gift is still closed.
    clock_->SetSeconds(kNow + Reward24::kWaitSeconds + 1);
    Seconds(1.1);
    EXPECT_TRUE(Usable(get));
    EXPECT_FALSE(PanelPart(UIPanelType::Reward24UI, "bg/wait")->activeSelf());
    TapNode(get);
    EXPECT_EQ(Stored(Reward24::kTakenKey), 1);
    EXPECT_EQ(Stored("DB_GOLD"), 20);
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
}

// Before a purchase the first-purchase window leads to the shop's diamonds and comes back when
// the shop closes; after the purchase it gives its gift once.
TEST_F(GiftScreens, TheFirstPurchaseWindowLeadsToTheDiamondsThenGivesItsGift) {
    OpenWindow(EnumUIType::FirstPacksUI);
    EXPECT_EQ(TextOf(WindowPart(EnumUIType::FirstPacksUI, "Panel/bg/btnGet/Text")), "Get diamonds");
    // Unpaid, the same button that later claims the gift opens the shop on its diamonds tab and
    // closes this window.
    TapNode(WindowPart(EnumUIType::FirstPacksUI, "Panel/bg/btnGet"), 1);
    ASSERT_NE(ChinaShopUI::instance, nullptr) << "the domestic edition's store window";
    ChinaShopView* shop = ChinaShopUI::instance->view();
    ASSERT_EQ(shop->clickIndex, ChinaShopView::kDiamonds);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::FirstPacksUI));
    // Buys the first diamond row. It brings 60 diamonds and sets the paid mark that the gift waits
    // for.
    TapNode(shop->node()->Find("zuanshiobj/zuanshiFather")->Child(0)->Find("Buy"));
    EXPECT_EQ(Stored("DB_GOLD"), 60);
    EXPECT_TRUE(FirstPacks::Paid());
    TapNode(ChinaShopUI::instance->node()->Find("Panel/bg/btnClose"), 1);
    ASSERT_TRUE(wm().IsOpen(EnumUIType::FirstPacksUI)) << "back after the shop";

    EXPECT_EQ(TextOf(WindowPart(EnumUIType::FirstPacksUI, "Panel/bg/btnGet/Text")), "Claim");
    TapNode(WindowPart(EnumUIType::FirstPacksUI, "Panel/bg/btnGet"), 1);
    // The 60 bought diamonds plus the gift's 50 make 110.
    EXPECT_EQ(Stored("DB_GOLD"), 60 + 50);
    EXPECT_EQ(Stored("DB_GB"), 500);
    EXPECT_FALSE(wm().IsOpen(EnumUIType::FirstPacksUI));
    // Opened afresh, the window has to take the claimed state from the profile.
    OpenWindow(EnumUIType::FirstPacksUI);
    EXPECT_FALSE(Usable(WindowPart(EnumUIType::FirstPacksUI, "Panel/bg/btnGet")));
    EXPECT_EQ(TextOf(WindowPart(EnumUIType::FirstPacksUI, "Panel/bg/btnGet/Text")), "Claimed");
}

// The VIP window sells the week through the host; bought, it shows the week's last day.
TEST_F(GiftScreens, TheVipWindowSellsTheWeekOnce) {
    Edition::Apply(Edition::Kind::IosEn);
    OpenWindow(EnumUIType::Vip7UI);
    EXPECT_EQ(TextOf(WindowPart(EnumUIType::Vip7UI, "Panel/bg/btnBuy/Text")), "$4.99");
    // The longer wait leaves room for the purchase to come back through the host before its
    // results are read.
    TapNode(WindowPart(EnumUIType::Vip7UI, "Panel/bg/btnBuy"), 1.2);
    EXPECT_TRUE(InitGame::bVip7);
    // Buying pays the first day's 500 diamonds at once, the same amount MapStarted pays per day in
    // the GiftOffers tests.
    EXPECT_EQ(Stored("DB_GOLD"), 500);
    EXPECT_FALSE(WindowPart(EnumUIType::Vip7UI, "Panel/bg/btnBuy")->activeSelf());
    // The date depends on the fixture's fixed time, so a change to kNow changes this text too.
    EXPECT_EQ(TextOf(WindowPart(EnumUIType::Vip7UI, "Panel/bg/active")),
              "Your VIP week runs until 2027-01-21");
}

// The global store: two tabs of rows, each buying its product through the host.
TEST_F(GiftScreens, TheGlobalStoreSellsGemsAndPackages) {
    Edition::Apply(Edition::Kind::Global);
    wm().OpenUI({EnumUIType::BuyGoldUI});
    Seconds(0.5);
    ASSERT_NE(BuyGoldUI::instance, nullptr) << "no shop window in the global edition";
    BuyGoldUI* store = BuyGoldUI::instance;
    ASSERT_EQ(store->Rows().size(), 10u);
    EXPECT_TRUE(WindowPart(EnumUIType::BuyGoldUI, "Panel/bg/gems")->activeSelf());
    // Switching tabs hides the gems list instead of removing it: its node is still found below,
    // but is inactive.
    TapNode(WindowPart(EnumUIType::BuyGoldUI, "Panel/bg/tab2"));
    EXPECT_EQ(store->tab, BuyGoldUI::kPackages);
    EXPECT_FALSE(WindowPart(EnumUIType::BuyGoldUI, "Panel/bg/gems")->activeSelf());
    eng::Node* row = WindowPart(EnumUIType::BuyGoldUI, "Panel/bg/packages/Row1");
    EXPECT_EQ(row->GetComponent<BuyGoldSon>()->PayKey, "PACKAGE0199");
    TapNode(row->Find("Buy"), 1.1);
    EXPECT_EQ(Stored("DB_GOLD"), 120);
    EXPECT_EQ(TextOf(WindowPart(EnumUIType::BuyGoldUI, "Panel/bg/balance/Text")), "120");
}

// The global buy-lives window: too few diamonds lead to the store and back, enough refill the
// lives, and full lives grey the refill.
TEST_F(GiftScreens, TheGlobalLivesWindowRefillsOrLeadsToTheStore) {
    Edition::Apply(Edition::Kind::Global);
    // Two lives of five leave three to regain, which agrees with the 3 * 1800 s set as the time
    // until they are full.
    Set("DB_LoveCount", 2);
    Set("DB_FullLoveTime", static_cast<int>(kNow + 3 * 1800));
    // One diamond short of the price, so the tap must open the store and leave the lives at 2.
    Set("DB_GOLD", BuyLivesUI::kLivePrice - 1);
    OpenWindow(EnumUIType::BuyLivesUI);
    EXPECT_EQ(TextOf(WindowPart(EnumUIType::BuyLivesUI, "Panel/bg/lives/Text")), "2");
    TapNode(WindowPart(EnumUIType::BuyLivesUI, "Panel/bg/btnBuy"), 1);
    EXPECT_TRUE(wm().IsOpen(EnumUIType::BuyGoldUI));
    EXPECT_FALSE(wm().IsOpen(EnumUIType::BuyLivesUI));
    EXPECT_EQ(Stored("DB_LoveCount"), 2);
    CloseWindow(EnumUIType::BuyGoldUI);
    ASSERT_TRUE(wm().IsOpen(EnumUIType::BuyLivesUI)) << "back after the store";

    // Exactly the price is enough: the lives go from 2 to 5 and the balance ends at 0.
    Set("DB_GOLD", BuyLivesUI::kLivePrice);
    Seconds(0.5);
    TapNode(WindowPart(EnumUIType::BuyLivesUI, "Panel/bg/btnBuy"));
    EXPECT_EQ(Stored("DB_LoveCount"), 5);
    EXPECT_EQ(Stored("DB_GOLD"), 0);
    EXPECT_FALSE(Usable(WindowPart(EnumUIType::BuyLivesUI, "Panel/bg/btnBuy")))
        << "full lives: nothing to sell";
}

// A level lost three times shows the second luxury offer before it starts; closing the offer,
// or buying it, starts the level, and the purchase moves that offer on.
TEST_F(GiftScreens, TheOfferBeforeALevelStartsTheLevel) {
    // Closing must come before buying. It leaves DB_NextLb2 at 0, so the second pass meets
    // Bubble_LB3 again; a purchase in the first pass would have moved the offer on.
    for (bool buy : {false, true}) {
        SCOPED_TRACE(buy ? "bought" : "closed");
        Edition::Apply(Edition::Kind::Domestic);
        Set("UserLevelGamelose1", PreLevelOffer::kLosses);
        // The offer shows once a day and both passes run on the same day, so the day mark is
        // emptied to let the second pass show it.
        dm().SaveUserDate(PreLevelOffer::kDayKey, std::string());
        world_->LoadScene("MapScene");
        Seconds(1);
        // Cleared after the map has loaded, so that a later GameScene can only come from this
        // pass's tap on Play.
        dm().ChangeSceneType = EnumSceneType::None;
        LevelManager::Instance().iNowSelectLevelIndex = 1;
        UI::Instance().OpenPanel(UIPanelType::Play);
        Seconds(0.5);
        TapNode(PanelPart(UIPanelType::Play, "bg/btnPlay"), 0.6);
        ASSERT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::SaleAdUI);
        EXPECT_EQ(SaleAdUIPanel::panel->key, "Bubble_LB3");
        // This flag is set while the level waits behind the offer, and it has to be cleared again
        // once the offer is closed or bought.
        EXPECT_TRUE(dm().PlayGameOpenSale);
        EXPECT_NE(dm().ChangeSceneType, EnumSceneType::GameScene);
        if (buy)
            TapNode(PanelPart(UIPanelType::SaleAdUI, "bg/btnBuy"), 0.6);
        else
            TapNode(PanelPart(UIPanelType::SaleAdUI, "bg/btnClose"), 0.6);
        EXPECT_FALSE(dm().PlayGameOpenSale);
        EXPECT_EQ(dm().ChangeSceneType, EnumSceneType::GameScene) << "the level starts";
        EXPECT_EQ(Stored("PAYBubble_LB3"), buy ? 1 : 0);
        EXPECT_EQ(Stored("DB_NextLb2") != 0, buy) << "a purchase moves the second offer on";
        // The offer before a level belongs to the second button, so the first button's number
        // stays at 0 in both passes.
        EXPECT_EQ(Stored("DB_NextLb1"), 0);
        clock_->AdvanceSeconds(10);  // past the store's repeat guard
    }
}

}  // namespace
}  // namespace hexpop::test
