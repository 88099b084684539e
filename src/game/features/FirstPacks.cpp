/*
 * Derives the gift's state from two profile values and leaves the crediting to GiftRewards.
 */
#include "game/features/FirstPacks.h"

#include "game/data/DataManager.h"
#include "game/rules/GiftRewards.h"

namespace hexpop {

bool FirstPacks::Paid() {
    return DataManager::Instance().GetUserDataI(kPaidKey) >= 1;
}

bool FirstPacks::Taken() {
    return DataManager::Instance().GetUserDataI(kTakenKey) == 1;
}

bool FirstPacks::CanClaim() {
    return Paid() && !Taken();
}

RewardList FirstPacks::Gift() {
    return GiftRewards::Of(GiftRewards::kFirstPacks);
}

bool FirstPacks::Claim() {
    // CanClaim is handed over as a function, so Give can test it itself.
    return GiftRewards::Give(GiftRewards::kFirstPacks, kTakenKey, &CanClaim);
}

}  // namespace hexpop
