/*
 * Drives the purchase question and the rewarded video screen with real pointer events in a running
 * engine world. PayManager or the host raises a request, the host opens a dialog through the
 * screens that HostDialog installed, and a tap or the end of the countdown sends the answer back,
 * which shows in the saved values. World and host must advance together, so the tests go through
 * Frame and Tap. The price tests compare the dialog's question with the text the shop itself
 * produces.
 */
#include "game/platform/HostDialog.h"

#include <optional>
#include <ostream>

#include "engine/core/Button.h"
#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/platform/DesktopHost.h"
#include "game/profile/PayManager.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/Edition.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using T = eng::InputEvent::Type;

// The dialog host in a running world, with a game button under the dialog's Buy button.
class HostDialogTest : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        UseTable("videoReward", "h,\nid,sReward,itime,\n1,3|20,60,\n");
        world_ = std::make_unique<eng::World>();
        eng::Node* canvas = eng::Node::Create("GameCanvas");
        canvas->AddComponent<eng::Canvas>();
        eng::Node* b = eng::Node::Create("GameButton", canvas);
        // Sits at the point of the dialog's Buy button, so a tap that falls through the dialog is
        // counted in gameTaps_.
        b->SetLocalPosition({kBuy.x, kBuy.y, 0});
        b->SetSize({300, 200});
        b->AddComponent<eng::Image>();
        b->AddComponent<eng::Button>()->onClick.AddListener([this] { ++gameTaps_; });
        HostDialog::InstallScreens();
        host_ = std::make_unique<DesktopHost>(DesktopHost::Mode::Dialog);
        Host::Install(host_.get());
        // Gets the host's first update, with its report of the clock's date, out of the way before
        // the test begins.
        Frame();
    }
    void TearDown() override {
        // Host holds a plain pointer to host_, so it is uninstalled before the host is destroyed.
        // The host goes before the world, the reverse of their creation.
        Host::Install(nullptr);
        DesktopHost::screens = {};
        host_.reset();
        world_.reset();
        ProfileFixture::TearDown();
    }
    // Input is handled in Step and the host updates afterwards with the same frame number, so an
    // answer tapped in this frame is already there for the host's update.
    void Frame(std::vector<eng::InputEvent> events = {}) {
        world_->Step(events);
        host_->Update(world_->time().frame());
    }
    // Takes canvas coordinates and converts them, because pointer events are in screen
    // coordinates. Press and release come in separate frames, and an idle frame follows before the
    // test looks at the result.
    void Tap(eng::Vec2 p) {
        const eng::Vec2 s = eng::Canvas::CanvasToScreen(p);
        Frame({{T::PointerDown, s.x, s.y}});
        Frame({{T::PointerUp, s.x, s.y}});
        Frame();
    }
    eng::Node* Dialog(const char* name) { return world_->Find(name); }
    // The label is a path below the dialog's Panel, such as "Buy/Label". If the dialog or the
    // label is not there the result is "(none)", so the comparison fails with readable text
    // instead of a null access.
    std::string Said(const char* dialog, const char* label) {
        eng::Node* n = Dialog(dialog);
        eng::Node* t = n ? n->Find(std::string("Panel/") + label) : nullptr;
        return t ? t->GetComponent<eng::Text>()->text() : "(none)";
    }

    // Canvas positions of the dialogs' buttons. Taps go by position and not by name, so these have
    // to follow any change in the dialogs' layout.
    static constexpr eng::Vec2 kBuy{-140, -140}, kCancel{140, -140}, kClose{270, 190};
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<DesktopHost> host_;
    int gameTaps_ = 0;
};

TEST_F(HostDialogTest, BuyCreditsAndCancelCreditsNothing) {
    PayManager::Pay("Bubble_GOLD1");
    Frame();
    // Without the language table the shop shows the bare amount of the edition's column.
    EXPECT_EQ(Said("HostPayDialog", "Question"), "Buy Bubble_GOLD1 for 0.99?");
    Tap(kCancel);
    EXPECT_EQ(Dialog("HostPayDialog"), nullptr);
    EXPECT_EQ(I("DB_GOLD"), 0);
    EXPECT_FALSE(PayManager::Paying);

    // Gets past the 5 s during which PayManager ignores another request.
    clock_->AdvanceSeconds(10);
    PayManager::Pay("Bubble_GOLD1");
    Frame();
    Tap(kBuy);
    EXPECT_EQ(I("DB_GOLD"), 60);
    EXPECT_EQ(gameTaps_, 0) << "the game under the dialog takes no taps";
    EXPECT_EQ(Dialog("HostPayDialog"), nullptr);
    Tap(kBuy);
    EXPECT_EQ(gameTaps_, 1) << "the game takes taps again once the dialog is gone";
    EXPECT_EQ(I("DB_GOLD"), 60);
}

