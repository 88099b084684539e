#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AudioDevice.h"

namespace eng {

// Sound through OpenAL Soft, with clips decoded by libsndfile (WAV, OGG, FLAC). Either a real
// playback device or the loopback device, which plays nothing by itself and renders exactly the
// samples asked for (tests, `hexpop sounds --write`). Loading a clip reads its file's header;
// its samples are read the first time a source takes it (a music track in about 0.3 ms), so a
// game that loads all its clips at start holds only those it has played.
class OpenAlAudioDevice final : public AudioDevice {
public:
    // Opens the named playback device (nullptr: the default). On failure returns nullptr and
    // sets `error`.
    static std::unique_ptr<OpenAlAudioDevice> Open(const char* deviceName, std::string& error);
    // Opens a loopback device rendering stereo float samples at `sampleRate`.
    static std::unique_ptr<OpenAlAudioDevice> OpenLoopback(int sampleRate, std::string& error);
    // The playback device, or the silent device when none opens (with one log line saying so).
    static std::unique_ptr<AudioDevice> OpenOrSilent(const char* deviceName = nullptr);

    ~OpenAlAudioDevice() override;

    ClipPtr LoadClip(const std::string& path, const std::string& file) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    void SetMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    void Update(double seconds) override;
    bool silent() const override { return false; }
    std::string name() const override { return loopback_ ? "loopback" : "OpenAL Soft"; }

    bool loopback() const { return loopback_; }
    int sampleRate() const { return sampleRate_; }
    // Loopback only: the next `frames` stereo frames, interleaved left/right.
    std::vector<float> Render(int frames);
    // True once a clip of this device has read its samples.
    static bool SamplesRead(const ClipPtr& clip);
    // A real-time device whose sources and one-shots have all been still for half a second
    // pauses its mixer (ALC_SOFT_pause_device), which otherwise mixes silence all the time; the
    // next play resumes it first.
    bool mixerPaused() const;

    class Source;
    struct Voice;
    struct Impl;

private:
    OpenAlAudioDevice();
    friend class Source;
    // A pooled voice for a one-shot: a free one, else the oldest.
    Voice& TakeVoice();
    // Resumes a paused mixer.
    void Wake();

    std::unique_ptr<Impl> impl_;
    bool loopback_ = false;
    int sampleRate_ = 44100;
    float master_ = 1.0f;
};

}  // namespace eng
