#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Rng.h"
#include "game/features/HuaClaims.h"
#include "game/features/HuaShop.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaGarden.h"
#include "support/ProfileKill.h"
#include "unit/game/features/HuaFixture.h"

namespace hexpop {
namespace {

// The garden's claims in a child process killed with SIGKILL at random moments. Round i of five
// operations: plant flower 1 (identity 10000 + i), let it reach stage 2, claim (stages 1 and 2:
// 100 + 200 gold and one booster each of codes 4 and 5), earn 10 flower coins, buy one water
// (10 coins, 10 water). From the operations that landed the whole garden is known, so a claim or
// purchase credited twice, or half, shows.
class HuaKill : public test::HuaFixture {
protected:
    static constexpr int kSteps = 5;
    static constexpr const char* kWater = "202601_1";

    void SetUp() override {
        HuaFixture::SetUp();
        UseTable(
            "hua2",
            "h\nid,name,chengzhang,ishui,ufei,iinitshui,iinitfei,ijiankang,iinitjiankang,iRand,fayujiangli1,"
            "fayujiangli2,fayujiangli3,\n1,HuaName1,2,60,60,10,10,100,100,30,2|100|100F4|1|100,"
            "2|200|100F5|1|100,2|300|100,\n");
        UseTable("hua3", "h\nid,name,money,iNum,ilimited,img,icode,\n202601_1,HuaShopItem1,10,1,0,14,14,\n");
        // Growth never runs during the test: a tick of a hundred days.
        UseTable("hua4", "h\nid,iConfigData,\n1,144000,\n2,10,\n3,10,\n4,2,\n5,10,\n6,3,\n");
    }
    void Run(int n) {
        const int round = n / kSteps;
        switch (n % kSteps) {
            case 0:
                HuaGarden::Plant(1, 10000 + round);
                break;
            case 1:
                TestScript::Operation([&] {
                    Absorbed(20, 44);
                    HuaGarden::Checkjieduanjiangli();
                });
                break;
            case 2:
                HuaClaims::ClaimStageRewards();
                break;
            case 3:
                UserManager::Instance().AddHuaBi(10);
                break;
            default:
                Advance(HuaShop::kRepeatSeconds);
                if (HuaShop::Buy(kWater, 1) != HuaShop::Result::Bought) std::_Exit(5);
                break;
        }
    }
    bool Landed(int n) {
        const int round = n / kSteps;
        switch (n % kSteps) {
            case 0:
                return I(HuaGarden::kRandIdKey) == 10000 + round;
            case 1:
                return I("iHuaShuiCount1") == 20;
            case 2:
                return I(HuaGarden::kStagePaidKey) == 2;
            case 3:
                return UserManager::Instance().GetHuaBi() == 10;
            default:
                return I("HuaID_14_202601_1") == round + 1;
        }
    }
    static int Count(int done, int step) { return done / kSteps + (done % kSteps > step ? 1 : 0); }
    void ExpectExactly(int done, int round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(done) + " operations");
        const int claims = Count(done, 2), earned = Count(done, 3), bought = Count(done, 4);
        EXPECT_EQ(I("DB_GB"), 300 * claims);
        EXPECT_EQ(I("DB_Skill_Count_1"), claims);
        EXPECT_EQ(I("DB_Skill_Count_2"), claims);
        EXPECT_EQ(UserManager::Instance().GetHuaBi(), 10 * (earned - bought));
        EXPECT_EQ(I("HuaID_14_202601_1"), bought);
        EXPECT_EQ(I("DB_HuaShuiCount"), 10 * bought);
    }
};

TEST_F(HuaKill, EveryClaimAndPurchaseLandsWhollyOnce) {
    constexpr int kRounds = 30;
    eng::Rng rng(1818);
    int next = 0;
    const std::string file = ProfileFile();
    for (int round = 0; round < kRounds; ++round) {
        // The child's clock starts where the last purchase left it.
        clock_->SetSeconds(std::max<int64_t>(test::kNow, I(HuaShop::kLastBuyKey)));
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
