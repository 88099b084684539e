#pragma once
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexpop {

// The map's challenge button. It removes itself in the domestic edition and when the device is
// not online as the map starts; while the mode exists and a chain is left today it glows and
// shows its dot, and once two chains were started today it hides (checked at the start, every
// 10 s and at a tap). A tap opens the start window DareUI.
//
// Template parts: "fx_bglight" (the glow), "Dian" (the dot), "zhuanpantext2" (the label).
class ttdaypk : public eng::Behaviour {
public:
    static inline ttdaypk* action = nullptr;
    static constexpr double kFirstCheckSeconds = 0.1;
    static constexpr double kCheckSeconds = 10.0;

    void Start() override;
    void OnDestroy() override;

    // Removes the button when the device is not online.
    void CheckOnline();
    // Glow, dot and visibility.
    void CheckGuang();
    void ClickOpenttdaypk();

private:
    eng::Task UpdateCheckGuang();
    void HideButton();
};

}  // namespace hexpop
