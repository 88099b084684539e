#pragma once
#include <vector>

#include "engine/core/AudioDevice.h"

namespace eng {

// The silent device: nothing is heard, but clips know their length (read from the WAV header)
// and sources play, loop and stop on the clock that Update advances, so game code behaves as
// it does with sound.
class NullAudioDevice final : public AudioDevice {
public:
    NullAudioDevice();
    ~NullAudioDevice() override;

    ClipPtr LoadClip(const std::string& path, const std::string& file) override;
    std::unique_ptr<AudioSource> CreateSource() override;
    void SetMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    void Update(double seconds) override;
    bool silent() const override { return true; }
    std::string name() const override { return "silent"; }

    class Source;

private:
    friend class Source;
    float master_ = 1.0f;
    std::vector<Source*> sources_;
};

// Reads the format of a RIFF/WAVE file without its samples. Returns false (with `error` set)
// when the file cannot be read or is not PCM or float WAV.
struct WavInfo {
    long frames = 0;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};
bool ReadWavInfo(const std::string& file, WavInfo& info, std::string& error);

}  // namespace eng
