#pragma once
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The 7-day gift's rules: seven boxes of up to four rewards ("Signmap7" columns "reward"k /
// "count"k), one box a calendar day; the next day in "DB_Sign7" (the boot makes 0 into 1), and
// "DB_Sign7State" 1 once the seventh is claimed. It shares today's 7-day claim with the 7-day
// sign-in ("DB_SignOK7" + today).
class Sign7Gift {
public:
    static constexpr int kDays = 7;

    // The next day to claim (at least 1; above 7 once finished).
    static int Day();
    static bool Finished();
    // The map's gift button stays while the gift is not finished.
    static bool ButtonShown();
    // The button's dot (OpenScript.ResSev7Login): unfinished and no 7-day reward claimed today.
    static bool DotShown();
    // Claims day Day() (whichever box was pressed): credits its rewards and stores today's 7-day
    // claim, the next day and, after the seventh, the finished state, in one profile operation.
    // The pairs credited, or nothing (refused: finished, claimed today, or the day's row is
    // broken, which is logged). The offline rule is the panel's.
    static RewardList Claim();
};

}  // namespace hexpop
