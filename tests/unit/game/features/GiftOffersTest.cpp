#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/TableReader.h"
#include "game/features/FirstPacks.h"
#include "game/features/MapOffers.h"
#include "game/features/PreLevelOffer.h"
#include "game/features/Reward24.h"
#include "game/profile/UserManager.h"
#include "game/rules/GiftRewards.h"
#include "game/ui/Edition.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::kNow;

// The gift and offer rules of the map's buttons on a fresh profile, a fake clock and the real
// tables.
class GiftOffers : public test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        *dm().TableField("SystemConfig") = dm().LoadData(DataManager::path, "SystemConfig");
    }
    // The balances a gift changes, as one text to compare.
    std::string Balances() {
        std::string out = std::to_string(I("DB_GOLD")) + " diamonds, " + std::to_string(I("DB_GB")) + " gold";
        for (int t = 0; t <= 6; ++t) out += ", " + std::to_string(I("DB_Skill_Count_" + std::to_string(t)));
        return out;
    }
};

// The 24-hour gift: counted from the first start, claimable once more than a day has passed,
// given once, with what its screen shows.
TEST_F(GiftOffers, TheDayGiftIsGivenOnceAfterADay) {
    EXPECT_EQ(Reward24::SecondsLeft(), Reward24::kWaitSeconds) << "the boot has not started the day";
    EXPECT_FALSE(Reward24::CanClaim());
    Set(Reward24::kStartKey, static_cast<int>(kNow));
    clock_->AdvanceSeconds(Reward24::kWaitSeconds - 5);
    EXPECT_EQ(Reward24::SecondsLeft(), 5);
    const std::string before = Balances();
    EXPECT_FALSE(Reward24::Claim());
    EXPECT_EQ(Balances(), before);
    clock_->AdvanceSeconds(5);
    EXPECT_EQ(Reward24::SecondsLeft(), 0);
    EXPECT_FALSE(Reward24::CanClaim()) << "a day has passed only after the full 86400 s";
    EXPECT_FALSE(MapOffers::NoviceDot());
    clock_->AdvanceSeconds(1);
    EXPECT_TRUE(Reward24::CanClaim());
    EXPECT_TRUE(MapOffers::Reward24Dot() && MapOffers::NoviceDot());

    const RewardList gift = Reward24::Gift();
    ASSERT_FALSE(gift.empty());
    EXPECT_TRUE(Reward24::Claim());
    EXPECT_EQ(I("DB_GOLD"), 20);
    EXPECT_EQ(I("DB_Skill_Count_1"), 1);
    EXPECT_EQ(I(Reward24::kTakenKey), 1);
    const std::string after = Balances();
    EXPECT_FALSE(Reward24::Claim()) << "once per profile";
    EXPECT_EQ(Balances(), after);
    EXPECT_FALSE(MapOffers::Reward24Shown()) << "the map's 24-hour button goes";
    EXPECT_TRUE(MapOffers::NoviceDot());

    clock_->SetSeconds(kNow - 100);
    EXPECT_EQ(Reward24::SecondsLeft(), Reward24::kWaitSeconds) << "a clock set back shows a full day";
}

// The first-purchase gift waits for a store purchase and is given once.
TEST_F(GiftOffers, TheFirstPurchaseGiftNeedsAPurchaseAndIsGivenOnce) {
    EXPECT_FALSE(FirstPacks::Claim());
    EXPECT_FALSE(MapOffers::FirstPurchaseGlow());
    Set(FirstPacks::kPaidKey, 1);
    EXPECT_EQ(MapOffers::FirstPurchaseGlow(), !dm().bGooglePay);
    dm().bGooglePay = false;
    EXPECT_TRUE(MapOffers::FirstPurchaseGlow());
    EXPECT_TRUE(FirstPacks::Claim());
    EXPECT_EQ(I("DB_GOLD"), 50);
    EXPECT_EQ(I("DB_GB"), 500);
    EXPECT_EQ(I("DB_Skill_Count_4") + I("DB_Skill_Count_5"), 2);
    EXPECT_FALSE(FirstPacks::Claim());
    EXPECT_EQ(I("DB_GOLD"), 50);
    EXPECT_FALSE(MapOffers::FirstPurchaseGlow()) << "nothing left to take";
}

