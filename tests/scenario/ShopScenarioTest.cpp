#include <gtest/gtest.h>

#include <string>

#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopView.h"
#include "game/play/NowBuyBubbleUIPanel.h"
#include "game/play/PlayState.h"
#include "scenario/ResultHarness.h"

namespace hexpop::test {
namespace {

constexpr int kLevel = 5;

class ShopFromALevel : public ResultHarness {};

// Out of shots with too few diamonds: the offer's buy opens the shop on its diamonds, a pack
// bought there through the host is credited once, and closing the shop leads back to the offer,
// whose buy now continues the level.
TEST_F(ShopFromALevel, DiamondsBoughtInTheShopFinishTheOutOfShotsPurchase) {
    Enter(kLevel, FewShotLevel(), {{"168DB_LoveCount", int32_t{3}}, {"168DB_GOLD", int32_t{29}}}, true);
    for (const char* shot : {"shoot 90 A", "shoot 60 A", "shoot 120 A"}) Shoot(shot);
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::NowBuyBubbleUI); }, 3));
    Seconds(0.4);
    Tap(PanelPart(UIPanelType::NowBuyBubbleUI, "bg/btnBuy"));
    Seconds(0.4);
    ASSERT_TRUE(TopIs(UIPanelType::ChinaShop));
    ChinaShopView* shop = ChinaShopPanel::panel->view();
    ASSERT_EQ(shop->clickIndex, ChinaShopView::kDiamonds);

    Tap(shop->node()->Find("zuanshiobj/zuanshiFather")->Child(0)->Find("Buy"));
    Seconds(0.2);
    EXPECT_EQ(Stored("DB_GOLD"), 29 + 60);
    EXPECT_TRUE(TopIs(UIPanelType::ChinaShop)) << "the purchase keeps the shop open";

    Tap(PanelPart(UIPanelType::ChinaShop, "bg/btnClose"));
    ASSERT_TRUE(RunUntil([] { return TopIs(UIPanelType::NowBuyBubbleUI); }, 1));
    Seconds(0.3);
    Tap(PanelPart(UIPanelType::NowBuyBubbleUI, "bg/btnBuy"));
    EXPECT_EQ(Stored("DB_GOLD"), 89 - 30) << "the offer's 30 diamonds";
    EXPECT_EQ(Level().iBubbleCount, NowBuyBubbleUIPanel::kShots);
    EXPECT_FALSE(PlayState::Lost());
}

}  // namespace
}  // namespace hexpop::test
