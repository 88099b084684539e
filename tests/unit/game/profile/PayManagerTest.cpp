/*
 * Checks spending and earning of diamonds and gold coins, the paid total, booster stocks, reward
 * codes and the store's price list. Calls go to static functions, and the results are read from
 * the profile keys they write. Boosters come in two stocks, a plain count and a comma-separated
 * list of end times, and the second counts only in the China edition. Sounds and reward displays
 * leave through ProfileHooks, where the tests put recorders in their place to see what was
 * requested and in which order.
 */
#include "game/profile/PayManager.h"

#include "game/profile/ChinaPay.h"
#include "game/profile/UserManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::kNow;

class PayManagerTest : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The recorder refers to this fixture, so the hook may be called only while the test
        // object exists.
        ProfileHooks::Get().PlaySound = [this](const std::string& s) { sounds_.push_back(s); };
    }
    // The key of a counter that is kept per day, with the date at its end.
    std::string Day(const std::string& type) { return "DB_TaskCount" + type + test::kToday; }
    std::vector<std::string> sounds_;
};

// --- currencies -----------------------------------------------------------------------

TEST_F(PayManagerTest, SpendingDiamonds) {
    Set("DB_GOLD", 20);
    // Spending nothing changes no balance and plays no sound.
    PayManager::ExpendGDP(0, GDPType::BUYSKILL);
    EXPECT_EQ(I("DB_GOLD"), 20);
    EXPECT_TRUE(sounds_.empty());
    PayManager::ExpendGDP(5, GDPType::BUYLOVE);
    EXPECT_EQ(I("DB_GOLD"), 15);
    EXPECT_TRUE(sounds_.empty()) << "lives are bought without the coin sound";
    PayManager::ExpendGDP(30, GDPType::BUGDAOJU);
    EXPECT_EQ(I("DB_GOLD"), -15) << "balances are the callers' to check";
    EXPECT_EQ(sounds_, std::vector<std::string>{"ui_coin"});
    // The daily counter includes the silent purchase of lives: 5 + 30 = 35.
    EXPECT_EQ(I(Day("Use_diamond")), 35);
    // The last argument switches the sound off, so the number of recorded sounds stays at 1.
    PayManager::ExpendGDP(1, GDPType::ZHUANPAN, 1, 0, false);
    EXPECT_EQ(sounds_.size(), 1u);
}

TEST_F(PayManagerTest, GoldCoins) {
    Set("DB_GOLD", 20);
    // The first argument is the price in diamonds, the second the coins received. A price of 0
    // makes them a gift.
    PayManager::AddGB(10, 500);
    EXPECT_EQ(I("DB_GB"), 500);
    EXPECT_EQ(I("DB_GOLD"), 10);
    PayManager::AddGB(0, 500);
    EXPECT_EQ(I("DB_GB"), 1000);
    EXPECT_EQ(I("DB_GOLD"), 10);
    PayManager::UseGB(300);
    EXPECT_EQ(I("DB_GB"), 700);
    EXPECT_EQ(I(Day("USE_GB")), 300);
    // The prices are in diamonds, then in gold. A gold price other than 0 wins, so 200 coins are
    // paid and the 50 diamonds are ignored.
    PayManager::BuySkill(2, 50, 200, 3);
    EXPECT_EQ(I("DB_GB"), 500) << "a gold price is paid in gold";
    EXPECT_EQ(I("DB_GOLD"), 10);
    // With a gold price of 0 the 8 diamonds are charged: 10 - 8 = 2.
    PayManager::BuySkill(5, 8, 0, 1);
    EXPECT_EQ(I("DB_GOLD"), 2);
    EXPECT_EQ(I("DB_Skill_Count_2"), 3);
    EXPECT_EQ(I("DB_Skill_Count_5"), 1);
}

TEST_F(PayManagerTest, PaidTotalAndBigSpender) {
    PayManager::AddPayCountMoney(30.0f);
    PayManager::AddPayCountMoney(19.99f);
    EXPECT_FLOAT_EQ(F("DB_PayGOLDCount"), 49.99f);
    // This copy in memory is what the big spender check reads; the stored total remains 49.99. The
    // limit of 50 is inclusive.
    PayManager::Static_fPayGOLDCount = 49.99f;
    EXPECT_FALSE(PayManager::CheckUserisBigMoney());
    PayManager::Static_fPayGOLDCount = 50.0f;
    EXPECT_TRUE(PayManager::CheckUserisBigMoney());
    // Loading replaces the copy with the stored total, so the 50 set above is gone.
    PayManager::LoadPaidState();
    EXPECT_FLOAT_EQ(PayManager::Static_fPayGOLDCount, 49.99f);
    EXPECT_FLOAT_EQ(UserManager::Instance().useMoneyCount(), 49.99f);
}

// --- boosters ----------------------------------------------------------------------------

