#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/data/ConfigTable.h"
#include "game/features/LotteryWheel.h"
#include "game/features/ZhuanpanPrice.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using W = LotteryWheel;
using Pay = LotteryWheel::Payment;

// The wheel's rules on a fresh profile with the shipped tables of the Google Play edition (the
// start value of DataManager.bGooglePay) or, with Domestic(), the domestic ones.
class Wheel : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        LoadTables();
    }
    void LoadTables() {
        const bool gp = dm().bGooglePay;
        dm().dDatazhuanpan = dm().LoadData(DataManager::path, gp ? "zhuanpanGG" : "zhuanpan");
        dm().dDatazhuanpanMoney = dm().LoadData(DataManager::path, gp ? "zhuanpanMoneyGG" : "zhuanpanMoney");
    }
    void Domestic() {
        dm().bGooglePay = false;
        LoadTables();
    }
    void Rich() {
        Set("DB_GB", 1'000'000);
        Set("DB_GOLD", 1'000'000);
    }
    // A prize table whose rows all weigh `w` but row `heavy`, which weighs `heavyWeight`.
    void Weights(int w, int heavy, int heavyWeight) {
        std::string text = "t,\nid,icon,inumber,name,nameen,imax0,imax1,imax2,imax3,imax4,\n";
        for (int r = 1; r <= 10; ++r) {
            const int k = r == heavy ? heavyWeight : w;
            text += std::to_string(r) + ",2,1,ZhuanpanGold,ZhuanpanGold," + std::to_string(k) + "," +
                    std::to_string(k) + "," + std::to_string(k) + "," + std::to_string(k) + "," +
                    std::to_string(k) + ",\n";
        }
        dm().dDatazhuanpan = dm().LoadData(DataManager::path, "zhuanpanGG", true, text);
    }
    // The segment whose prize row is `row`, 0-based.
    static int SegmentOf(int row) {
        const std::vector<int> layout = W::Layout();
        return static_cast<int>(std::find(layout.begin(), layout.end(), row) - layout.begin());
    }
};

// Eight spins of a layout win each of its segments once, whatever the seed; the layout stays
// until the eighth, and the next opening starts a new one with an empty won list.
TEST_F(Wheel, EightSpinsWinEverySegmentOnce) {
    Rich();
    for (uint64_t seed : {1u, 2u, 3u, 17u, 99u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::Random::SeedAll(seed);
        W::ClearIfDone();
        const std::vector<int> layout = W::RandomList(true);
        dm().SaveUserDate(W::WonKey(), std::string());
        ASSERT_EQ(layout.size(), 8u);
        EXPECT_EQ(std::set<int>(layout.begin(), layout.end()).size(), 8u) << "eight distinct rows";
        EXPECT_TRUE(std::all_of(layout.begin(), layout.end(), [](int r) { return r >= 1 && r <= 10; }));
        std::set<int> won;
        for (int spin = 1; spin <= 8; ++spin) {
            const W::Spin s = W::Start();
            ASSERT_TRUE(W::Paid(s.payment));
            EXPECT_TRUE(won.insert(s.segment).second)
                << "spin " << spin << " won segment " << s.segment << " again";
            EXPECT_EQ(s.prize.row, layout[s.segment]);
            EXPECT_EQ(W::Layout(), layout);
        }
        EXPECT_EQ(W::Won().size(), 8u);
        EXPECT_TRUE(W::ClearIfDone());
        EXPECT_TRUE(W::Won().empty());
    }
}

// With seven segments won the eighth spin takes the one left, even when everything else weighs
// far more.
TEST_F(Wheel, TheEighthSpinTakesTheSegmentLeft) {
    Rich();
    W::RandomList(true);
    const int last = 5;
    Weights(50, W::GetZPIndex(last + 1), 0);
    std::string won;
    for (int k = 0; k < 8; ++k)
        if (k != last) won += (won.empty() ? "" : ",") + std::to_string(k);
    Set(W::WonKey(), won);
    EXPECT_EQ(W::Start().segment, last);
}

// One segment of weight 9 among seven of weight 0 wins the first spin with chance 10/17.
TEST_F(Wheel, TheDrawFollowsTheWeightsPlusOne) {
    W::RandomList(true);
    const int heavyRow = W::GetZPIndex(8);
    Weights(0, heavyRow, 9);
    int hits = 0;
    constexpr int kDraws = 3400;
    for (int i = 0; i < kDraws; ++i) {
        Set(W::WonKey(), std::string());
        if (W::RandomQuanzhong(0) == 7) ++hits;
    }
    EXPECT_NEAR(hits, kDraws * 10 / 17, 80) << "expected about " << kDraws * 10 / 17;
}

struct PriceCase {
    const char* name;
    bool googlePlay;
    int tokens;
    // What spins 1..6 are paid with, and the tier whose price each one pays.
    std::vector<Pay> paid;
    std::vector<int> tier;
};
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}
class WheelPrices : public Wheel, public ::testing::WithParamInterface<PriceCase> {};

