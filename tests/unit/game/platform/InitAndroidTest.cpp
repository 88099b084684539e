/*
 * Checks what a reported purchase does to the player's profile: which values it credits, which
 * records it leaves, and what happens on repeated or bad reports. A product key and a transaction
 * id go into onPaySuccessChina, the product's ChinaPay row decides the reward, and the tests read
 * the result from saved values, static flags and the ProfileHooks that stand for the game's
 * screens. A transaction id is credited once, so tests that buy several times use a new id for
 * each purchase they expect to count.
 */
#include "game/platform/InitAndroid.h"

#include "game/core/Util.h"
#include "game/profile/PayManager.h"
#include "game/profile/UserManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::kNow;

class Purchase : public test::ProfileFixture {
protected:
    void Buy(const std::string& key, const std::string& tx) { InitAndroid::onPaySuccessChina(key, tx); }
    std::string Today() { return test::kToday; }
};

TEST_F(Purchase, DiamondPackCreditsDiamondsAndPaidTotalOnce) {
    Buy("Bubble_GOLD2", "tx-1");
    EXPECT_EQ(I("DB_GOLD"), 330);
    EXPECT_FLOAT_EQ(F("DB_PayGOLDCount"), 30.0f);
    EXPECT_FLOAT_EQ(PayManager::Static_fPayGOLDCount, 30.0f);
    EXPECT_EQ(I("DB_DoublePay"), 1);
    EXPECT_EQ(I("PAYBubble_GOLD2"), 1);
    EXPECT_EQ(I("PAYBubble_GOLD2" + Today()), 1);
    EXPECT_EQ(I("PayDay" + Today()), 1);
    EXPECT_EQ(I("DB_CHONGZHI"), 1);
    EXPECT_EQ(I("iMoneyLog"), 30);
    EXPECT_EQ(I("DB_SetShowLoveTime1"), kNow);
    EXPECT_TRUE(InitAndroid::IsCredited("tx-1"));

    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    // Same product and same id, so this is a repeat. The purchase further down differs in its id
    // alone and is credited in full, 330 + 330 = 660.
    Buy("Bubble_GOLD2", "tx-1");
    eng::Log::MuteStderr(false);
    EXPECT_EQ(I("DB_GOLD"), 330) << "a second report of the same transaction credits nothing";
    EXPECT_FLOAT_EQ(F("DB_PayGOLDCount"), 30.0f);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("tx-1"));
    Buy("Bubble_GOLD2", "tx-2");
    EXPECT_EQ(I("DB_GOLD"), 660);
}

TEST_F(Purchase, BundleCreditsEveryColumnAndItsInfiniteLivesOnce) {
    std::vector<RewardList> shown;
    ProfileHooks::Get().ShowProp = [&](const RewardList& r) { shown.push_back(r); };
    // Marks the pack as bought from the luxury button, which is what makes the purchase set
    // DB_NextLb1.
    dm().bBuyLi1 = true;
    Buy("Bubble_LB3", "tx-lb3");
    EXPECT_EQ(I("DB_GOLD"), 400);
    for (int type : {1, 2, 3}) EXPECT_EQ(I("DB_Skill_Count_" + std::to_string(type)), 5) << type;
    for (int type : {4, 5, 6}) EXPECT_EQ(I("DB_Skill_Count_" + std::to_string(type)), 3) << type;
    // Two hours, not four: the bundle's infinite lives are added a single time although they are
    // also among the rewards shown.
    EXPECT_EQ(UserManager::Instance().getLoveInfinite(), 2 * 3600);
    EXPECT_FLOAT_EQ(F("DB_PayGOLDCount"), 68.0f);
    EXPECT_EQ(I("PAYBubble_LB6"), 0);
    EXPECT_NE(I("DB_NextLb1"), 0) << "an offer pack bought from the luxury button rotates it";
    ASSERT_EQ(shown.size(), 1u);
    // One pair for the diamonds, six for the skills and one for the infinite lives.
    EXPECT_EQ(shown[0].size(), 8u) << "all pairs are shown together";
}

TEST_F(Purchase, DaySpecialOffersMarkTheDayAndCreditNoSeparateLives) {
    Buy("SaleAd3_1", "tx-sa");
    EXPECT_EQ(I("DB_iNowDaySaleAd3" + Today()), 101);
    EXPECT_NE(I("DB_NextLb2"), 0);
    EXPECT_EQ(I("DB_GOLD"), 80);
    EXPECT_EQ(I("DB_Skill_Count_1"), 2);
}

