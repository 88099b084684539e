#pragma once
#include <memory>
#include <string>

#include "engine/core/AudioClip.h"
#include "engine/core/AudioSource.h"

namespace eng {

// A sound back-end: OpenAL on a real or loopback device (engine_sdl), or the silent device
// (engine_null) that still knows how long every clip is and when it would stop.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Reads the sound file `file`; `path` is the resource path it is known by. Throws
    // ResourceError naming both when the file is missing or not a sound.
    virtual ClipPtr LoadClip(const std::string& path, const std::string& file) = 0;
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;

    // Master volume: scales everything the device plays (0..1).
    virtual void SetMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;

    // Called once per frame with the real (unscaled) seconds since the last frame: recycles
    // finished voices; the silent device advances its playback clocks.
    virtual void Update(double seconds) = 0;

    // True when nothing is heard (the silent device).
    virtual bool silent() const = 0;
    // "OpenAL Soft", "loopback", "silent", ...; for the log.
    virtual std::string name() const = 0;
};

}  // namespace eng