// The price ladder: tier = spins made, capped at 4; a token pays a spin of the Google Play
// edition and still counts as one.
TEST_P(WheelPrices, EachSpinPaysItsTier) {
    const PriceCase& c = GetParam();
    if (!c.googlePlay) Domestic();
    Rich();
    Set(W::kTokenKey, c.tokens);
    for (size_t i = 0; i < c.paid.size(); ++i) {
        SCOPED_TRACE("spin " + std::to_string(i + 1));
        const int gold = I("DB_GB"), diamonds = I("DB_GOLD"), tokens = I(W::kTokenKey);
        const ZhuanpanPrice price = ZhuanpanPrice::Read(c.tier[i]);
        W::ClearIfDone();
        const W::Spin s = W::Start();
        ASSERT_EQ(s.payment, c.paid[i]);
        EXPECT_EQ(W::ClickCount(), static_cast<int>(i) + 1);
        // The prize is credited too: gold and diamonds change by the price and the prize.
        const int wonGold = s.prize.icon == 2 ? s.prize.inumber : 0;
        const int wonDiamonds = s.prize.icon == 3 ? s.prize.inumber : 0;
        const int wonTokens = s.prize.icon == 13 ? s.prize.inumber : 0;
        const bool token = s.payment == Pay::Token;
        EXPECT_EQ(I(W::kTokenKey), tokens - (token ? 1 : 0) + wonTokens);
        EXPECT_EQ(I("DB_GB"), gold - (s.payment == Pay::Gold ? price.money : 0) + wonGold);
        EXPECT_EQ(I("DB_GOLD"), diamonds - (s.payment == Pay::Diamonds ? price.money : 0) + wonDiamonds);
        if (!token) EXPECT_EQ(price.Gold(), s.payment == Pay::Gold);
        Set(W::kTokenKey, I(W::kTokenKey) - wonTokens);  // a token won must not pay the next spin
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WheelPrices,
    ::testing::Values(
        PriceCase{"GooglePlay",
                  true,
                  0,
                  {Pay::Gold, Pay::Gold, Pay::Diamonds, Pay::Diamonds, Pay::Diamonds, Pay::Diamonds},
                  {0, 1, 2, 3, 4, 4}},
        PriceCase{"GooglePlayTwoTokens", true, 2, {Pay::Token, Pay::Token, Pay::Diamonds}, {0, 1, 2}},
        PriceCase{"DomesticIgnoresTokens",
                  false,
                  2,
                  {Pay::Gold, Pay::Gold, Pay::Diamonds, Pay::Diamonds, Pay::Diamonds, Pay::Diamonds},
                  {0, 1, 2, 3, 4, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

// Too little of the tier's currency spends, counts and draws nothing.
TEST_F(Wheel, TooLittleCurrencyChangesNothing) {
    W::RandomList(true);
    const std::string layout = S(W::LayoutKey());
    Set("DB_GB", ZhuanpanPrice::Read(0).money - 1);
    EXPECT_EQ(W::Start().payment, Pay::TooFewGold);
    Set("DB_GB", 100000);
    Set(W::CountKey(), 2);
    Set("DB_GOLD", ZhuanpanPrice::Read(2).money - 1);
    EXPECT_EQ(W::Start().payment, Pay::TooFewDiamonds);
    EXPECT_EQ(I("DB_GB"), 100000);
    EXPECT_EQ(I("DB_GOLD"), ZhuanpanPrice::Read(2).money - 1);
    EXPECT_EQ(W::ClickCount(), 2);
    EXPECT_TRUE(W::Won().empty());
    EXPECT_EQ(S(W::LayoutKey()), layout);
}

// A spin that cannot credit its prize (a broken prize row) takes nothing: payment, count, the
// won list and the prize land together or not at all.
TEST_F(Wheel, ASpinIsStoredWhollyOrNotAtAll) {
    Rich();
    W::RandomList(true);
    std::string text = "t,\nid,icon,inumber,name,nameen,imax0,imax1,imax2,imax3,imax4,\n";
    for (int r = 1; r <= 10; ++r) text += std::to_string(r) + ",2,x,ZhuanpanGold,ZhuanpanGold,1,1,1,1,1,\n";
    dm().dDatazhuanpan = dm().LoadData(DataManager::path, "zhuanpanGG", true, text);
    EXPECT_THROW(W::Start(), TableError);
    EXPECT_EQ(I("DB_GB"), 1'000'000);
    EXPECT_EQ(W::ClickCount(), 0);
    EXPECT_TRUE(W::Won().empty());
}

// The refresh costs 20 diamonds, draws a new layout and empties the won list; the spin count
// (and with it the next price) stays. With fewer than 20 diamonds nothing changes.
TEST_F(Wheel, TheRefreshKeepsTheSpinCount) {
    Rich();
    for (int i = 0; i < 3; ++i) W::Start();
    ASSERT_EQ(W::Won().size(), 3u);
    const int diamonds = I("DB_GOLD");
    eng::Random::SeedAll(5);
    EXPECT_EQ(W::Res(), W::Refresh::Done);
    EXPECT_EQ(I("DB_GOLD"), diamonds - W::kRefreshPrice);
    EXPECT_TRUE(W::Won().empty());
    EXPECT_EQ(W::ClickCount(), 3);
    EXPECT_EQ(W::Tier(), 3);

    Set("DB_GOLD", W::kRefreshPrice - 1);
    const std::string layout = S(W::LayoutKey());
    EXPECT_EQ(W::Res(), W::Refresh::TooFewDiamonds);
    EXPECT_EQ(S(W::LayoutKey()), layout);
    EXPECT_EQ(I("DB_GOLD"), W::kRefreshPrice - 1);
}

// Outside the Google Play edition the wheel starts afresh every day: layout, won list and count
// are kept under today's stamp.
TEST_F(Wheel, TheDomesticWheelStartsAfreshEachDay) {
    Domestic();
    Rich();
    W::Start();
    W::Start();
    EXPECT_EQ(I("DB_ZhuanpanClickCount" + std::string(test::kToday)), 2);
    clock_->SetSeconds(test::kNow + 86400);
    EXPECT_EQ(W::ClickCount(), 0);
    EXPECT_TRUE(W::Won().empty());
    EXPECT_TRUE(W::Layout().empty());
    EXPECT_EQ(W::Start().payment, Pay::Gold) << "tier 0 again";
}

// A stored layout or won list that does not read is logged with its key and drawn anew.
TEST_F(Wheel, ABrokenStoredLayoutIsDrawnAnew) {
    for (const char* bad : {"1,2,3,", "1,1,2,3,4,5,6,7,", "0,1,2,3,4,5,6,7,", "a,b,", "1,2,3,4,5,6,7,8"}) {
        SCOPED_TRACE(bad);
        Set(W::LayoutKey(), std::string(bad));
        eng::Log::Capture log;
        const std::vector<int> layout = W::RandomList(false);
        EXPECT_EQ(layout.size(), 8u);
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Contains("168DB_ZhuanpansResultList"));
    }
    Set(W::WonKey(), std::string("0,0"));
    eng::Log::Capture log;
    EXPECT_TRUE(W::Won().empty());
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace hexpop
