#pragma once
#include <string>

#include "game/ui/UIPanelType.h"

namespace hexpop {

// What the map's offer buttons show and open, as plain rules (the buttons of MapOfferButton and
// the menu's MapOfferMarks ask them): the luxury offer with its rotation, the novice and one-yuan packs, the
// 24-hour gift, the first-purchase gift, the VIP week, the bag and the shop's badge.
class MapOffers {
public:
    // An offer panel with its product (DataManager.sale_adKey; empty for the 24-hour gift).
    struct Offer {
        UIPanelType panel = UIPanelType::NONE;
        std::string key;
        bool operator==(const Offer&) const = default;
    };
    // Luxury offers from this number on are the special packs of SaleAd2UI.
    static constexpr int kFirstSpecialOffer = 9;
    static constexpr int kLastOffer = 13;
    static constexpr const char* kLuxuryPictureBase = "Img/offers/haohua_";

    // Offer number o of a luxury button: 0 "Bubble_LB3", 1-8 "Bubble_LB" + o (SaleAdUI), 9-13
    // "First_Pay", "Live_Pack", "Any_Way_Pack_1".."3" (SaleAd2UI); nothing for another number.
    static Offer LuxuryOffer(int o);
    // The luxury button's offer ("DB_NextLb1") and its picture (the offer's box; 0 shows 3's).
    static int LuxuryNumber();
    static std::string LuxuryPicture(int o);
    // The novice pack button: the 24-hour gift until it is taken, then "Bubble_LB6" until it is
    // bought, then "Bubble_LB3". Its dot shows once a day has passed since the first start.
    static Offer Novice();
    static bool NoviceDot();
    // The one-yuan button: "Bubble_LB5" after the novice product was bought while "Bubble_LB5"
    // was not, otherwise "Bubble_LB8".
    static Offer OneYuan();
    // The 24-hour button stays until the gift is taken; its dot shows while it can be taken.
    static bool Reward24Shown();
    static bool Reward24Dot();
    // The first-purchase button glows (MapUI.isCanShouchong) while the gift of the first
    // purchase waits to be taken, in the editions without the platform store.
    static bool FirstPurchaseGlow();
    // The VIP button: only in the English iOS edition, and gone while the VIP week runs.
    static bool VipShown();
    // The VIP week bought ("DB_Vip7", its last day) has not ended.
    static bool VipWeekRuns();
    // The shop button's badge shows its sale skin once the first diamond purchase was made.
    static bool ShopBadgeSale();
    static constexpr const char* kShopBadgeBase = "Img/offers/discoun_";
    static constexpr const char* kShopBadgeSkin = "icon1";
    static constexpr const char* kShopBadgeSaleSkin = "icon2";
    // The badge's sprite: kShopBadgeBase + the skin.
    static std::string ShopBadgeSkin();
    // The bag button's picture is the English one (`Spen`) in the English iOS edition.
    static bool BagEnglishPicture();

    // Opens an offer: sale_adKey, then its panel.
    static void Open(const Offer& offer);
    // The luxury button: its offer, marked as button 1's (bBuyLi1) so that buying it rotates
    // "DB_NextLb1".
    static void OpenLuxury();
    static void OpenNovice();
    static void OpenOneYuan();
    static void OpenFirstPurchase();  // window FirstPacksUI
    static void OpenVip();            // window Vip7UI
    static void OpenBag();            // panel PackSkillIconUI
    // When the map starts: a VIP week bought in an earlier run still runs (InitGame::bVip7) and
    // pays the day's VIP reward once a day.
    static void MapStarted();
};

}  // namespace hexpop
