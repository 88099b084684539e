#pragma once
#include <string>

namespace hexpop {

// Lives on the profile ("DB_LoveCount", "DB_FullLoveTime", "DB_LoveInfinite"): the refill rule,
// the level-start check, the lives offer and the two display formats. Taking and giving back
// lives are LevelManager.CutLove and AddLove; infinite lives are UserManager's.
class Lives {
public:
    // The boot's first look at the lives: a profile whose "DB_LoveCount" was never written (or
    // reads negative) gets DataManager.iLoveMaxAll lives.
    static void PrepareProfile();
    // The refill rule the map runs when it starts and once a second (MapUI.CalcTime): recomputes
    // and stores the lives from the refill time and returns the seconds to the next life (0 when
    // full). `maxLives` is DataManager.iLoveMaxAll, or 5 in the global buy-lives window.
    static int CalcTime(int maxLives);
    // The lives a level start counts: the stored ones, or the maximum during infinite lives.
    static int Available();
    // The level-start check of the level window: false (and bAutoPlayGame set) without enough
    // lives; the caller then opens the buy-lives window.
    static bool CanStartLevel();
    // The lives offer the map makes before a level window (BaseUIAnimation.BuyLiveSale).
    static bool BuyLiveSale(bool btype);

    // Time to the next life: minutes ":" seconds, two digits each ("04:05"); the hour is not shown.
    static std::string FormatNextLife(int seconds);
    // Infinite lives left: hours ":" minutes ":" seconds, two digits each, days counted in hours.
    static std::string FormatInfinite(int seconds);

    static constexpr int kSaleQuietSeconds = 179;      // after a purchase
    static constexpr int kSaleRepeatSeconds = 259200;  // after an offer: three days
    static constexpr int kSaleFromLevel = 20;
};

}  // namespace hexpop
