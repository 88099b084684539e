/*
 * Pays a claim and runs its marks inside one profile operation, turning a thrown std::exception
 * into an empty result.
 */
#include "game/rules/SignClaim.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"

namespace hexpop {

RewardList SignClaim::Run(const std::string& what, const RewardList& rewards,
                          const std::function<void()>& mark) {
    try {
        TestScript::Operation([&] {
            for (const auto& [code, amount] : rewards) ChinaPay::addRewardAll(code, amount, false);
            mark();
        });
    } catch (const std::exception& e) {
        eng::Log::Error(what + ": the claim failed and nothing of it was stored: " + e.what());
        return {};
    }
    // An empty `rewards` also returns an empty list, which a caller cannot tell from a failure.
    return rewards;
}

}  // namespace hexpop
