#pragma once
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The 7-day sign-in's rules: seven days of three rewards ("Signmap7" column "reward"), one day a
// calendar day, the next day in "DB_iqiandao7Count" (default 1; 8 once all seven are claimed).
// A day's claim closes today for the 7-day gift too ("DB_SignOK7" + today).
class Qiandao7 {
public:
    static constexpr int kDays = 7;
    static constexpr int kOver = kDays + 1;  // the count once day 7 is claimed
    // Passing this level makes the sign-in open by itself on the map.
    static constexpr int kOpensAfterLevel = 11;

    // The next day to claim, 1..7, or 8 when the program is over.
    static int Count();
    static bool DayClaimed(int day);
    // The program is not over: its map button stays (the count has not reached 8).
    static bool ButtonShown();
    // The map's sign-in dot: a day is left and no 7-day reward was claimed today.
    static bool DotShown();
    // Today's day can be claimed (the same rule as the dot).
    static bool CanClaim() { return DotShown(); }
    // Claims day Count(): credits its three rewards and stores the day, the count and today's
    // 7-day claim, all in one profile operation. The pairs credited, or nothing (refused: the
    // program is over, today is claimed already, or the day's row is broken, which is logged).
    static RewardList Claim();
    // The automatic opening's rule (PayManager::CheckOpenSign) without its effect: level 11 is
    // passed, a day is left, and today neither a 7-day reward was claimed nor the sign-in opened
    // by itself ("DB_SignOKDay1" + today).
    static bool OpensByItselfToday();
};

}  // namespace hexpop
