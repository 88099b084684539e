#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/features/LotteryWheel.h"
#include "game/features/ZhuanpanPrice.h"
#include "game/features/ZhuanpanPrize.h"
#include "support/ProfileKill.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop::test {
namespace {

using W = LotteryWheel;

constexpr int kStart = 10'000'000;  // gold coins and diamonds before the first spin

// Spins in a child process that is killed with SIGKILL at random moments, with the domestic tables
// (no tokens: every spin pays). The layout stays, so every cycle of eight spins wins each of its
// segments once: the spin count and the won list say what was paid and won, and a payment without
// its prize, a prize without its payment or a spin counted twice shows in the balances.
class WheelKill : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        dm().bGooglePay = false;
        dm().dDatazhuanpan = dm().LoadData(DataManager::path, "zhuanpan");
        dm().dDatazhuanpanMoney = dm().LoadData(DataManager::path, "zhuanpanMoney");
        Set("DB_GB", kStart);
        Set("DB_GOLD", kStart);
        W::RandomList(true);
    }
    static void Add(const ZhuanpanPrize& p, int& gold, int& diamonds) {
        if (p.icon == 2) gold += p.inumber;
        if (p.icon == 3) diamonds += p.inumber;
    }
    void ExpectConsistent(int round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int spins = W::ClickCount();
        const std::vector<int> won = W::Won();
        const int inCycle = spins % W::kSegments;
        ASSERT_EQ(static_cast<int>(won.size()), inCycle == 0 && spins > 0 ? W::kSegments : inCycle)
            << "one won segment for each spin counted";
        int gold = kStart, diamonds = kStart;
        for (int i = 0; i < spins; ++i) {
            const ZhuanpanPrice price = ZhuanpanPrice::Read(std::min(i, ZhuanpanPrice::kMaxTier));
            (price.Gold() ? gold : diamonds) -= price.money;
        }
        const int fullCycles =
            won.size() == static_cast<size_t>(W::kSegments) ? spins / W::kSegments - 1 : spins / W::kSegments;
        for (int j = 1; j <= W::kSegments; ++j)
            for (int c = 0; c < fullCycles; ++c) Add(ZhuanpanPrize::Read(W::GetZPIndex(j)), gold, diamonds);
        for (int segment : won) Add(ZhuanpanPrize::Read(W::GetZPIndex(segment + 1)), gold, diamonds);
        EXPECT_EQ(I("DB_GB"), gold);
        EXPECT_EQ(I("DB_GOLD"), diamonds);
    }
};

TEST_F(WheelKill, EverySpinPaysAndWinsWhollyOrNotAtAll) {
    constexpr int kRounds = 40;
    eng::Rng rng(1602);
    int spins = 0;
    const std::string file = ProfileFile();
    for (int round = 0; round < kRounds; ++round) {
        const uint32_t delayUs = round % 4 == 0 ? rng.Below(3000) : rng.Below(15000);
        const auto killed = testsupport::KillProfileWriter(delayUs, file, 0, [](int) { W::Start(); });
        ASSERT_TRUE(killed.has_value()) << "the child ended by itself";
        ASSERT_TRUE(TestScript::Instance().Prefs().Check().empty()) << "round " << round;
        ASSERT_GE(W::ClickCount(), spins + *killed + 1) << "a spin that returned is stored";
        spins = W::ClickCount();
        ExpectConsistent(round);
        if (HasFailure()) return;
    }
    EXPECT_GT(spins, kRounds) << "the child made too little progress to test anything";
}

}  // namespace
}  // namespace hexpop::test
