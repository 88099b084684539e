#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The map's daily tasks button: a tap opens the tasks window (DayTaskUI) unless a tutorial step
// holds the map or a window is up; it removes itself when the device is offline. Its red dot
// (child "dian") shows while a task of today's list can be claimed, refreshed every
// kDotSeconds and after a claim.
class ClickDayTask : public eng::Behaviour {
public:
    static inline ClickDayTask* action = nullptr;
    static constexpr double kDotSeconds = 1.0;
    static constexpr const char* kDot = "dian";
    static constexpr const char* kTemplate = "Prefabs/UI/Parts/DayTaskIcon";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The button's tap.
    void ClickOpenZhuanpan();
    void RefreshDot();
    static void RefreshAll();
    // Opens the tasks window as the button does (also for a map that has no button of its own).
    static void OpenTasks();

private:
    double nextDot_ = 0;
};

}  // namespace hexpop
