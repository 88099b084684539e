#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The map's lottery wheel icon: a tap opens the wheel panel (LotteryUI), unless a tutorial step
// holds the map (Util.GetbForced_guidance) or the panel is already on top. It removes itself
// when the device is offline, and in the Google Play edition its glow (child "fx_glow") shows
// while the player has wheel tokens, refreshed every kGlowSeconds and after every spin.
class zhuanpan : public eng::Behaviour {
public:
    static inline zhuanpan* action = nullptr;
    static constexpr double kGlowSeconds = 1.0;
    static constexpr const char* kGlow = "fx_glow";
    static constexpr const char* kTemplate = "Prefabs/UI/Parts/ZhuanpanIcon";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The map icon's tap.
    void ClickOpenZhuanpan();
    void RefreshGlow();
    // The live icon's glow (after a spin or a token credit); nothing without an icon.
    static void RefreshAll();
    // Opens the wheel panel as the icon does (also for a map that has no icon of its own).
    static void OpenWheel();

private:
    double nextGlow_ = 0;
};

}  // namespace hexpop
