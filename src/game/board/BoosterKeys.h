#pragma once
#include <string>

namespace hexpop {

// What the boosters turn the next shot into, shared by the booster catalogue (Booster) and the
// board's conversions of the front shot.
struct BoosterKeys {
    static constexpr int kButtons = 3;
    // The shot keys of in-level buttons 1..3 (types 4..6).
    static constexpr const char* kButtonKey[kButtons] = {"BB", "JZ", "JL"};
    // Board-side conversions wait for the queue, testing it this often (seconds).
    static constexpr float kQueueWaitSeconds = 0.1f;
    // Throttle of the booster sounds (milliseconds).
    static constexpr int kSoundInterval = 300;

    // The shot key of barrel i's booster ("M", "L", "O", "N" for barrels 1, 2, 4, 5); empty for
    // barrel 3 and any other number.
    static std::string BarrelKey(int i);
};

}  // namespace hexpop
