#pragma once
#include <string>
#include <vector>

namespace hexpop {

// The shop's item list: eleven items of "BuyDaojuList" drawn every eight hours (the first three
// are made but not shown), one of them sold for gold coins and one or two featured 24-hour
// boosters, and what the player does with it: buy an item, or pay 25 diamonds for a new list.
// Both shop screens (the panel and the window) use these operations, so they follow one rule.
// Draws come from the gameplay stream; times from the wall clock.
class ChinaShopList {
public:
    static constexpr int kSlots = 11;
    static constexpr int kHiddenSlots = 3;
    static constexpr int kLifeSeconds = 28800;     // a list lives 8 hours from its time
    static constexpr int kRemakeLeftSeconds = 2;   // the countdown makes a new list below this
    static constexpr int kRefreshPrice = 25;       // diamonds for a new list
    static constexpr int kTwoFeaturedFrom = 4;     // paid refreshes today from which two are featured
    static constexpr int kTiers = 3;               // slot i sells 1 + 3i, 2 + 3i or 3 + 3i
    static constexpr int kFeaturedRowBase = 31;    // the featured row of slot i is 31 + i
    static constexpr int kFeaturedSlotOffset = 2;  // booster type k is featured in slot k + 2
    static constexpr int kItemIds = 39;            // bought marks of ids 1..39
    static constexpr int kBoosterTypes = 6;        // GetRandom draws booster types 1..6
    // The gold-priced slot is drawn among the shown slots whose items are not gold coins.
    static constexpr int kGoldFirstSlot = 3, kGoldLastSlot = 9;
    // A slot's tier: r in 1..99; the top tier above T1 = 100 - (c + 10), the middle one above
    // T2 = T1 - (3c + 30), c being today's paid refreshes.
    static constexpr int kTierDraw = 99;
    static constexpr int kTopTierBase = 10, kTopTierStep = 1;
    static constexpr int kMidTierBase = 30, kMidTierStep = 3;

    // What a purchase or a refresh came to.
    enum class Outcome { Done, TooFewDiamonds, TooFewGold, AlreadyBought, NotInList };

    // The current list (item ids in slot order). A new one is made when there is none, when it
    // has expired (or was made after now: the clock was set back) or does not read as a list of
    // items (logged), and when `force` is set (a paid
    // refresh). A list made because the old one ended, or with `newPeriod` (the countdown's
    // remake), starts a new eight hours; a forced one keeps the old list's time.
    static std::vector<int> Create9Shop(bool force = false, bool newPeriod = false);
    // A booster type 1..6, weighted by how often the player used each ("DB_UseDaoju" + type,
    // default 1) plus one; the types b - 3 and c - 3 weigh 1 (plus one).
    static int GetRandom(int b, int c);
    // The tier (0, 1 or 2) of a slot's draw r (1..99) after c paid refreshes today.
    static int Tier(int r, int c);

    // The stored list as it stands (empty when there is none or it does not read), no draw.
    static std::vector<int> Stored();
    // The gold-priced item of the stored list.
    static int GoldId();
    static bool IsBought(int id);
    // Seconds until the stored list expires (0 when it has).
    static int SecondsLeft();
    // "hh:mm:ss" of a number of seconds.
    static std::string Countdown(int seconds);
    // Paid refreshes today ("DB_ResDaoju" + today).
    static int PaidRefreshesToday();

    // Buys an item of the shown list: checks that it is there, not bought and affordable in its
    // currency, then spends the price, credits the item and marks it bought, all in one
    // operation. The reward is shown (and "ui_coin" played) once it is stored.
    static Outcome Buy(int id);
    // 25 diamonds for a new list (the draw counts the refreshes made before this one); nothing
    // changes with fewer diamonds.
    static Outcome PaidRefresh();
};

}  // namespace hexpop
