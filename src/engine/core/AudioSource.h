#pragma once
#include "engine/core/AudioClip.h"

namespace eng {

// One playback voice with its own clip, gain, pitch and loop flag, plus any number of
// fire-and-forget one-shots that share its gain and pitch. Sources are not positioned: every
// sound plays centred, at the listener. Created by the installed AudioDevice; main thread only.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    virtual void SetClip(ClipPtr clip) = 0;
    virtual const ClipPtr& clip() const = 0;
    // Linear gain, clamped to >= 0; applies at once to the voice and to its playing one-shots.
    virtual void SetGain(float gain) = 0;
    virtual float gain() const = 0;
    // Playback rate (1 = as recorded), clamped to (0, 4]; also changes the pitch.
    virtual void SetPitch(float pitch) = 0;
    virtual float pitch() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool loop() const = 0;

    // Starts the clip from its beginning (restarting it if it plays). Without a clip: nothing.
    virtual void Play() = 0;
    // Stops the clip and every one-shot of this source.
    virtual void Stop() = 0;
    // True while the source's own clip plays (one-shots do not count).
    virtual bool IsPlaying() const = 0;
    // Seconds into the clip; 0 when stopped.
    virtual double Time() const = 0;
    // Moves the playing clip to `seconds` (clamped into the clip).
    virtual void Seek(double seconds) = 0;

    // Plays `clip` once over whatever this source plays, at gain() * volumeScale. When the
    // device runs out of voices the oldest one-shot is cut.
    virtual void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f) = 0;
    // One-shots of this source still sounding.
    virtual int OneShotsPlaying() const = 0;
};

}  // namespace eng
