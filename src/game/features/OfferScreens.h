#pragma once
#include <string>

#include "game/profile/ProfileHooks.h"

namespace eng {
class Node;
}

namespace hexpop {

// What the gift and store screens (24-hour gift, first-purchase gift, VIP week, the global
// store and lives windows) share.
class OfferScreens {
public:
    static constexpr const char* kTileTemplate = "Prefabs/UI/Parts/RewardTile";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr float kTilePitch = 132, kTileScale = 0.8f;
    // The buy button's pulse: up to this scale and back, this long each way.
    static constexpr float kPulseScale = 1.08f, kPulseSeconds = 0.45f;

    // One tile per pair under `row` (the reward's picture and "x" + amount), centred on it.
    static void ShowGift(eng::Node* row, const RewardList& gift, const std::string& owner);
    // A button that takes taps, or is greyed and takes none.
    static void SetUsable(eng::Node* button, bool on);
    // Grows and shrinks the button for as long as it lives.
    static void Pulse(eng::Node* button);
};

}  // namespace hexpop
