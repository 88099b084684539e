#pragma once
#include <string>

namespace hexpop {

// The advertising service's placements that the game asks for. This build has no advertising
// service: a request is logged and counted, and nothing is shown.
class AdManager {
public:
    // An interstitial at `placement` ("pause", "win", "lose").
    static void ShowInt(const std::string& placement);
    // Interstitials asked for in this run.
    static int InterstitialRequests();
};

}  // namespace hexpop