struct GiftRowCase {
    const char* name;
    const char* row;  // the Reward24 row's V; "" leaves the row out
    const char* fault;
};
void PrintTo(const GiftRowCase& c, std::ostream* os) {
    *os << c.name;
}
class GiftRows : public ::testing::TestWithParam<GiftRowCase> {};

// A gift row that does not read is named with its table, row and entry.
TEST_P(GiftRows, BadRowsAreNamed) {
    const GiftRowCase& c = GetParam();
    std::string text = "h,\nid,V,\nFirstPacks,3|50,\n";
    if (*c.row) text += std::string("Reward24,") + c.row + ",\n";
    const ConfigTable table = TableReader::Parse("SystemConfig", text, "Data/SystemConfig");
    const auto faults = GiftRewards::Check(table);
    if (!*c.fault) {
        EXPECT_TRUE(faults.empty()) << faults.front();
        return;
    }
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], std::string("Data/SystemConfig: row \"Reward24\", column \"V\": ") + c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GiftRows,
    ::testing::Values(GiftRowCase{"Good", "3|20F4|1", ""}, GiftRowCase{"Missing", "", "missing"},
                      GiftRowCase{"NotAPair", "3|20F4", "entry \"4\" is not code|amount"},
                      GiftRowCase{"NoCode", "3|20F99|1",
                                  "entry \"99|1\" is no reward code 1-17 with an amount of 1 or more"},
                      GiftRowCase{"NoAmount", "3|0",
                                  "entry \"3|0\" is no reward code 1-17 with an amount of 1 or more"}),
    [](const auto& info) { return std::string(info.param.name); });

// The luxury button's offer numbers, as the rotation draws them (2..13) and as a new profile has
// them (0).
TEST_F(GiftOffers, LuxuryOffersByNumber) {
    using O = MapOffers::Offer;
    EXPECT_EQ(MapOffers::LuxuryOffer(0), (O{UIPanelType::SaleAdUI, "Bubble_LB3"}));
    for (int o = 1; o <= 8; ++o)
        EXPECT_EQ(MapOffers::LuxuryOffer(o), (O{UIPanelType::SaleAdUI, "Bubble_LB" + std::to_string(o)}));
    const char* special[] = {"First_Pay", "Live_Pack", "Any_Way_Pack_1", "Any_Way_Pack_2", "Any_Way_Pack_3"};
    for (int o = 9; o <= 13; ++o) {
        EXPECT_EQ(MapOffers::LuxuryOffer(o), (O{UIPanelType::SaleAd2UI, special[o - 9]}));
        EXPECT_TRUE(dm().dDataChinaPay.Has(special[o - 9]));
    }
    EXPECT_EQ(MapOffers::LuxuryOffer(14).panel, UIPanelType::NONE);
    EXPECT_EQ(MapOffers::LuxuryPicture(0), "Img/offers/haohua_3");
    EXPECT_EQ(MapOffers::LuxuryPicture(11), "Img/offers/haohua_11");

    // Buying the shown offer through button 1 moves button 1 on, never onto button 2's offer.
    Set("DB_NextLb2", 5);
    for (int i = 0; i < 40; ++i) {
        const int before = MapOffers::LuxuryNumber();
        UserManager::Instance().NextLb1();
        EXPECT_NE(MapOffers::LuxuryNumber(), before);
        EXPECT_NE(MapOffers::LuxuryNumber(), 5);
        EXPECT_NE(MapOffers::LuxuryOffer(MapOffers::LuxuryNumber()).panel, UIPanelType::NONE);
    }
}

