/*
 * Decides what the map's offer buttons show and opens the matching panel or window. The queries
 * read the profile and the other features afresh on each call and cache nothing, so a purchase
 * shows at the next refresh. Sale offers and the 24-hour gift pass through Open, which hands the
 * product to the panel in DataManager::sale_adKey. OpenLuxury and MapStarted also set shared flags
 * before they go on.
 */
#include "game/features/MapOffers.h"

#include <iterator>

#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/features/FirstPacks.h"
#include "game/features/Reward24.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"

namespace hexpop {
namespace {

// The order is the numbering: the entry at index i is luxury offer 9 + i, so inserting or moving
// one changes what stored offer numbers mean.
constexpr const char* kSpecialOffers[] = {"First_Pay", "Live_Pack", "Any_Way_Pack_1", "Any_Way_Pack_2",
                                          "Any_Way_Pack_3"};
constexpr int kDefaultOffer = 3;  // offer 0 is "Bubble_LB3"

DataManager& DM() {
    return DataManager::Instance();
}

bool Bought(const char* key) {
    return DM().GetUserDataI(std::string("PAY") + key) >= 1;
}

}  // namespace

MapOffers::Offer MapOffers::LuxuryOffer(int o) {
    if (o == 0) o = kDefaultOffer;
    if (o >= 1 && o < kFirstSpecialOffer) return {UIPanelType::SaleAdUI, "Bubble_LB" + std::to_string(o)};
    // Offer 10 gives index 1, "Live_Pack". Offer 14 gives index 5, past the five entries, and so
    // falls through to an offer with panel NONE, as a negative number does.
    if (o >= kFirstSpecialOffer && o - kFirstSpecialOffer < static_cast<int>(std::size(kSpecialOffers)))
        return {UIPanelType::SaleAd2UI, kSpecialOffers[o - kFirstSpecialOffer]};
    return {};
}

int MapOffers::LuxuryNumber() {
    return DM().GetUserDataI("DB_NextLb1");
}

std::string MapOffers::LuxuryPicture(int o) {
    // A number without an offer borrows picture 3, so 0 and 14 both end in "haohua_3" while 10
    // ends in "haohua_10".
    return kLuxuryPictureBase +
           std::to_string(LuxuryOffer(o).panel == UIPanelType::NONE || o == 0 ? kDefaultOffer : o);
}

MapOffers::Offer MapOffers::Novice() {
    if (!Reward24::Taken()) return {UIPanelType::Reward24UI, {}};
    return {UIPanelType::SaleAdUI, Bought("Bubble_LB6") ? "Bubble_LB3" : "Bubble_LB6"};
}

bool MapOffers::NoviceDot() {
    return Reward24::DayPassed();
}

MapOffers::Offer MapOffers::OneYuan() {
    const bool novice = DM().GetUserDataI("DB_XINSHOULIBAO") >= 1;
    return {UIPanelType::SaleAdUI, novice && !Bought("Bubble_LB5") ? "Bubble_LB5" : "Bubble_LB8"};
}

bool MapOffers::Reward24Shown() {
    return !Reward24::Taken();
}

bool MapOffers::Reward24Dot() {
    return Reward24::CanClaim();
}

bool MapOffers::FirstPurchaseGlow() {
    return !DM().bGooglePay && FirstPacks::CanClaim();
}

bool MapOffers::VipShown() {
    return InitGame::bEnios && !InitGame::bVip7;
}

bool MapOffers::VipWeekRuns() {
    // The last day as "yyyyMMdd", which compares as text.
    const std::string last = DM().GetUserDataS("DB_Vip7");
    // The last day itself still counts, and an empty text means no week is stored.
    return !last.empty() && last >= Util::GetNowTime_Day();
}

bool MapOffers::ShopBadgeSale() {
    return DM().GetUserDataI("DB_DoublePay") == 1;
}

std::string MapOffers::ShopBadgeSkin() {
    return std::string(kShopBadgeBase) + (ShopBadgeSale() ? kShopBadgeSaleSkin : kShopBadgeSkin);
}

bool MapOffers::BagEnglishPicture() {
    return InitGame::bEnios;
}

void MapOffers::Open(const Offer& offer) {
    if (offer.panel == UIPanelType::NONE) return;
    // The key is replaced even when the offer has none, so the 24-hour gift does not inherit the
    // product of an earlier offer.
    DM().sale_adKey = offer.key;
    UI::Instance().OpenPanel(offer.panel);
}

void MapOffers::OpenLuxury() {
    // Both flags are written each time, so a bBuyLi2 left set by another purchase path does not
    // stay on beside this one.
    DM().bBuyLi1 = true;
    DM().bBuyLi2 = false;
    Open(LuxuryOffer(LuxuryNumber()));
}

void MapOffers::OpenNovice() {
    Open(Novice());
}

void MapOffers::OpenOneYuan() {
    Open(OneYuan());
}

void MapOffers::OpenFirstPurchase() {
    UIManager::Instance().OpenUI(EnumUIType::FirstPacksUI);
}

void MapOffers::OpenVip() {
    UIManager::Instance().OpenUI(EnumUIType::Vip7UI);
}

void MapOffers::OpenBag() {
    if (DM().bGrilMoveing) return;
    UI::Instance().OpenPanel(UIPanelType::PackSkillIconUI);
}

void MapOffers::MapStarted() {
    if (!VipWeekRuns()) return;
    // This also makes VipShown false, which takes the VIP button off the map. An ended week is not
    // cleared here, since the method returns before this line.
    InitGame::bVip7 = true;
    DM().RewardVip7(false);
}

}  // namespace hexpop
