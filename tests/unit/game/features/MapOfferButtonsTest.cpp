// The map's offer buttons and marks in its right-hand menu, built from the map's template: what
// each button opens, and the marks that follow the profile (the shop's badge, the luxury offer's
// picture, the video and 24-hour dots, the first-purchase glow, the VIP button's removal).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Image.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/features/MapOffers.h"
#include "game/features/Reward24.h"
#include "game/features/shouchong.h"
#include "game/map/rightdown.h"
#include "game/ui/Edition.h"
#include "game/ui/UI.h"
#include "unit/game/features/ShopScreensFixture.h"

namespace hexpop::test {
namespace {

// Drives the map's right-hand menu by taps and by changes to the profile, then reads back which
// screen is open and which marks are visible. The parameterised cases put a profile in a given
// state, tap one button and check the panel or window it leads to. The other tests write a profile
// key, a flag or the clock and let a little over a second pass before looking, because the marks
// catch up with the profile on a timer and not at the write. The helpers look nodes up by path
// below Canvas/rightdown.
class MapOfferButtons : public ShopScreensFixture {
protected:
    static constexpr double kTick = 1.1;  // a little more than the marks' second

    eng::Node* Menu(const std::string& name) { return At("Canvas/rightdown/" + name); }
    // Taps the toggle first, whatever state the menu is in, so call it with the menu folded; the
    // waits let each tap take effect before the next step.
    void TapMenu(const std::string& name) {
        TapNode(Menu("rightdownBtn"), 0.5);
        TapNode(Menu(name), 0.6);
    }
    // A missing node, a node without an Image and an Image without a sprite all give the same
    // text, so a failed comparison prints it instead of crashing. Visibility plays no part: the
    // picture can be read on a folded menu.
    static std::string SpriteOf(eng::Node* n) {
        auto* image = n ? n->GetComponent<eng::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->path() : "<no sprite>";
    }
    // Counts the parents' state too, so a mark under a switched-off button is not shown. A path
    // that finds no node also gives false, so an expected false alone does not prove that the node
    // exists.
    bool Shown(const std::string& path) {
        eng::Node* n = At("Canvas/rightdown/" + path);
        return n && n->activeInHierarchy();
    }
};

struct OpenCase {
    const char* name;
    const char* button;
    std::function<void(DataManager&)> before;
    UIPanelType panel;  // NONE: a window
    // Read only when panel is NONE; the other rows leave it value-initialised.
    EnumUIType window;
    const char* key;  // DataManager::sale_adKey after the tap; null: not checked
};

class MapOfferOpens : public MapOfferButtons, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(MapOfferOpens, TheButtonOpensItsScreen) {
    const OpenCase& c = GetParam();
    // Calling an empty std::function throws, and rows with nothing to prepare leave it empty.
    if (c.before) c.before(dm());
    TapMenu(c.button);
    if (c.panel != UIPanelType::NONE) {
        EXPECT_EQ(UI::Instance().GetTopPanelType(), c.panel);
    } else {
        EXPECT_TRUE(wm().IsOpen(c.window)) << EnumUITypeName(c.window);
    }
    // Several buttons open the same SaleAdUI panel, so only the key tells which offer it was
    // opened for.
    if (c.key) EXPECT_EQ(dm().sale_adKey, c.key);
    EXPECT_FALSE(rightdown::action->IsOpen()) << "the menu folds";
}

void Taken24(DataManager& d) {
    d.SaveUserDate(Reward24::kTakenKey, 1);
}

// The xinshou rows follow one button through its stages: the day gift, then Bubble_LB6 once that
// gift is taken, then Bubble_LB3 once Bubble_LB6 is bought. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapOfferOpens,
    ::testing::Values(
        OpenCase{"NoviceBeforeTheDayGift", "xinshou", {}, UIPanelType::Reward24UI, {}, nullptr},
        OpenCase{"NoviceAfterTheDayGift", "xinshou", Taken24, UIPanelType::SaleAdUI, {}, "Bubble_LB6"},
        OpenCase{"NoviceOnceBought",
                 "xinshou",
                 [](DataManager& d) {
                     Taken24(d);
                     d.SaveUserDate("PAYBubble_LB6", 1);
                 },
                 UIPanelType::SaleAdUI,
                 {},
                 "Bubble_LB3"},
        OpenCase{"OneYuan", "yiyuanlibao", {}, UIPanelType::SaleAdUI, {}, "Bubble_LB8"},
        OpenCase{"OneYuanAfterTheNovicePack",
                 "yiyuanlibao",
                 [](DataManager& d) { d.SaveUserDate("DB_XINSHOULIBAO", 1); },
                 UIPanelType::SaleAdUI,
                 {},
                 "Bubble_LB5"},
        OpenCase{"FirstPurchase", "shouchong", {}, UIPanelType::NONE, EnumUIType::FirstPacksUI, nullptr},
        OpenCase{"Vip", "Vip7BtnClick", {}, UIPanelType::NONE, EnumUIType::Vip7UI, nullptr},
        OpenCase{"Bag", "BeibaoBtn", {}, UIPanelType::PackSkillIconUI, {}, nullptr},
        OpenCase{"LuxuryFirstOffer", "haohualibao", {}, UIPanelType::SaleAdUI, {}, "Bubble_LB3"},
        OpenCase{"LuxurySpecialOffer",
                 "haohualibao",
                 [](DataManager& d) { d.SaveUserDate("DB_NextLb1", 10); },
                 UIPanelType::SaleAd2UI,
                 {},
                 "Live_Pack"},
        OpenCase{"Shop", "shangdian", {}, UIPanelType::ChinaShop, {}, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// While the marker walks the offer buttons open nothing.
TEST_F(MapOfferButtons, NothingOpensWhileTheMarkerWalks) {
    dm().bGrilMoveing = true;
    for (const char* b : {"xinshou", "yiyuanlibao", "shouchong", "BeibaoBtn"}) {
        TapMenu(b);
        // The shouchong button opens a window and not a panel, so the panel count alone would miss
        // it.
        EXPECT_EQ(UI::Instance().GetPanelCount(), 0) << b;
        EXPECT_FALSE(Util::GetNowOpenUI()) << b;
    }
    dm().bGrilMoveing = false;
}

// A stored luxury number that names no offer (a broken profile) opens no panel.
TEST_F(MapOfferButtons, ALuxuryNumberOfNoOfferOpensNothing) {
    Set("DB_NextLb1", MapOffers::kLastOffer + 1);
    TapMenu("haohualibao");
    EXPECT_EQ(UI::Instance().GetPanelCount(), 0);
    // The two waits in TapMenu add up to 0.5 + 0.6 = 1.1, as much as kTick, so the picture has had
    // time to react to the bad number.
    EXPECT_EQ(SpriteOf(Menu("haohualibao")), "Img/offers/haohua_3");
}

TEST_F(MapOfferButtons, TheShopBadgeAndTheLuxuryPictureFollowThePurchases) {
    EXPECT_EQ(SpriteOf(Menu("shangdian/discoun_icon")), "Img/offers/discoun_icon1");
    EXPECT_FALSE(Shown("shangdian/discoun_icon")) << "only on the unfolded menu";
    TapNode(Menu("rightdownBtn"), 0.5);
    EXPECT_TRUE(Shown("shangdian/discoun_icon"));
    EXPECT_EQ(SpriteOf(Menu("haohualibao")), "Img/offers/haohua_3") << "offer 0 shows offer 3's box";
    Set("DB_DoublePay", 1);
    Set("DB_NextLb1", 7);
    Seconds(kTick);
    EXPECT_EQ(SpriteOf(Menu("shangdian/discoun_icon")), "Img/offers/discoun_icon2");
    EXPECT_EQ(SpriteOf(Menu("haohualibao")), "Img/offers/haohua_7");
    EXPECT_FALSE(Shown("haohualibao/icon")) << "the offer's picture is the whole button";
}

TEST_F(MapOfferButtons, TheVideoAndDayGiftDotsFollowTheClock) {
    Set("DB_VideoNextTime", static_cast<int>(kNow + 100));
    Set(Reward24::kStartKey, static_cast<int>(kNow));
    Set(Reward24::kTakenKey, 0);
    Seconds(kTick);
    EXPECT_FALSE(Shown("shipingjiangli/hongdian"));
    EXPECT_FALSE(Shown("Time24libao/hongdian"));
    EXPECT_FALSE(Shown("xinshou/hongdian"));
    EXPECT_FALSE(Shown("rightdownBtn/hongdian"));

    clock_->SetSeconds(kNow + 100);
    Seconds(kTick);
    // The menu is still folded here: these dots count as shown even so, unlike the shop's badge.
    EXPECT_TRUE(Shown("shipingjiangli/hongdian"));
    EXPECT_TRUE(Shown("rightdownBtn/hongdian")) << "the folded menu's toggle tells";
    clock_->SetSeconds(kNow + Reward24::kWaitSeconds + 1);
    Seconds(kTick);
    EXPECT_TRUE(Shown("Time24libao/hongdian"));
    // The novice button shares the day gift's dot because it opens that gift until it is taken.
    EXPECT_TRUE(Shown("xinshou/hongdian"));

    ASSERT_TRUE(Reward24::Claim());
    Seconds(kTick);
    EXPECT_FALSE(Shown("Time24libao")) << "the 24-hour button goes once the gift is taken";
}

// The first-purchase button glows and pulses while its gift waits, without the platform store.
TEST_F(MapOfferButtons, TheFirstPurchaseGlowsWhileItsGiftWaits) {
    Set("DB_CHONGZHI", 1);
    Seconds(kTick);
    EXPECT_FALSE(Shown("shouchong/guan")) << "not in the edition of the platform store";
    Edition::Apply(Edition::Kind::Domestic);
    Seconds(kTick);
    // The flag follows the gift and not the halo, so it is already true while the folded menu
    // hides the glow.
    EXPECT_TRUE(shouchong::isCanShouchong);
    EXPECT_FALSE(Shown("shouchong/guan")) << "the halo would ring the folded menu's toggle";
    TapNode(Menu("rightdownBtn"), 0.5);
    EXPECT_TRUE(Shown("shouchong/guan"));
    Seconds(0.5);
    // Compares a single moment of the pulse, so a changed rhythm that passes through exactly 1
    // half a second after the last check would fail here.
    EXPECT_NE(Menu("shouchong")->localScale().x, 1.0f) << "it pulses";
    Set("DB_SHOUCHONGLIBAO", 1);
    Seconds(kTick);
    EXPECT_FALSE(Shown("shouchong/guan"));
    EXPECT_FALSE(shouchong::isCanShouchong);
    // The end of the pulse has to restore the scale exactly, not leave the button at the size it
    // had reached.
    EXPECT_EQ(Menu("shouchong")->localScale().x, 1.0f);
}

TEST_F(MapOfferButtons, TheVipButtonGoesWhileTheWeekRuns) {
    // Without this check the last expectation would also pass if the button had never been there.
    ASSERT_TRUE(Shown("Vip7BtnClick")) << "the English iOS edition's button";
    EXPECT_EQ(SpriteOf(Menu("BeibaoBtn/ImgDown")), "Img/offers/icon_bag_en") << "and its bag picture";
    InitGame::bVip7 = true;
    Seconds(kTick);
    EXPECT_FALSE(Shown("Vip7BtnClick"));
}

}  // namespace
}  // namespace hexpop::test