TEST_F(Purchase, ProductsWithTheirOwnRules) {
    Set("DB_LoveCount", 2);
    Buy("Fivelives", "a");
    // Starting from 2 lives the count ends at 5, not at 7.
    EXPECT_EQ(I("DB_LoveCount"), 5) << "paid lives are credited with or without the lives panel";
    Buy("TwoHourUnlimitedLives", "b");
    EXPECT_EQ(UserManager::Instance().getLoveInfinite(), 7200);
    Buy("Adsfree", "c");
    EXPECT_EQ(TestScript::Instance().GetInt("IsClearAd"), 1) << "stored without the prefix";
    int closed = 0;
    ProfileHooks::Get().CloseTopPanel = [&] { ++closed; };
    ProfileHooks::Get().TopPanel = [] { return std::string("Vip7UI"); };
    Buy("VipPlayer", "d");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(InitGame::bVip7);
    // The stamp names the last day of the week, with today as the first: bought on 1 January, it
    // reads 7 January.
    EXPECT_EQ(S("DB_Vip7"), Util::DayStamp(kNow + 6 * 86400));
    EXPECT_EQ(I("DB_GOLD"), 500);
    EXPECT_EQ(I("DB_GB"), 3000);
    // The four hours are added to the two bought above, 7200 + 14400 = 21600 s, and do not replace
    // them.
    EXPECT_EQ(UserManager::Instance().getLoveInfinite(), 7200 + 4 * 3600);
    EXPECT_EQ(I("DB_RewardCheckVip7" + Today()), 1);
    ProfileHooks::Get().TopPanel = [] { return std::string("ChinaShop"); };
    Buy("Bubble_GOLD1", "e");
    EXPECT_EQ(closed, 1) << "the diamond shop stays open";
    for (const char* tx : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(InitAndroid::IsCredited(tx)) << tx;
}

TEST_F(Purchase, TheVipWeekOutlivesARestartUntilItsEnd) {
    Buy("VipPlayer", "vip");
    // Stands for a restart: the flag in memory is lost, and LoadPaidState must rebuild it from the
    // saved end day.
    InitGame::bVip7 = false;
    PayManager::LoadPaidState();
    EXPECT_TRUE(InitGame::bVip7);
    InitGame::bVip7 = false;
    // Seven days on is the day after the saved last day, so the flag must stay off.
    clock_->AdvanceSeconds(7 * 86400);
    PayManager::LoadPaidState();
    EXPECT_FALSE(InitGame::bVip7);
}

TEST_F(Purchase, InLevelPurchasesReachTheRunningLevel) {
    int shots = 0, barrels = 0;
    ProfileHooks::Get().AddShots = [&](int n) { shots += n; };
    // Ignores the bucket's number and counts calls, as one purchase should charge one barrel.
    ProfileHooks::Get().ChargeBucket = [&](int) { ++barrels; };
    Buy("BuyBubble1", "x1");
    Buy("BuyGang1", "x2");
    EXPECT_EQ(shots, 10);
    EXPECT_EQ(barrels, 1);
    EXPECT_EQ(I("FirstBuyBubble"), 1);
    EXPECT_FLOAT_EQ(F("DB_PayGOLDCount"), 12.0f);
}

TEST_F(Purchase, StoreIdentifiersFindTheirProduct) {
    dm().bChinaIos = true;
    Buy("hexpop_bubble_gold1", "s0");
    // The record is kept under the product's own key, not under the identifier the store sent. The
    // two spellings below lead to the same product and add 60 diamonds each.
    EXPECT_EQ(I("PAYBubble_GOLD1"), 1) << "the platform store's identifier";
    dm().bGooglePay = false;
    InitGame::bEnios = true;
    Buy("hexpop.us.bubble_gold1", "s1");
    EXPECT_EQ(I("DB_GOLD"), 120);
    InitGame::bEnios = false;
    Buy("hexpop.cn.bubble_gold1", "s2");
    EXPECT_EQ(I("DB_GOLD"), 180);
}

// Reports that must credit nothing, write nothing and leave the game going.
struct BadCase {
    const char* name;
    const char* key;
    const char* tx;
    const char* chinaPay;  // a replacement "ChinaPay" table, or nullptr for the shipped one
    const char* logged;
};

class BadPurchase : public Purchase, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadPurchase, CreditsNothingAndLogsOneLine) {
    const BadCase& c = GetParam();
    if (c.chinaPay) UseTable("ChinaPay", c.chinaPay);
    // Fails for any product that gets as far as the reward screen. The bad tables and ids are
    // refused earlier, with their own messages; the last case, with a valid row, is there to reach
    // this throw.
    ProfileHooks::Get().ShowProp = [](const RewardList&) {
        throw std::runtime_error("reward screen failed");
    };
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    Buy(c.key, c.tx);
    eng::Log::MuteStderr(false);
    // Covers the saved values; the paid total in memory is checked separately, because it could be
    // left raised while nothing was saved.
    EXPECT_EQ(Keys(), 0u) << "nothing partially written";
    EXPECT_FLOAT_EQ(PayManager::Static_fPayGOLDCount, 0.0f);
    ASSERT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(c.logged)) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains("nothing credited"));
}