TEST_F(PayManagerTest, DomesticDayAndTwoHourBoostersAreTimeLimited) {
    // In this edition the amounts 100 and 200 are not quantities: they add one booster that ends
    // after a day or after two hours. Elsewhere 100 means a hundred boosters, as the end of the
    // test shows.
    PayManager::AddSkill(2, 100);
    PayManager::AddSkill(2, 200);
    EXPECT_EQ(I("DB_Skill_Count_2"), 0);
    // End times are listed in the order they were added, not sorted by which ends first.
    EXPECT_EQ(S("DB_Skill_Count_Time_2"), std::to_string(kNow + 86400) + "," + std::to_string(kNow + 7200));
    EXPECT_EQ(PayManager::GetSkillTimeCount(2), 2);
    EXPECT_EQ(PayManager::GetSkillCount(2), 2);
    InitGame::bChinaVersion = false;
    EXPECT_EQ(PayManager::GetSkillCount(2), 0) << "other editions have no time-limited boosters";
    PayManager::AddSkill(2, 100);
    EXPECT_EQ(I("DB_Skill_Count_2"), 100);
}

TEST_F(PayManagerTest, UsingABoosterTakesTimeLimitedOnesFirstAndSkipsTheLastMinute) {
    Set("DB_Skill_Count_Time_5", std::to_string(kNow + 60) + "," + std::to_string(kNow + 600));
    Set("DB_Skill_Count_5", 1);
    // Three are stored, but the one with 60 seconds left does not count, which leaves one timed
    // and one plain booster.
    EXPECT_EQ(PayManager::GetSkillCount(5), 2);
    // The timed booster with 600 seconds left goes first, and the plain stock is untouched.
    PayManager::DeleteSkill(5);
    EXPECT_EQ(S("DB_Skill_Count_Time_5"), std::to_string(kNow + 60));
    EXPECT_EQ(I("DB_Skill_Count_5"), 1);
    PayManager::DeleteSkill(5);
    EXPECT_EQ(S("DB_Skill_Count_Time_5"), std::to_string(kNow + 60)) << "one minute left: not usable";
    EXPECT_EQ(I("DB_Skill_Count_5"), 0);
    PayManager::DeleteSkill(5);
    EXPECT_EQ(I("DB_Skill_Count_5"), 0) << "an empty stock stays 0";
    // The third call found nothing to take and is still counted as a use.
    EXPECT_EQ(I("DB_UseDaoju5"), 3) << "every use counts";
    EXPECT_EQ(I("DB_TaskCount1Use_zsdj"), 3);
    EXPECT_EQ(I("FirstUse_zsdj5"), 1);
    // Booster 1 is counted under a different key from booster 5, so the two kinds of use have
    // separate totals.
    PayManager::DeleteSkill(1);
    EXPECT_EQ(I("DB_TaskCount1Use_gbdj"), 1);
    EXPECT_EQ(I("FirstUse_gbdj1"), 1);
}

TEST_F(PayManagerTest, ABadTimeEntryIsLoggedNotCountedAndBreaksNothing) {
    Set("DB_Skill_Count_Time_4", "12x45678," + std::to_string(kNow + 600));
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    EXPECT_EQ(PayManager::GetSkillCount(4), 1);
    eng::Log::MuteStderr(false);
    // The log gives the key as it is stored, with 168 in front of the name used by Set and S.
    EXPECT_TRUE(log.Contains("168DB_Skill_Count_Time_4"));
    EXPECT_TRUE(log.Contains("12x45678"));
    PayManager::DeleteSkill(4);
    // The good entry is used up, while the unreadable one stays in the list exactly as it was.
    EXPECT_EQ(S("DB_Skill_Count_Time_4"), "12x45678");
}

TEST_F(PayManagerTest, ExpiredBoostersGoOnePerTypeAndTotalsCountStock) {
    const std::string day = std::to_string(kNow + 86400), gone = std::to_string(kNow - 10);
    Set("DB_Skill_Count_Time_1", day + "," + gone + "," + day);
    Set("DB_Skill_Count_Time_6", gone + "," + gone);
    Set("DB_Skill_Count_3", 4);
    Set("DB_Skill_Count_2", -2);
    Set("DB_Skill_Count_0", 9);  // type 0 is not counted
    // One call removes at most one ended entry for each type. Type 6 has two, so one is left, and
    // for type 1 the entry is cut from the middle with the commas kept right.
    UserManager::Instance().ClearBackSkill();
    EXPECT_EQ(S("DB_Skill_Count_Time_1"), day + "," + day);
    EXPECT_EQ(S("DB_Skill_Count_Time_6"), gone);
    // Two timed boosters of type 1 and four plain ones of type 3. The negative stock of type 2
    // counts as 0, and the ended entry of type 6 is not counted.
    EXPECT_EQ(UserManager::Instance().iSKillCount(), 2 + 4);
}

// --- reward codes ------------------------------------------------------------------------

struct RewardCase {
    const char* name;
    int code, amount;
    const char* key;
    // The value of the key afterwards, not the amount added: lives start at 5, so 3 more give 8.
    int want;
};

