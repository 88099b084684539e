#include <gtest/gtest.h>

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "game/data/DataManager.h"
#include "game/features/SaleAdUIPanel.h"
#include "game/platform/HostUpdater.h"
#include "game/ui/BasePanel.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

constexpr const char* kMenu = "Canvas/rightdown/";

// The map's offer buttons in the headless game from its boot on a fresh profile, with the
// desktop host approving every purchase as `--host auto` does.
class MapOffersFromBoot : public GameFromBoot {
protected:
    void SetUp() override {
        GameFromBoot::SetUp();
        ASSERT_TRUE(HostUpdater::Start("auto", ""));
        BootToMap();
    }
    void TapMenu(const std::string& name) {
        Tap(std::string(kMenu) + "rightdownBtn");
        Tap(std::string(kMenu) + name, 0.8);
    }
    void TapPanel(const std::string& path) {
        BasePanel* p = UI::Instance().TopPanel();
        ASSERT_NE(p, nullptr);
        eng::Node* n = p->node()->Find(path);
        ASSERT_NE(n, nullptr) << path;
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()), 0.6);
    }
    std::string SpriteAt(const std::string& path) {
        eng::Node* n = At(path);
        auto* image = n ? n->GetComponent<eng::Image>() : nullptr;
        return image && image->sprite() ? image->sprite()->path() : "<no sprite>";
    }
    static int Stored(const char* key) { return DataManager::Instance().GetUserDataI(key); }
};

// The luxury button's offer bought through the host: its contents are credited once, the
// button moves on to another offer and shows that offer's picture.
TEST_F(MapOffersFromBoot, ALuxuryOfferBoughtFromItsButtonMovesTheButtonOn) {
    EXPECT_EQ(SpriteAt(std::string(kMenu) + "haohualibao"), "Img/offers/haohua_3");
    TapMenu("haohualibao");
    ASSERT_TRUE(RunUntil([&] { return TopPanel() == UIPanelType::SaleAdUI; }, 2));
    EXPECT_EQ(DataManager::Instance().sale_adKey, "Bubble_LB3");
    TapPanel("bg/btnBuy");
    ASSERT_TRUE(RunUntil([] { return Stored("PAYBubble_LB3") == 1; }, 3));
    Seconds(1.2);
    EXPECT_EQ(Stored("DB_GOLD"), 400) << "the pack's diamonds, once";
    const int next = Stored("DB_NextLb1");
    EXPECT_GE(next, 2);
    EXPECT_NE(TopPanel(), UIPanelType::SaleAdUI) << "the credited purchase closes the offer";
    EXPECT_EQ(SpriteAt(std::string(kMenu) + "haohualibao"), "Img/offers/haohua_" + std::to_string(next));
}

// The novice button leads to the 24-hour gift first; the first-purchase button to its window.
TEST_F(MapOffersFromBoot, TheNoviceAndFirstPurchaseButtonsOpenTheirScreens) {
    TapMenu("xinshou");
    ASSERT_TRUE(RunUntil([&] { return TopPanel() == UIPanelType::Reward24UI; }, 2));
    TapPanel("bg/btnClose");
    ASSERT_TRUE(RunUntil([&] { return UI::Instance().GetPanelCount() == 0; }, 2));
    TapMenu("shouchong");
    ASSERT_TRUE(RunUntil([&] { return wm().IsOpen(EnumUIType::FirstPacksUI); }, 2));
}

}  // namespace
}  // namespace hexpop::test
