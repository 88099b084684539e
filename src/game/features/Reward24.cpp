/*
 * Works out the gift's state from a stored start time and a taken mark, without keeping anything
 * in memory.
 */
#include "game/features/Reward24.h"

#include <algorithm>

#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/rules/GiftRewards.h"

namespace hexpop {
namespace {

// Seconds since the first start, or -1 when the boot has not stored it.
int64_t Elapsed() {
    const int64_t start = DataManager::Instance().GetUserDataI(Reward24::kStartKey);
    return start < 1 ? -1 : Util::GetNowTime() - start;
}

}  // namespace

bool Reward24::Taken() {
    return DataManager::Instance().GetUserDataI(kTakenKey) == 1;
}

int64_t Reward24::SecondsLeft() {
    const int64_t e = Elapsed();
    // Covers both a start that was never stored and a clock now behind it.
    if (e < 0) return kWaitSeconds;
    return std::clamp<int64_t>(kWaitSeconds - e, 0, kWaitSeconds);
}

bool Reward24::DayPassed() {
    // The comparison is strict: 86400 elapsed seconds are not enough, 86401 are.
    return Elapsed() > kWaitSeconds;
}

bool Reward24::CanClaim() {
    return !Taken() && DayPassed();
}

RewardList Reward24::Gift() {
    return GiftRewards::Of(GiftRewards::kReward24);
}

bool Reward24::Claim() {
    // CanClaim is handed over as the condition instead of being tested here beforehand.
    return GiftRewards::Give(GiftRewards::kReward24, kTakenKey, &CanClaim);
}

}  // namespace hexpop
