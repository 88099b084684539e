/*
 * Checks the shop list that ChinaShopList keeps in the profile: how its ids are drawn, how long it
 * lasts, and what paid refreshes and purchases change. Create9Shop returns the stored list while
 * it is valid and otherwise draws and stores a new one; passing true asks for a new one at once.
 * PaidRefresh and Buy then work on that stored list, so the tests create a list before calling
 * them. The tests prepare balances, counters and times by writing profile keys and moving the fake
 * clock, and read the same keys back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/features/BuyDaojuItem.h"
#include "game/features/ChinaShopList.h"
#include "game/profile/PayManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using L = ChinaShopList;
using test::kNow;

// Adds helpers to the profile fixture that find particular items in a list, since the draw is
// random and a test cannot name an id in advance.
class ShopList : public test::ProfileFixture {
protected:
    // The slots whose item is a featured 24-hour booster.
    static std::vector<int> Featured(const std::vector<int>& ids) {
        std::vector<int> slots;
        // The id has to match its own position: a featured id in another slot would not be
        // counted. The result holds slot numbers, not ids.
        for (int i = 0; i < static_cast<int>(ids.size()); ++i)
            if (ids[i] == L::kFeaturedRowBase + i) slots.push_back(i);
        return slots;
    }
    // An id that is missing gives ids.size(), one past the last slot, so callers need an upper
    // bound check as well as a lower one.
    static int SlotOf(const std::vector<int>& ids, int id) {
        return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    void Refreshes(int n) { Set("DB_ResDaoju" + std::string(test::kToday), n); }
    // A shown item of the current list sold in the currency asked for.
    int ShownItem(bool forGold) {
        // Called without arguments, this keeps a list that is still valid, so the id returned
        // belongs to the list a following Buy looks at. The search starts after the hidden slots
        // because Buy refuses those.
        const std::vector<int> ids = L::Create9Shop();
        for (int i = L::kHiddenSlots; i < L::kSlots; ++i)
            if (BuyDaojuItem::Read(ids[i]).SoldForGold(L::GoldId()) == forGold) return ids[i];
        ADD_FAILURE() << "no shown item for " << (forGold ? "gold" : "diamonds");
        return 0;
    }
};

TEST_F(ShopList, TheFirstOpeningMakesAListThatLastsEightHours) {
    const std::vector<int> ids = L::Create9Shop();
    ASSERT_EQ(ids.size(), 11u);
    EXPECT_EQ(I("DB_RDaojuList_Time"), kNow);
    std::string text;
    for (int i = 0; i < L::kSlots; ++i) {
        text += std::to_string(ids[i]) + ",";
        // Slot i takes one of three consecutive ids or its featured one. For slot 2 these are 7, 8
        // and 9, or 33.
        const bool tier = ids[i] >= 1 + 3 * i && ids[i] <= 3 + 3 * i;
        EXPECT_TRUE(tier || ids[i] == 31 + i) << "slot " << i << " holds " << ids[i];
    }
    EXPECT_EQ(S("DB_RDaojuList"), text);
    EXPECT_EQ(Featured(ids).size(), 1u) << "no paid refresh today: one featured booster";

    // The bought mark is a second witness: it must survive while the list is kept and vanish when
    // a new one is made.
    Set("DB_BuyDaojuRecording" + std::to_string(ids[5]), 1);
    // The limit is inclusive. At exactly kLifeSeconds the list is still returned with 0 seconds
    // left, and one second later it is replaced.
    clock_->SetSeconds(kNow + L::kLifeSeconds);
    EXPECT_EQ(L::Create9Shop(), ids) << "eight hours on, the same list";
    EXPECT_EQ(L::SecondsLeft(), 0);
    EXPECT_TRUE(L::IsBought(ids[5]));
    clock_->SetSeconds(kNow + L::kLifeSeconds + 1);
    L::Create9Shop();
    EXPECT_EQ(I("DB_RDaojuList_Time"), kNow + L::kLifeSeconds + 1) << "a new list, a new eight hours";
    EXPECT_EQ(L::SecondsLeft(), L::kLifeSeconds);
    for (int id = 1; id <= 39; ++id) EXPECT_FALSE(L::IsBought(id)) << id;

    // The stored time now lies kLifeSeconds + 1 ahead of the clock, and such a list has to be
    // replaced too.
    clock_->SetSeconds(kNow);
    L::Create9Shop();
    EXPECT_EQ(I("DB_RDaojuList_Time"), kNow) << "a clock set back does not keep a list from the future";
}

TEST_F(ShopList, TheCountdownsRemakeStartsANewEightHours) {
    L::Create9Shop();
    // One second before the end the list would still be kept, so the new eight hours below can
    // only come from the forced remake.
    clock_->SetSeconds(kNow + L::kLifeSeconds - 1);
    ASSERT_LT(L::SecondsLeft(), L::kRemakeLeftSeconds);
    L::Create9Shop(true, true);
    EXPECT_EQ(L::SecondsLeft(), L::kLifeSeconds) << "a remade list does not expire again at once";
    EXPECT_EQ(L::Countdown(L::SecondsLeft()), "08:00:00");
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(L::Countdown(3725), "01:02:05");
}

struct TierCase {
    int r, c, tier;
};
class ShopTier : public ::testing::TestWithParam<TierCase> {};
TEST_P(ShopTier, ThresholdsFollowTheDaysPaidRefreshes) {
    EXPECT_EQ(L::Tier(GetParam().r, GetParam().c), GetParam().tier)
        << "r " << GetParam().r << " after " << GetParam().c << " refreshes";
}
// The cases sit on both sides of each border. With no refresh the tiers end at 60 and 90, and
// after 2 refreshes at 52 and 88, which fits 60 - 4 * c and 90 - c. After 15 the first border is
// 0, so even r = 1 gives tier 1, and after 90 the second is 0 as well.
INSTANTIATE_TEST_SUITE_P(Cases, ShopTier,
                         ::testing::Values(TierCase{1, 0, 0}, TierCase{60, 0, 0}, TierCase{61, 0, 1},
                                           TierCase{90, 0, 1}, TierCase{91, 0, 2}, TierCase{99, 0, 2},
                                           TierCase{52, 2, 0}, TierCase{53, 2, 1}, TierCase{88, 2, 1},
                                           TierCase{89, 2, 2}, TierCase{1, 15, 1}, TierCase{75, 15, 1},
                                           TierCase{76, 15, 2}, TierCase{1, 90, 2}));

// Seeded lists of a day: the cheapest tier takes 60 of 99 draws with no refresh and none after
// fifteen; the gold item is always on show and never the featured one.
TEST_F(ShopList, SeededListsDrawTiersAndAVisibleGoldItem) {
    std::map<int, int> tiers;
    std::set<int> goldSlots;
    constexpr int kLists = 300;
    for (int n = 0; n < kLists; ++n) {
        const std::vector<int> ids = L::Create9Shop(true);
        // Featured ids belong to no tier and are left out. For the others (id - 1) % 3 is the
        // tier: slot 2 holds 7, 8 or 9, which give 0, 1 and 2.
        for (int i = 0; i < L::kSlots; ++i)
            if (ids[i] != 31 + i) ++tiers[(ids[i] - 1) % 3];
        const int gold = SlotOf(ids, L::GoldId());
        ASSERT_GE(gold, L::kHiddenSlots) << "the gold-priced item is on show";
        // Also catches a list without the gold item, for which SlotOf returns 11 and the check
        // above would pass.
        EXPECT_LE(gold, 9) << "gold coins are never sold for gold coins";
        EXPECT_EQ(std::count(ids.begin(), ids.end(), L::GoldId()), 1);
        for (int f : Featured(ids)) EXPECT_NE(f, gold);
        goldSlots.insert(gold);
    }
    EXPECT_EQ(goldSlots, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
    // 300 lists of 11 slots, less one featured slot each, leave about 3000 draws. The tolerances
    // below are several times the random spread of such a sample.
    const double draws = tiers[0] + tiers[1] + tiers[2];
    EXPECT_NEAR(tiers[0] / draws, 60.0 / 99, 0.03);
    EXPECT_NEAR(tiers[1] / draws, 30.0 / 99, 0.03);
    EXPECT_NEAR(tiers[2] / draws, 9.0 / 99, 0.02);

    // With fifteen refreshes the first border has sunk to 0, so the cheapest id of a slot, 1 + 3 *
    // i, can no longer be drawn.
    Refreshes(15);
    for (int n = 0; n < 50; ++n) {
        const std::vector<int> ids = L::Create9Shop(true);
        for (int i = 0; i < L::kSlots; ++i) EXPECT_NE(ids[i], 1 + 3 * i) << "slot " << i;
    }
}

TEST_F(ShopList, OftenUsedBoostersAreFeaturedMoreExceptTheExcludedOnes) {
    Set("DB_UseDaoju5", 1000);
    constexpr int kDraws = 2000;
    std::map<int, int> heavy, excluded;
    for (int n = 0; n < kDraws; ++n) {
        ++heavy[L::GetRandom(1, 0)];
        ++excluded[L::GetRandom(8, 0)];  // type 5 = 8 - 3 weighs 1
    }
    // The 1000 uses give booster 5 a weight of 1001. The other five share the remaining 10 of
    // 1011.
    EXPECT_NEAR(heavy[5] / double(kDraws), 1001.0 / 1011, 0.01);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(excluded[k] / double(kDraws), 2.0 / 12, 0.03) << k;
    for (const auto* counts : {&heavy, &excluded})
        for (const auto& [k, n] : *counts) EXPECT_TRUE(k >= 1 && k <= 6) << k;
}

TEST_F(ShopList, FromTheFourthPaidRefreshTwoDifferentBoostersAreFeatured) {
    // Pays for exactly five refreshes at 25 diamonds each.
    DataManager::Instance().SaveUserDate("DB_GOLD", 25 * 5);
    L::Create9Shop();
    for (int refresh = 1; refresh <= 5; ++refresh) {
        ASSERT_EQ(L::PaidRefresh(), L::Outcome::Done);
        const std::vector<int> f = Featured(L::Stored());
        // The fifth refresh is the first with four paid ones already behind it, and its list is
        // the first to show two boosters.
        EXPECT_EQ(f.size(), refresh <= 4 ? 1u : 2u) << "refresh " << refresh;
        for (int slot : f) EXPECT_TRUE(slot >= 3 && slot <= 8) << slot;
    }
    EXPECT_EQ(L::PaidRefreshesToday(), 5);
    for (int n = 0; n < 100; ++n) {
        const std::vector<int> f = Featured(L::Create9Shop(true));
        // Stops the test before f[1] is read from a shorter list.
        ASSERT_EQ(f.size(), 2u);
        EXPECT_NE(f[0], f[1]);
    }
}

TEST_F(ShopList, APaidRefreshNeedsTwentyFiveDiamondsAndKeepsTheListsTime) {
    const std::vector<int> first = L::Create9Shop();
    Set("DB_BuyDaojuRecording" + std::to_string(first[4]), 1);
    // One diamond short. A refused refresh must leave the list, the balance, the day's count and
    // the bought mark as they were.
    Set("DB_GOLD", 24);
    // Moving the clock an hour on lets the time check below tell a kept list time from a newly
    // written one.
    clock_->SetSeconds(kNow + 3600);
    EXPECT_EQ(L::PaidRefresh(), L::Outcome::TooFewDiamonds);
    EXPECT_EQ(L::Stored(), first);
    EXPECT_EQ(I("DB_GOLD"), 24);
    EXPECT_EQ(L::PaidRefreshesToday(), 0);
    EXPECT_TRUE(L::IsBought(first[4]));

    Set("DB_GOLD", 25);
    EXPECT_EQ(L::PaidRefresh(), L::Outcome::Done);
    EXPECT_EQ(I("DB_GOLD"), 0);
    EXPECT_EQ(L::PaidRefreshesToday(), 1);
    EXPECT_EQ(I("DB_RDaojuList_Time"), kNow) << "a paid refresh keeps the list's time";
    EXPECT_FALSE(L::IsBought(first[4])) << "a new list clears the bought marks";
}

TEST_F(ShopList, BuyingSpendsTheItemsCurrencyOnceAndCreditsIt) {
    const int goldItem = ShownItem(true);
    const BuyDaojuItem g = BuyDaojuItem::Read(goldItem);
    // Exactly the price, so a balance of 0 afterwards shows that the full price was taken once.
    Set("DB_GB", g.gold);
    Set("DB_GOLD", 1000);
    RewardList shown;
    ProfileHooks::Get().ShowProp = [&](const RewardList& r) {
        shown.insert(shown.end(), r.begin(), r.end());
    };
    EXPECT_EQ(L::Buy(goldItem), L::Outcome::Done);
    EXPECT_EQ(I("DB_GB"), 0);
    EXPECT_EQ(I("DB_GOLD"), 1000) << "a gold-priced item never costs diamonds";
    EXPECT_TRUE(L::IsBought(goldItem));
    EXPECT_EQ(shown, (RewardList{{g.iconID, g.number}}));
    // With plenty of gold, the second attempt can only be refused because of the bought mark.
    Set("DB_GB", 100000);
    EXPECT_EQ(L::Buy(goldItem), L::Outcome::AlreadyBought);
    EXPECT_EQ(I("DB_GB"), 100000);

    const int diamondItem = ShownItem(false);
    const BuyDaojuItem d = BuyDaojuItem::Read(diamondItem);
    Set("DB_GOLD", d.money - 1);
    EXPECT_EQ(L::Buy(diamondItem), L::Outcome::TooFewDiamonds);
    EXPECT_FALSE(L::IsBought(diamondItem));
    EXPECT_EQ(I("DB_GOLD"), d.money - 1);
    Set("DB_GOLD", d.money);
    EXPECT_EQ(L::Buy(diamondItem), L::Outcome::Done);
    EXPECT_EQ(I("DB_GOLD"), 0);
    EXPECT_EQ(L::Buy(L::Stored()[0]), L::Outcome::NotInList) << "the first three are not on show";
}

TEST_F(ShopList, TheFeaturedBoosterIsForADayAndSoldForGold) {
    const std::vector<int> ids = L::Create9Shop();
    // at() throws if nothing is featured, so the test fails cleanly instead of reading past the
    // end.
    const int slot = Featured(ids).at(0);
    const BuyDaojuItem item = BuyDaojuItem::Read(ids[slot]);
    ASSERT_TRUE(item.IsDayBooster());
    const int type = item.iconID - 3;
    Set("DB_GB", item.gold);
    // With no diamonds at all, the purchase can only succeed by being paid in gold.
    Set("DB_GOLD", 0);
    EXPECT_EQ(L::Buy(item.id), L::Outcome::Done);
    EXPECT_EQ(I("DB_GB"), 0);
    // A day booster is kept as an end time, 86400 seconds from now. The ordinary count stays 0,
    // yet GetSkillCount reports 1 while the time runs.
    EXPECT_EQ(S("DB_Skill_Count_Time_" + std::to_string(type)), std::to_string(kNow + 86400));
    EXPECT_EQ(I("DB_Skill_Count_" + std::to_string(type)), 0);
    EXPECT_EQ(PayManager::GetSkillCount(type), 1);
}

TEST_F(ShopList, AFailedPurchaseLeavesNothingHalfDone) {
    const int id = ShownItem(false);
    Set("DB_GOLD", 1000);
    // The hook throws in the middle of Buy. The exception has to reach the caller, with the mark,
    // the diamonds and the booster counts all back at their old values.
    ProfileHooks::Get().Analytics = [](const std::string&, const std::string&) {
        throw std::runtime_error("disk full");
    };
    EXPECT_THROW(L::Buy(id), std::runtime_error);
    EXPECT_FALSE(L::IsBought(id));
    EXPECT_EQ(I("DB_GOLD"), 1000);
    for (int t = 0; t <= 6; ++t) EXPECT_EQ(I("DB_Skill_Count_" + std::to_string(t)), 0) << t;
}

TEST_F(ShopList, AStoredListThatDoesNotReadIsReplacedAndLogged) {
    // 1, 4 and 7 are valid for the first three slots, but 99 fits no slot, and the list is also
    // shorter than eleven.
    Set("DB_RDaojuList", "1,4,7,99,");
    // A current time keeps the list from being replaced merely because it expired, so its content
    // must be the reason.
    Set("DB_RDaojuList_Time", static_cast<int>(kNow));
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    const std::vector<int> ids = L::Create9Shop();
    eng::Log::MuteStderr(false);
    EXPECT_EQ(ids.size(), 11u);
    EXPECT_TRUE(log.Contains("168DB_RDaojuList")) << "the message names the key";
    EXPECT_TRUE(log.Contains("\"99\""));
}

TEST_F(ShopList, TheGlobalEditionFeaturesNoDayBoosters) {
    // Set after the fixture's own setup. The same forced draw in the tests above does feature
    // boosters.
    InitGame::bChinaVersion = false;
    for (int n = 0; n < 50; ++n) EXPECT_TRUE(Featured(L::Create9Shop(true)).empty());
}

}  // namespace
}  // namespace hexpop
