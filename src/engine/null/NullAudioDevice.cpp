/*
 * Simulates playback from durations alone. ReadWavInfo walks a file's chunks as far as its data
 * chunk, LoadClip turns the result into an AudioClip, and a Source counts seconds against that
 * clip's length. Sources add themselves to the device's list when built and leave it when
 * destroyed, so Update can pass the elapsed time to each of them. The device does not own them,
 * and it has to outlive them because their destructor reaches back into that list.
 */
#include "engine/null/NullAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/Resources.h"

namespace eng {

namespace {
uint32_t Le32(const unsigned char* p) {
    // The top byte is widened to unsigned before its shift, since as a plain int a byte of 0x80 or
    // more would run into the sign bit. The bytes 44 AC 00 00 give 0xAC44, which is 44100.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
constexpr size_t kOneShotVoices = 32;
}  // namespace

bool ReadWavInfo(const std::string& file, WavInfo& info, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) ||
        std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE") {
        error = "is not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    int blockAlign = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = Le32(chunk + 4);
        if (id == "fmt ") {
            if (size < 16) break;
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) break;
            const uint16_t tag = Le16(fmt);
            // In the WAVE format 1 is integer PCM, 3 is float and 0xFFFE is the extensible form,
            // whose subformat is not looked at here.
            if (tag != 1 && tag != 3 && tag != 0xFFFE) {
                error = "has an unsupported WAVE encoding " + std::to_string(tag);
                return false;
            }
            info.channels = Le16(fmt + 2);
            info.sampleRate = static_cast<int>(Le32(fmt + 4));
            blockAlign = Le16(fmt + 12);
            info.bitsPerSample = Le16(fmt + 14);
            haveFormat = info.channels > 0 && info.sampleRate > 0 && blockAlign > 0;
            // Skips what follows the 16 bytes already read, plus the pad byte that RIFF puts after
            // a chunk of odd size. A size of 18 skips 2 bytes, a size of 16 none.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            // Bytes can only be turned into frames once the block size is known, so a data chunk
            // ahead of a valid fmt chunk ends the scan.
            if (!haveFormat) break;
            // 176400 bytes in blocks of 4 give 44100 frames; an incomplete last block is dropped
            // by the division.
            info.frames = static_cast<long>(size / static_cast<uint32_t>(blockAlign));
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    error = haveFormat ? "has no data chunk" : "has no valid fmt chunk";
    return false;
}

class NullAudioDevice::Source final : public AudioSource {
public:
    explicit Source(NullAudioDevice& device) : device_(device) { device_.sources_.push_back(this); }
    ~Source() override {
        auto& v = device_.sources_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    void SetClip(ClipPtr clip) override {
        Stop();
        clip_ = std::move(clip);
    }
    const ClipPtr& clip() const override { return clip_; }
    void SetGain(float gain) override { gain_ = std::max(0.0f, gain); }
    float gain() const override { return gain_; }
    // The lower bound keeps the clock moving forward, as a pitch of 0 would hold a clip at one
    // position forever.
    void SetPitch(float pitch) override { pitch_ = std::clamp(pitch, 1e-3f, 4.0f); }
    float pitch() const override { return pitch_; }
    void SetLoop(bool loop) override { loop_ = loop; }
    bool loop() const override { return loop_; }
    void Play() override {
        if (!clip_) return;
        // A clip of zero length never starts. Advance depends on this, because fmod by a length of
        // 0 gives NaN.
        playing_ = clip_->seconds() > 0;
        time_ = 0;
    }
    void Stop() override {
        playing_ = false;
        time_ = 0;
        oneShots_.clear();
    }
    bool IsPlaying() const override { return playing_; }
    double Time() const override { return playing_ ? time_ : 0.0; }
    void Seek(double seconds) override {
        if (playing_ && clip_) time_ = std::clamp(seconds, 0.0, clip_->seconds());
    }
    void PlayOneShot(const ClipPtr& clip, float) override {
        if (!clip || clip->seconds() <= 0) return;
        // As many voices as the OpenAL device has; the oldest is cut.
        if (oneShots_.size() >= kOneShotVoices) oneShots_.erase(oneShots_.begin());
        // Only the seconds left are kept, so the clip itself need not be held.
        oneShots_.push_back(clip->seconds());
    }
    int OneShotsPlaying() const override { return static_cast<int>(oneShots_.size()); }

    void Advance(double seconds) {
        const double step = seconds * pitch_;
        if (playing_) {
            const double length = clip_->seconds();
            time_ += step;
            if (time_ >= length) {
                // Keeps the overshoot when looping, so the rhythm does not drift: with a length of
                // 2, a time of 1.9 and a step of 0.3, the new time is 0.2.
                if (loop_)
                    time_ = std::fmod(time_, length);
                else
                    Stop();
            }
        }
        // One-shots follow the source's current pitch, so at pitch 2 a one-second effect is gone
        // after half a second.
        for (double& left : oneShots_) left -= step;
        oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [](double t) { return t <= 0; }),
                        oneShots_.end());
    }

private:
    NullAudioDevice& device_;
    ClipPtr clip_;
    float gain_ = 1, pitch_ = 1;
    bool loop_ = false, playing_ = false;
    double time_ = 0;
    std::vector<double> oneShots_;
};

NullAudioDevice::NullAudioDevice() = default;
NullAudioDevice::~NullAudioDevice() = default;

ClipPtr NullAudioDevice::LoadClip(const std::string& path, const std::string& file) {
    WavInfo info;
    std::string error;
    if (!ReadWavInfo(file, info, error)) throw ResourceError("sound \"" + path + "\": " + file + " " + error);
    return std::make_shared<AudioClip>(path, info.frames, info.sampleRate, info.channels);
}

std::unique_ptr<AudioSource> NullAudioDevice::CreateSource() {
    return std::make_unique<Source>(*this);
}

void NullAudioDevice::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

void NullAudioDevice::Update(double seconds) {
    for (Source* s : sources_) s->Advance(seconds);
}

}  // namespace eng
