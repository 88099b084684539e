#pragma once
#include <functional>
#include <string>

#include "game/profile/ProfileHooks.h"

namespace hexpop {

// One claim of a daily program as one profile operation: the rewards are credited and the
// claim's marks stored together, or nothing is (a failure is logged with the claim's name and
// leaves every key as it was), so a reward is never paid twice nor a day marked unpaid.
class SignClaim {
public:
    // Credits `rewards` (without the single-reward display) and runs `mark` in one operation.
    // The pairs credited, or nothing when the operation failed.
    static RewardList Run(const std::string& what, const RewardList& rewards,
                          const std::function<void()>& mark);
};

}  // namespace hexpop