TEST_F(HostDialogTest, VideoCountsDownAndRewardsAtTheEndOnly) {
    host_->ShowRewardedVideo(VideoPlacement::Shop);
    Frame();
    EXPECT_EQ(Said("HostVideo", "Seconds"), "5");
    // At 60 frames a second this is three seconds, so the count goes from 5 to 2.
    for (int i = 0; i < 60 * 3; ++i) Frame();
    EXPECT_EQ(Said("HostVideo", "Seconds"), "2");
    EXPECT_EQ(I("DB_GOLD"), 0);
    // The remaining two seconds plus two spare frames, for the video to close and its reward to
    // arrive.
    for (int i = 0; i < 60 * 2 + 2; ++i) Frame();
    EXPECT_EQ(Dialog("HostVideo"), nullptr);
    EXPECT_EQ(I("DB_GOLD"), 20);

    host_->ShowRewardedVideo(VideoPlacement::Shop);
    Frame();
    Tap(kClose);
    EXPECT_EQ(Dialog("HostVideo"), nullptr);
    for (int i = 0; i < 60 * 6; ++i) Frame();
    EXPECT_EQ(I("DB_GOLD"), 20) << "a video closed early rewards nothing";
}

// The host's screens speak the player's language once the tables are loaded (without them, as
// above, they are in English).
TEST_F(HostDialogTest, TextsComeFromTheLanguageTableInTheCurrentLanguage) {
    *dm().TableField("Language") = dm().LoadData(DataManager::path, "Language");
    BaseUIAnimation::Language = BaseUIAnimation::kChinese;
    PayManager::Pay("Bubble_GOLD1");
    Frame();
    // The words follow the language, but the price stays in dollars: the currency comes from the
    // edition, which this test leaves at its start values.
    EXPECT_EQ(Said("HostPayDialog", "Question"), "购买 Bubble_GOLD1，价格 $0.99？");
    EXPECT_EQ(Said("HostPayDialog", "Buy/Label"), "购买");
    EXPECT_EQ(Said("HostPayDialog", "Cancel/Label"), "取消");
    Tap(kCancel);
    host_->ShowRewardedVideo(VideoPlacement::Shop);
    Frame();
    EXPECT_EQ(Said("HostVideo", "Title"), "奖励视频");
}

struct PriceCase {
    const char* name;
    std::optional<Edition::Kind> edition;  // none: the flags' start values
    // Entries are written identifier#price and separated by "|", as in the last but one case
    // below.
    const char* storePrices;               // the host's price list, or empty
    const char* shown;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PriceCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}
class DialogPrice : public HostDialogTest, public ::testing::WithParamInterface<PriceCase> {};

// The dialog asks the price the shop's row showed, in every edition, with and without the
// store's own price list.
TEST_P(DialogPrice, IsThePriceTheShopShows) {
    const PriceCase& c = GetParam();
    *dm().TableField("Language") = dm().LoadData(DataManager::path, "Language");
    if (c.edition) Edition::Apply(*c.edition);
    if (*c.storePrices) PayManager::CommodityPricesSave(c.storePrices);
    // Settles the shop's own text first; if that is wrong, the test stops here and the dialog is
    // not blamed for it.
    ASSERT_EQ(ChinaShopPrice::Text("Bubble_LB3"), c.shown);
    PayManager::Pay("Bubble_LB3");
    Frame();
    EXPECT_EQ(Said("HostPayDialog", "Question"), std::string("Buy Bubble_LB3 for ") + c.shown + "?");
}

// A store price replaces the table's amount and is shown exactly as sent: the Global edition
// changes from ¥68 to "EUR 9,99", comma included.
INSTANTIATE_TEST_SUITE_P(Editions, DialogPrice,
                         ::testing::Values(PriceCase{"StartValues", std::nullopt, "", "$9.99"},
                                           PriceCase{"Domestic", Edition::Kind::Domestic, "", "¥68"},
                                           PriceCase{"Global", Edition::Kind::Global, "", "¥68"},
                                           PriceCase{"IosEn", Edition::Kind::IosEn, "", "$9.99"},
                                           PriceCase{"StartValuesWithStorePrices", std::nullopt,
                                                     "hexpop_bubble_lb3#US$10.49|hexpop_bubble_gold1#US$1.09",
                                                     "US$10.49"},
                                           PriceCase{"GlobalWithStorePrices", Edition::Kind::Global,
                                                     "hexpop_bubble_lb3#EUR 9,99", "EUR 9,99"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop
