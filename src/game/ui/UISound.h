#pragma once
#include <string>

namespace hexpop {

// The window systems' sounds, through the game's sound player when it exists.
class UISound {
public:
    // A named effect of the "Audio" table, throttled like every other named effect.
    static void Play(const std::string& key);
};

}  // namespace hexpop
