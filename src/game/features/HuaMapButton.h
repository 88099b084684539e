#pragma once
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexpop {

// The map's way into the flower garden: a button shown while the garden is open
// (UserManager.bOpenHua() > 0), with the time left in the period; once per period the map also
// opens the garden's announcement (HuaShowUI) when nothing else is up.
class HuaMapButton : public eng::Behaviour {
public:
    static constexpr double kRefreshSeconds = 1.0;
    static constexpr double kAnnounceDelay = 1.0;  // after the map starts
    static constexpr int kSecondsPerDay = 86400, kSecondsPerHour = 3600;

    void Start() override;
    void Update() override;

    void Refresh();
    void Click();
    // The map takes taps now: no panel, window or drawer is up.
    static bool MapIdle();

private:
    eng::Task Announce();
    double next_ = 0;
};

}  // namespace hexpop
