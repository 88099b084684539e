#pragma once
#include <memory>
#include <string>

#include "engine/core/AudioDevice.h"

namespace eng {

// The process's sound device and its clip cache. The program installs a device at start
// (OpenAL, or the silent one when headless or when no device opens); tests install the silent
// or the loopback device. Main thread only.
class Audio {
public:
    // Replaces the device; clips loaded from the old one are dropped from the cache (sources
    // and clips still held elsewhere must be released before the old device goes).
    static void Install(std::unique_ptr<AudioDevice> device);
    static bool Installed();
    // The installed device; throws std::logic_error when none is installed.
    static AudioDevice& Device();
    // Removes the device (tests).
    static void Uninstall();

    // The clip of a resource path such as "Audio/b_shoot" (tried as .wav, then .ogg, then as
    // given), loaded once and cached. Throws ResourceError naming the path when it is missing.
    static ClipPtr LoadClip(const std::string& path);
    static std::unique_ptr<AudioSource> CreateSource() { return Device().CreateSource(); }
};

}  // namespace eng
