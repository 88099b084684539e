#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/features/BuyDaojuItem.h"
#include "game/features/ChinaShopList.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/TestScript.h"
#include "support/ProfileKill.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using L = ChinaShopList;

// The shop's purchases in a child process killed with SIGKILL at random moments. Round i of
// four operations: the host reports a diamond pack (transaction "pack-" + i, 60 diamonds), the
// same report again, a paid refresh of the item list (25 diamonds) and the purchase of a shown
// diamond item (10 diamonds for one booster of type 1). From the operations that landed the
// balances are known, so a purchase that is credited twice, or spends without crediting, shows.
class ShopKill : public test::ProfileFixture {
protected:
    static constexpr int kSteps = 4, kPack = 60, kItemPrice = 10;

    void SetUp() override {
        ProfileFixture::SetUp();
        // Every item: one booster of type 1 (code 4) for 10 diamonds or 10 gold coins.
        std::string rows = "h\nid,iconID,number,money,oldmoney,gold,oldgold,sale,itype,umeng,\n";
        for (int id = 1; id <= L::kItemIds; ++id) rows += std::to_string(id) + ",4,1,10,10,10,10,0,1,item,\n";
        UseTable("BuyDaojuList", rows);
    }
    static int ShownDiamondItem() {
        const std::vector<int> ids = L::Create9Shop();
        for (int i = L::kHiddenSlots; i < L::kSlots; ++i)
            if (ids[i] != L::GoldId() && !L::IsBought(ids[i])) return ids[i];
        std::_Exit(6);
    }
    static void Run(int n) {
        const std::string tx = "pack-" + std::to_string(n / kSteps);
        switch (n % kSteps) {
            case 0:
            case 1:
                InitAndroid::onPaySuccessChina("Bubble_GOLD1", tx);
                break;
            case 2:
                if (L::PaidRefresh() != L::Outcome::Done) std::_Exit(5);
                break;
            default:
                if (L::Buy(ShownDiamondItem()) != L::Outcome::Done) std::_Exit(5);
                break;
        }
    }
    bool Landed(int n) {
        const int round = n / kSteps;
        switch (n % kSteps) {
            case 0:
                return InitAndroid::IsCredited("pack-" + std::to_string(round));
            case 1:
                return true;  // a repeated report changes nothing
            case 2:
                return L::PaidRefreshesToday() == round + 1;
            default:
                return I("DB_Skill_Count_1") == round + 1;
        }
    }
    static int Count(int done, int step) { return done / kSteps + (done % kSteps > step ? 1 : 0); }
    void ExpectExactly(int done, int round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(done) + " operations");
        const int packs = Count(done, 0), refreshes = Count(done, 2), items = Count(done, 3);
        EXPECT_EQ(I("DB_GOLD"),
                  kPack * packs - ChinaShopList::kRefreshPrice * refreshes - kItemPrice * items);
        EXPECT_EQ(L::PaidRefreshesToday(), refreshes);
        EXPECT_EQ(I("DB_Skill_Count_1"), items);
        int marks = 0;
        for (int id = 1; id <= L::kItemIds; ++id) marks += L::IsBought(id) ? 1 : 0;
        EXPECT_EQ(marks, items > 0 && items == refreshes ? 1 : 0) << "only the item bought since the refresh";
    }
};

TEST_F(ShopKill, EveryPurchaseAndRefreshLandsWhollyOnce) {
    constexpr int kRounds = 30;
    eng::Rng rng(1515);
    int next = 0;
    const std::string file = ProfileFile();
    for (int round = 0; round < kRounds; ++round) {
        const uint32_t delayUs = round % 6 == 0 ? rng.Below(3000) : rng.Below(30000);
        const auto killed = testsupport::KillProfileWriter(delayUs, file, next, [&](int n) { Run(n); });
        ASSERT_TRUE(killed.has_value()) << "the child ended by itself";
        ASSERT_TRUE(TestScript::Instance().Prefs().Check().empty()) << "round " << round;
        const int inFlight = *killed + 1;
        next = Landed(inFlight) ? inFlight + 1 : inFlight;
        ExpectExactly(next, round);
        if (HasFailure()) return;
    }
    EXPECT_GT(next, kRounds * kSteps) << "the child made too little progress to test anything";
}

}  // namespace
}  // namespace hexpop