// One character over the limit. This string and the tables below live at namespace scope because
// the cases hold plain pointers into them.
const std::string kLongTx(InitAndroid::kMaxTransactionId + 1, 'x');
// Column names stand on the second line, under a short first line, as in the other tables the
// tests supply.
const char* kHeader =
    "h,\nid,iMoney,iMoneyios,iMoneyiosen,iType,payid,igold,ilove,skill1,skill2,skill3,skill4,skill5,skill6,"
    "skill7,"
    "iLoveInfinite,googlekey,ioskey,ioskeyus,sdata,zhuanshi1,zhuanshi2,\n";
// The row has a cell for every column, and "one" in payid is the single bad value, so the error
// can come from nowhere else. The next table does the same with 7 in iType.
const std::string kBadPayid =
    std::string(kHeader) + "Bubble_GOLD1,6,6,0.99,1,one,60,0,0,0,0,0,0,0,0,0,g,i,u,0,60,0,\n";
const std::string kBadKind =
    std::string(kHeader) + "Bubble_GOLD1,6,6,0.99,7,1,60,0,0,0,0,0,0,0,0,0,g,i,u,0,60,0,\n";
// Ends after igold, so the columns from ilove onwards have no cell in this row.
const std::string kShortRow = std::string(kHeader) + "Bubble_LB1,6,6,0.99,2,6,30,\n";

INSTANTIATE_TEST_SUITE_P(
    Reports, BadPurchase,
    ::testing::Values(BadCase{"NoChinaPayRow", "NoSuchProduct", "t1", nullptr,
                              "no \"ChinaPay\" row for product \"NoSuchProduct\""},
                      BadCase{"NoTransactionId", "Bubble_GOLD1", "", nullptr, "transaction id"},
                      BadCase{"TransactionIdTooLong", "Bubble_GOLD1", kLongTx.c_str(), nullptr,
                              "transaction id"},
                      BadCase{"PayidNotANumber", "Bubble_GOLD1", "t2", kBadPayid.c_str(), "column \"payid\""},
                      BadCase{"UnknownKind", "Bubble_GOLD1", "t3", kBadKind.c_str(), "iType 7"},
                      BadCase{"RowWithoutColumns", "Bubble_LB1", "t4", kShortRow.c_str(), "no column"},
                      BadCase{"ScreenFailsHalfWay", "Bubble_LB1", "t5", nullptr, "reward screen failed"}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed attempt must not mark its transaction as credited, or the player would lose a paid
// purchase when the store reports it again. The second report uses the same id and credits the
// pack's 30 diamonds.
TEST_F(Purchase, AFailedReportCanBeCreditedWhenItComesAgain) {
    ProfileHooks::Get().ShowProp = [](const RewardList&) {
        throw std::runtime_error("reward screen failed");
    };
    eng::Log::MuteStderr(true);
    Buy("Bubble_LB1", "again");
    eng::Log::MuteStderr(false);
    ProfileHooks::Get().ShowProp = nullptr;
    Buy("Bubble_LB1", "again");
    EXPECT_EQ(I("DB_GOLD"), 30);
}

TEST_F(Purchase, FailuresAndPurchasesMadeInTheGame) {
    PayManager::Paying = true;
    InitAndroid::PayError("Bubble_GOLD1");
    EXPECT_FALSE(PayManager::Paying);
    EXPECT_EQ(Keys(), 0u);
    // The caller gives no transaction id here. If both calls shared one, the second would be
    // refused as a repeat and the total would stay at 60.
    PayManager::ResultPay("Bubble_GOLD1");
    PayManager::ResultPay("Bubble_GOLD1");
    EXPECT_EQ(I("DB_GOLD"), 120) << "each purchase made in the game gets its own id";
}

}  // namespace
}  // namespace hexpop
