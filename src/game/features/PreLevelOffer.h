#pragma once

namespace hexpop {

// The offer before a level (DataManager.PlayGameOpenSale): when a map level that the player has
// lost kLosses times or more is started from the pre-level panel, the second luxury offer
// ("DB_NextLb2", marked as button 2's so that buying it rotates that number) shows first, at
// most once a day, in the domestic edition with offer packs on. Closing it starts the level
// (SaleAdPage::AfterClose).
class PreLevelOffer {
public:
    static constexpr int kLosses = 3;
    static constexpr const char* kDayKey = "DB_PlayGameSaleDay";  // day stamp of the last one

    static bool Applies(int level);
    // Opens the offer when it applies (and records the day); true when it opened.
    static bool Open(int level);
};

}  // namespace hexpop
