#pragma once
#include "game/profile/ProfileHooks.h"

namespace hexpop {

// The first-purchase gift: once the player has made a store purchase ("DB_CHONGZHI"), the gift
// of GiftRewards::kFirstPacks can be taken once per profile ("DB_SHOUCHONGLIBAO" = 1).
class FirstPacks {
public:
    static constexpr const char* kPaidKey = "DB_CHONGZHI";
    static constexpr const char* kTakenKey = "DB_SHOUCHONGLIBAO";

    static bool Paid();
    static bool Taken();
    static bool CanClaim();
    // The gift, credited and marked taken in one profile operation, then shown; false (nothing
    // changes) when it cannot be taken.
    static bool Claim();
    static RewardList Gift();
};

}  // namespace hexpop
