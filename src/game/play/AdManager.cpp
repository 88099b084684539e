/*
 * Keeps one running total of interstitial requests, starting at zero with the process and shared
 * by all placements.
 */
#include "game/play/AdManager.h"

#include "engine/core/Log.h"

namespace hexpop {
namespace {

int& Requests() {
    static int n = 0;
    return n;
}

}  // namespace

void AdManager::ShowInt(const std::string& placement) {
    ++Requests();
    eng::Log::Debug("AdManager.ShowInt " + placement + ": no advertising service in this build");
}

int AdManager::InterstitialRequests() {
    return Requests();
}

}  // namespace hexpop
