#pragma once
#include <string>

namespace hexpop {

// The level's sounds through the sound player; every call does nothing when there is none.
class PlaySound {
public:
    // Throttle of named effects (milliseconds).
    static constexpr int kInterval = 300;

    // A named effect of the "Audio" table.
    static void Effect(const std::string& key, int intervalMs = kInterval);
    // A character or elf voice (the once-per-level voice rule applies).
    static void Voice(const std::string& key, bool now = false);
    // A numbered effect (the windows' and banners' sounds).
    static void Numbered(int number);
    // The combo music cue.
    static void Combo(bool on);
};

}  // namespace hexpop
