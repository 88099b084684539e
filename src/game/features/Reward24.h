#pragma once
#include <cstdint>

#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The 24-hour gift: one day after the first start ("DB_24hRewardTime", stored by the boot) the
// gift of GiftRewards::kReward24 can be taken, once per profile ("DB_24hReward" = 1).
class Reward24 {
public:
    static constexpr int64_t kWaitSeconds = 86400;
    static constexpr const char* kTakenKey = "DB_24hReward";
    static constexpr const char* kStartKey = "DB_24hRewardTime";

    static bool Taken();
    // Seconds until the gift can be taken: 0 once it can, never more than a day (a clock set
    // back shows a full day, not more); a profile the boot has not started counts a full day.
    static int64_t SecondsLeft();
    // More than a day has passed since the first start.
    static bool DayPassed();
    // Not taken and more than a day has passed since the first start: the claim button is on and
    // the map's button shows its dot.
    static bool CanClaim();
    // The gift, credited and marked taken in one profile operation, then shown; false (nothing
    // changes) when it cannot be taken now.
    static bool Claim();
    static RewardList Gift();
};

}  // namespace hexpop
