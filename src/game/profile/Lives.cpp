/*
 * Derives the current lives from a stored refill time and decides when a level may start or a
 * lives offer may appear. "DB_FullLoveTime" is the moment at which all lives are back, so CalcTime
 * can work out both the count and the countdown after any absence. Infinite lives override the
 * stored count in Available and suppress the offer in BuyLiveSale.
 */
#include "game/profile/Lives.h"

#include <cstdio>

#include "engine/core/Rng.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"

namespace hexpop {
namespace {
DataManager& DM() {
    return DataManager::Instance();
}
}  // namespace

void Lives::PrepareProfile() {
    // The default of -1 tells a key that was never written from a stored 0, so a player who has
    // run out of lives is not refilled here.
    if (TestScript::Instance().GetInt(std::string(DataManager::SDBNO) + "DB_LoveCount", -1) < 0)
        DM().SaveUserDate("DB_LoveCount", DM().iLoveMaxAll);
}

int Lives::CalcTime(int maxLives) {
    return TestScript::Operation([&] {
        const int c = DM().GetUserDataI("DB_LoveCount");
        const int full = DM().GetUserDataI("DB_FullLoveTime");
        const int64_t now = Util::GetNowTime();
        if (c >= maxLives) {
            if (full != 0) DM().SaveUserDate("DB_FullLoveTime", 0);
            return 0;
        }
        if (full < now) {
            DM().SaveUserDate("DB_LoveCount", maxLives);
            DM().SaveUserDate("DB_FullLoveTime", 0);
            return 0;
        }
        // Each full ResTime still to wait is one more missing life. With maxLives 5, ResTime 1800
        // and 3610 seconds left, the loop runs twice: lives go from 4 to 2 and 10 seconds remain.
        const int refill = LevelManager::Instance().ResTime;
        int64_t r = full - now;
        int lives = maxLives - 1;
        while (r > refill) {
            r -= refill;
            --lives;
        }
        // Saved only on a change, since this runs once a second.
        if (lives != c) DM().SaveUserDate("DB_LoveCount", lives);
        return static_cast<int>(r);
    });
}

int Lives::Available() {
    if (UserManager::Instance().getLoveInfinite() > 0) return DM().iLoveMaxAll;
    return DM().GetUserDataI("DB_LoveCount");
}

bool Lives::CanStartLevel() {
    if (Available() >= DM().iLoveUse) return true;
    DM().bAutoPlayGame = true;
    return false;
}

bool Lives::BuyLiveSale(bool btype) {
    const int64_t now = Util::GetNowTime();
    const int t1 = DM().GetUserDataI("DB_SetShowLoveTime1");
    if (t1 >= 1 && now - t1 <= kSaleQuietSeconds) return false;
    const int t2 = DM().GetUserDataI("DB_SetShowLoveTime2");
    if (t2 > 0 && now - t2 < kSaleRepeatSeconds) return false;
    const int lives = DM().GetUserDataI("DB_LoveCount");
    const int most = DM().iLoveMaxAll;
    if (UserManager::Instance().getLoveInfinite() > 0 || lives == most ||
        DM().GetUserDataI("DB_iNowPassLevelID") < kSaleFromLevel || lives >= DM().iLoveUse)
        return false;
    // Percentage of the maximum, rounded down: 1 of 5 gives 20 and still takes the low branch
    // below. A maximum of 0 must not reach the division.
    const int p = most == 0 ? 0 : lives * 100 / most;
    eng::Rng& rng = eng::Random::Game();
    if (p <= 20) {
        if (btype) return false;
        if (rng.RangeInclusive(1, 99) < 51) return false;
    } else if (rng.RangeInclusive(1, 99) < 31) {
        return false;
    }
    // Only an offer that is really made starts the three-day wait; a refused draw leaves the time
    // untouched.
    DM().SaveUserDate("DB_SetShowLoveTime2", static_cast<int>(now));
    return true;
}

std::string Lives::FormatNextLife(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    // The hour is dropped: 3725 seconds gives "02:05".
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60 % 60, seconds % 60);
    return buf;
}

std::string Lives::FormatInfinite(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

bool BaseUIAnimation::BuyLiveSale(bool btype) {
    return Lives::BuyLiveSale(btype);
}

}  // namespace hexpop