class RewardCodes : public test::ProfileFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardCodes, CreditsTheirKey) {
    const RewardCase& c = GetParam();
    Set("DB_LoveCount", 5);
    ChinaPay::addRewardAll(c.code, c.amount);
    EXPECT_EQ(I(c.key), c.want);
}

// Codes 4 to 9 stand for boosters 1 to 6, and booster 0 has the separate code 17. For codes 10, 11
// and 12 the amount counts periods of one hour, half an hour and two hours, so code 10 with amount
// 2 ends at kNow + 7200.
INSTANTIATE_TEST_SUITE_P(
    Codes, RewardCodes,
    ::testing::Values(RewardCase{"Lives", 1, 3, "DB_LoveCount", 8}, RewardCase{"Gold", 2, 500, "DB_GB", 500},
                      RewardCase{"Diamonds", 3, 60, "DB_GOLD", 60},
                      RewardCase{"Booster1", 4, 2, "DB_Skill_Count_1", 2},
                      RewardCase{"Booster2", 5, 2, "DB_Skill_Count_2", 2},
                      RewardCase{"Booster3", 6, 2, "DB_Skill_Count_3", 2},
                      RewardCase{"Booster4", 7, 2, "DB_Skill_Count_4", 2},
                      RewardCase{"Booster5", 8, 2, "DB_Skill_Count_5", 2},
                      RewardCase{"Booster6", 9, 2, "DB_Skill_Count_6", 2},
                      RewardCase{"Booster0", 17, 2, "DB_Skill_Count_0", 2},
                      RewardCase{"InfiniteHours", 10, 2, "DB_LoveInfinite", kNow + 7200},
                      RewardCase{"InfiniteHalfHours", 11, 1, "DB_LoveInfinite", kNow + 1800},
                      RewardCase{"InfiniteTwoHours", 12, 1, "DB_LoveInfinite", kNow + 7200},
                      RewardCase{"WheelTokens", 13, 4, "DB_LvyeZhuanpan", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The garden's codes 14-16 are the garden's tests (HuaRewardCodes).
TEST_F(PayManagerTest, UnknownCodesCreditNothingAndSaySo) {
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    // 0 and 18 lie just outside the codes 1 to 17.
    ChinaPay::addRewardAll(0, 5);
    ChinaPay::addRewardAll(18, 5);
    eng::Log::MuteStderr(false);
    EXPECT_EQ(log.Errors(), 2);
    // No key has been created at all, not even one holding 0.
    EXPECT_EQ(Keys(), 0u);
}

// The display plays the reward sound (RewardDisplayTest); crediting only asks it to show.
TEST_F(PayManagerTest, RewardListsAreShownTogetherAndSingleAnimationsAreShownAlone) {
    std::vector<RewardList> shown;
    ProfileHooks::Get().ShowProp = [&](const RewardList& r) { shown.push_back(r); };
    // Without the third argument the reward is credited but not shown.
    ChinaPay::addRewardAll(3, 5);
    EXPECT_TRUE(shown.empty());
    ChinaPay::addRewardAll(3, 5, true);
    // A list is credited entry by entry but reaches the display as one request.
    ChinaPay::addRewardAll({{2, 100}, {4, 1}});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (RewardList{{3, 5}}));
    EXPECT_EQ(shown[1], (RewardList{{2, 100}, {4, 1}}));
    EXPECT_TRUE(sounds_.empty());
    EXPECT_EQ(I("DB_GOLD"), 10);
    ChinaPay::CallNovicepacks();
    EXPECT_EQ(I("DB_XINSHOULIBAO"), 1);
    // The pack adds 1000 coins to the 100 from the list above.
    EXPECT_EQ(I("DB_GB"), 1100);
    // One booster came from code 4 in the list, so the pack itself brings three.
    EXPECT_EQ(I("DB_Skill_Count_1") + I("DB_Skill_Count_2") + I("DB_Skill_Count_3"), 4);
}

// --- store prices and requests -------------------------------------------------------------

TEST_F(PayManagerTest, PriceListReplacesTheOldOneOnlyWhenItParses) {
    // Items are separated by | and each is a product name and its price separated by #.
    PayManager::CommodityPricesSave("hexpop_bubble_gold1#¥6.00|hexpop_adsfree#¥18.00");
    EXPECT_EQ(dm().CommodityPricesDic.at("hexpop_adsfree"), "¥18.00");
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    // The first item is well formed and the second has no #. One bad item rejects the whole list,
    // so the new product is not added and the two old prices remain.
    PayManager::CommodityPricesSave("hexpop_bubble_gold2#¥30.00|broken");
    eng::Log::MuteStderr(false);
    // Items are numbered from 1 in the log.
    EXPECT_TRUE(log.Contains("CommodityPricesSave: item 2 \"broken\""));
    EXPECT_EQ(dm().CommodityPricesDic.size(), 2u);
    EXPECT_FALSE(dm().CommodityPricesDic.count("hexpop_bubble_gold2"));
}

}  // namespace
}  // namespace hexpop
