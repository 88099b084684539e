/*
 * Runs purchases in the garden shop against its rules: garden open, item of the current period,
 * limit, wait after the last purchase, and enough money. A purchase takes the price, credits the
 * item and stores the count and its time together, while a refusal leaves coins, stock and time as
 * they were. Tests that buy twice therefore advance the fake clock between purchases.
 */
#include <gtest/gtest.h>

#include "game/features/HuaShop.h"
#include "game/profile/UserManager.h"
#include "unit/game/features/HuaFixture.h"

namespace hexpop {
namespace {

using test::HuaFixture;
using R = HuaShop::Result;

// The shipped January 2026 items: 1 water (10 coins, limit 30), 5 the boost (30 diamonds, limit 5).
constexpr const char* kWater = "202601_1";
constexpr const char* kBoost = "202601_5";

class HuaShopTest : public HuaFixture {
protected:
    int Coins() { return UserManager::Instance().GetHuaBi(); }
};

TEST_F(HuaShopTest, APurchaseSpendsCreditsAndCountsInOneStep) {
    UserManager::Instance().AddHuaBi(100);
    RewardList credited;
    EXPECT_EQ(HuaShop::Buy(kWater, 3, &credited), R::Bought);
    EXPECT_EQ(credited, (RewardList{{14, 3}}));
    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(I("DB_HuaShuiCount"), 30) << "3 units of 10 water";
    // The count is kept per item code and row key, in units bought: 3, not the 30 water they
    // brought.
    EXPECT_EQ(I("HuaID_14_202601_1"), 3);
    EXPECT_EQ(I(HuaShop::kLastBuyKey), Now());
}

TEST_F(HuaShopTest, TheBoostIsPaidInDiamondsTheRestInFlowerCoins) {
    UserManager::Instance().AddHuaBi(1000);
    EXPECT_EQ(HuaShop::Buy(kBoost, 1), R::NotEnough) << "flower coins do not buy the boost";
    Set("DB_GOLD", 30);
    // No wait is needed here, because the refused attempt stored no purchase time.
    EXPECT_EQ(HuaShop::Buy(kBoost, 1), R::Bought);
    EXPECT_EQ(I("DB_GOLD"), 0);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_GT(I("iFeiliaoDoubleiTime"), 0);
}

TEST_F(HuaShopTest, ARefusedPurchaseDoesNotBlockTheNext) {
    UserManager::Instance().AddHuaBi(5);
    EXPECT_EQ(HuaShop::Buy(kWater, 1), R::NotEnough);
    EXPECT_EQ(I(HuaShop::kLastBuyKey), 0) << "only a purchase stores its time";
    EXPECT_EQ(Coins(), 5);
    UserManager::Instance().AddHuaBi(5);
    EXPECT_EQ(HuaShop::Buy(kWater, 1), R::Bought);
    // No coins are left either, so this answer also shows that the wait is tested before the
    // money. Once the wait is over, the same call reports the missing coins.
    EXPECT_EQ(HuaShop::Buy(kWater, 1), R::TooSoon) << "within 3 s of a purchase";
    Advance(HuaShop::kRepeatSeconds);
    EXPECT_EQ(HuaShop::Buy(kWater, 1), R::NotEnough);
}

TEST_F(HuaShopTest, TheLimitCountsEveryUnitOfThePeriod) {
    UserManager::Instance().AddHuaBi(1000);
    EXPECT_EQ(HuaShop::Buy(kWater, 31), R::OverLimit);
    // A count of 0 is refused with the same answer as one above the limit.
    EXPECT_EQ(HuaShop::Buy(kWater, 0), R::OverLimit);
    EXPECT_EQ(HuaShop::Buy(kWater, 29), R::Bought);
    Advance(HuaShop::kRepeatSeconds);
    // 29 + 2 would make 31 of 30. The purchase is refused whole and not cut down to the one unit
    // left.
    EXPECT_EQ(HuaShop::Buy(kWater, 2), R::OverLimit);
    EXPECT_EQ(HuaShop::Buy(kWater, 1), R::Bought);
    EXPECT_EQ(HuaShop::Remaining(HuaTables::ShopItem(kWater)), 0);
    // A new period has its own items and counts.
    clock_->SetLocal(2026, 2, 1);
    EXPECT_EQ(HuaShop::Buy(kWater, 1), R::NotForSale) << "January's items are not sold in February";
    EXPECT_EQ(HuaShop::Remaining(HuaTables::ShopItem("202602_1")), 30);
    EXPECT_EQ(HuaShop::Buy("202602_1", 1), R::Bought);
    // 30 units in January and one in February, at 10 coins each; the refused attempts cost
    // nothing.
    EXPECT_EQ(Coins(), 1000 - 31 * 10);
}

TEST_F(HuaShopTest, AClosedGardenSellsNothing) {
    UserManager::Instance().AddHuaBi(100);
    Set("DB_iNowPassLevelID", 29);
    // The coins would suffice and the item belongs to the current period, so the closed garden
    // alone is the reason.
    EXPECT_EQ(HuaShop::Buy(kWater, 1), R::Closed);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(I("DB_HuaShuiCount"), 0);
}

}  // namespace
}  // namespace hexpop