// The novice and one-yuan buttons open the offer their purchases have reached.
TEST_F(GiftOffers, NoviceAndOneYuanButtonsFollowThePurchases) {
    using O = MapOffers::Offer;
    EXPECT_EQ(MapOffers::Novice(), (O{UIPanelType::Reward24UI, ""})) << "the 24-hour gift first";
    Set(Reward24::kTakenKey, 1);
    EXPECT_EQ(MapOffers::Novice(), (O{UIPanelType::SaleAdUI, "Bubble_LB6"}));
    Set("PAYBubble_LB6", 1);
    EXPECT_EQ(MapOffers::Novice(), (O{UIPanelType::SaleAdUI, "Bubble_LB3"}));

    EXPECT_EQ(MapOffers::OneYuan(), (O{UIPanelType::SaleAdUI, "Bubble_LB8"}));
    Set("DB_XINSHOULIBAO", 1);
    EXPECT_EQ(MapOffers::OneYuan(), (O{UIPanelType::SaleAdUI, "Bubble_LB5"}));
    Set("PAYBubble_LB5", 1);
    EXPECT_EQ(MapOffers::OneYuan(), (O{UIPanelType::SaleAdUI, "Bubble_LB8"}));
}

// The VIP button belongs to the English iOS edition and goes while the week runs; a week bought
// in an earlier run still runs at the next start and pays its reward once a day.
TEST_F(GiftOffers, TheVipWeekOutlivesTheRunAndPaysOnceADay) {
    Edition::Apply(Edition::Kind::Domestic);
    EXPECT_FALSE(MapOffers::VipShown());
    Edition::Apply(Edition::Kind::IosEn);
    EXPECT_TRUE(MapOffers::VipShown());

    Set("DB_Vip7", Util::DayStamp(kNow + 6 * 86400LL));
    MapOffers::MapStarted();
    EXPECT_TRUE(InitGame::bVip7);
    EXPECT_FALSE(MapOffers::VipShown());
    EXPECT_EQ(I("DB_GOLD"), 500);
    MapOffers::MapStarted();
    EXPECT_EQ(I("DB_GOLD"), 500) << "once a day";
    clock_->AdvanceSeconds(86400);
    MapOffers::MapStarted();
    EXPECT_EQ(I("DB_GOLD"), 1000);

    clock_->AdvanceSeconds(6 * 86400);
    InitGame::bVip7 = false;
    EXPECT_FALSE(MapOffers::VipWeekRuns()) << "past its last day";
    MapOffers::MapStarted();
    EXPECT_FALSE(InitGame::bVip7);
    EXPECT_EQ(I("DB_GOLD"), 1000);
}

struct PreLevelCase {
    const char* name;
    Edition::Kind edition;
    int level;
    int losses;
    bool shownToday;
    bool applies;
};
void PrintTo(const PreLevelCase& c, std::ostream* os) {
    *os << c.name;
}
class PreLevel : public GiftOffers, public ::testing::WithParamInterface<PreLevelCase> {};

// The offer before a level: a map level lost often enough, once a day, where packs are sold.
TEST_P(PreLevel, AppliesToALevelThePlayerKeepsLosing) {
    const PreLevelCase& c = GetParam();
    Edition::Apply(c.edition);
    Set("UserLevelGamelose" + std::to_string(c.level), c.losses);
    if (c.shownToday) Set(PreLevelOffer::kDayKey, Util::GetNowTime_Day());
    EXPECT_EQ(PreLevelOffer::Applies(c.level), c.applies);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreLevel,
    ::testing::Values(PreLevelCase{"Applies", Edition::Kind::Domestic, 31, 3, false, true},
                      PreLevelCase{"TooFewLosses", Edition::Kind::Domestic, 31, 2, false, false},
                      PreLevelCase{"AlreadyToday", Edition::Kind::Domestic, 31, 5, true, false},
                      PreLevelCase{"LastMapLevel", Edition::Kind::Domestic, 600, 3, false, true},
                      PreLevelCase{"NoMapLevel", Edition::Kind::Domestic, 10001, 3, false, false},
                      PreLevelCase{"PacksClosed", Edition::Kind::IosEn, 31, 3, false, false},
                      PreLevelCase{"OtherEdition", Edition::Kind::Global, 31, 3, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop
