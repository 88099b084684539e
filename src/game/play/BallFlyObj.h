#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// A rescued elf on its way to the goal icon: the small elf (attributes 100) or the big one, with
// its shake and flight animations (the template's Animator).
class BallFlyObj : public eng::Behaviour {
public:
    static constexpr int kSmallElf = 100;
    // Small elf: starts at half size, grows to twice, settles at 1. Big elf: starts at twice
    // its size and shrinks to half of that.
    static constexpr float kSmallStart = 0.5f, kSmallGrow = 2.0f, kGrowSeconds = 0.4f, kSettleSeconds = 0.3f;
    static constexpr float kBigStart = 2.0f, kBigShrinkSeconds = 1.5f;

    // Shows the small or the big elf for the removed bubble's attributes.
    void SetType(int attributes);
    // Plays the shake once, then calls next.
    void Shake(std::function<void()> next);
    // Loops the flight animation.
    void PlayFly();
    // Loops the named animation on the elf.
    void SwitchAnimation(const std::string& sAniName);
    bool IsSmall() const { return small_; }

private:
    bool small_ = true;
};

}  // namespace hexpop
