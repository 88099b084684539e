/*
 * Plays through the lives counter on the map and the panel it opens, from refill timing to paying
 * with diamonds or through the store. A test writes lives and diamonds into the profile, loads the
 * map, taps the counter and then the panel's buttons, and reads labels and stored values back. Two
 * recorders show what left the panel: the host keeps the product keys it was asked to sell, and a
 * wrapper around the template loader keeps the paths that were loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/Text.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/map/MapUI.h"
#include "game/platform/Host.h"
#include "game/profile/PayManager.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/BuyLivesChinaUIPanel.h"
#include "game/ui/GameScenes.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {
namespace {

// A host that records the store requests.
class RecordingHost : public Host {
public:
    // Notes the key and reports no result, so a payment started in a test stays open until the
    // test clears PayManager::Paying.
    void Pay(const PayRequest& request) override { keys.push_back(request.key); }
    void ShowRewardedVideo(VideoPlacement) override {}
    std::vector<std::string> keys;
};

// The map's lives counter and the lives panel it opens, built from their templates and driven by
// taps, on a fake clock.
class LivesPanel : public UiFixture {
protected:
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        UiFixture::SetUp();
        UseGameScenes();
        clock_->SetSeconds(kNow);
        Host::Install(&host_);
        PayManager::Paying = false;
        loaded_.clear();
        // Wraps the default loader, so panels are still built as usual while their paths are
        // noted.
        UI::LoadTemplate = [this, base = UI::DefaultLoader()](const std::string& path, eng::Node* parent) {
            loaded_.push_back(path);
            return base(path, parent);
        };
    }
    void TearDown() override {
        // The host is a member of this fixture, so it is uninstalled before the fixture goes away
        // and the pointer would dangle.
        Host::Install(nullptr);
        UiFixture::TearDown();
    }

    // Stores the lives and the moment at which they will be full, as an absolute time in seconds;
    // 0 means that no refill is running. The sum stays within an int, as kNow is 1.8 billion.
    void Lives(int count, int fullInSeconds = 0) {
        DataManager& dm = DataManager::Instance();
        dm.SaveUserDate("DB_LoveCount", count);
        dm.SaveUserDate("DB_FullLoveTime", fullInSeconds ? static_cast<int>(kNow + fullInSeconds) : 0);
    }
    int Stored(const char* key) { return DataManager::Instance().GetUserDataI(key); }

    void LoadMap() {
        world_->LoadScene("MapScene");
        Seconds(1.5);
        // A failed ASSERT returns from this helper alone, and the calling test goes on.
        ASSERT_NE(MapUI::instance, nullptr);
    }
    std::string TextOf(eng::Node* n) {
        auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        // A missing node or label gives a marker text, so the comparison fails readably instead of
        // crashing.
        return t ? t->text() : std::string("<no text>");
    }
    void TapNode(eng::Node* n) {
        ASSERT_NE(n, nullptr);
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()));
    }
    // Opens the panel from the map's counter.
    eng::Node* OpenPanel() {
        TapNode(At("Canvas/TopLeft"));
        EXPECT_EQ(UI::Instance().GetTopPanelType(), UIPanelType::BuyLivesChinaUI);
        return BuyLivesChinaUIPanel::panel ? BuyLivesChinaUIPanel::panel->node() : nullptr;
    }
    eng::Node* Part(eng::Node* panel, const std::string& path) {
        eng::Node* n = panel ? panel->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }

    RecordingHost host_;
    std::vector<std::string> loaded_;
};

TEST_F(LivesPanel, CountersShowLivesAndTheTimeToTheNextOneEachSecond) {
    // The full time outweighs the stored count of 4: at 1800 s a life, 2000 s means two lives are
    // missing, so 5 - 2 = 3 are shown and 2000 - 1800 = 200 s remain, or 03:20.
    Lives(4, 2000);  // three lives: 2000 s means one full refill and 200 s of the next
    LoadMap();
    EXPECT_EQ(TextOf(At("Canvas/TopLeft/Text")), "3");
    const std::string first = TextOf(At("Canvas/TopLeft/Time"));
    EXPECT_TRUE(first == "03:20" || first == "03:19") << first;
    eng::Node* panel = OpenPanel();
    EXPECT_EQ(TextOf(Part(panel, "bg/lives/Text")), "3");
    EXPECT_EQ(TextOf(Part(panel, "bg/next")), "Next life in");
    // After these 200 s exactly 1800 s are left, so one life is missing and its countdown starts
    // again at 30:00.
    clock_->AdvanceSeconds(200);
    Seconds(1.1);
    EXPECT_EQ(TextOf(Part(panel, "bg/lives/Text")), "4") << "the life arrived while the panel was open";
    EXPECT_EQ(TextOf(Part(panel, "bg/time")), "30:00");
    EXPECT_EQ(TextOf(At("Canvas/TopLeft/Text")), "4");

    clock_->AdvanceSeconds(1801);
    Seconds(1.1);
    EXPECT_EQ(TextOf(Part(panel, "bg/next")), "Your lives are full");
    EXPECT_EQ(TextOf(At("Canvas/TopLeft/Time")), "Full");
    EXPECT_EQ(Stored("DB_FullLoveTime"), 0);
}

struct RefillCase {
    const char* name;
    int lives, diamonds, infiniteSeconds;
    const char* button;
    int livesAfter, diamondsAfter;
    bool shopAsked;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of RefillCase; without
// it a failure would print the struct's raw bytes.
void PrintTo(const RefillCase& c, std::ostream* os) {
    *os << c.name;
}

class LivesPanelRefill : public LivesPanel, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(LivesPanelRefill, SellsTheMissingLivesOnlyWhenSomethingIsMissingAndPaidFor) {
    const RefillCase& c = GetParam();
    // Keeps the full time in step with the count: 2 lives give 1800 * 3 = 5400 s.
    Lives(c.lives, c.lives < 5 ? 1800 * (5 - c.lives) : 0);
    DataManager::Instance().SaveUserDate("DB_GOLD", c.diamonds);
    if (c.infiniteSeconds)
        DataManager::Instance().SaveUserDate("DB_LoveInfinite", static_cast<int>(kNow + c.infiniteSeconds));
    LoadMap();
    eng::Node* panel = OpenPanel();
    TapNode(Part(panel, std::string("bg/") + c.button));
    EXPECT_EQ(Stored("DB_LoveCount"), c.livesAfter);
    EXPECT_EQ(Stored("DB_GOLD"), c.diamondsAfter);
    // Judged by the loaded template, so the answer does not depend on which panel is on top
    // afterwards.
    const bool shop =
        std::find(loaded_.begin(), loaded_.end(), "Prefabs/UI/Panel/ChinaShop") != loaded_.end();
    EXPECT_EQ(shop, c.shopAsked);
}

// The first offer costs 100 diamonds (230 to 130) and the second 150. Having exactly the price is
// enough, as 150 goes to 0, while 99 is one short and leads to the shop with nothing taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, LivesPanelRefill,
    ::testing::Values(RefillCase{"FirstOfferTo5", 2, 230, 0, "btnDiamond1", 5, 130, false},
                      RefillCase{"SecondOfferTo5", 0, 150, 0, "btnDiamond2", 5, 0, false},
                      RefillCase{"TooFewDiamondsOpensTheShop", 2, 99, 0, "btnDiamond1", 2, 99, true},
                      RefillCase{"FullLivesSellNothing", 5, 230, 0, "btnDiamond1", 5, 230, false},
                      RefillCase{"InfiniteLivesSellNothing", 1, 230, 3600, "btnDiamond2", 1, 230, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LivesPanel, StoreProductsGoToTheHostButFiveLivesOnlyWhenLivesAreMissing) {
    Lives(5);
    LoadMap();
    TapNode(Part(OpenPanel(), "bg/btnProduct1"));
    EXPECT_TRUE(host_.keys.empty()) << "full lives: the store's five lives would add nothing";
    UI::Instance().ClosePanel(false, false);
    Seconds(0.5);
    Lives(3, 3600);
    eng::Node* panel = OpenPanel();
    EXPECT_EQ(TextOf(Part(panel, "bg/btnProduct1/Price")), ChinaShopPrice::Text("Fivelives"))
        << "the price the shop and the store dialog show";
    EXPECT_EQ(TextOf(Part(panel, "bg/btnProduct1/Price")), "$0.99") << "the flags' start values";
    TapNode(Part(panel, "bg/btnProduct1"));
    clock_->AdvanceSeconds(10);  // past the repeat guard
    // The recording host never finishes the first payment, so the test ends it here to let the
    // second request through.
    PayManager::Paying = false;
    TapNode(Part(panel, "bg/btnProduct2"));
    EXPECT_EQ(host_.keys, (std::vector<std::string>{"Fivelives", "TwoHourUnlimitedLives"}));
}

}  // namespace
}  // namespace hexpop::test
