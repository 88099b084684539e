#pragma once
#include <memory>
#include <string>

namespace eng {

// A decoded (or, on the silent device, measured) sound. Clips are shared: every source that
// plays one holds it, and the device keeps its data alive as long as any holder does.
class AudioClip {
public:
    AudioClip(std::string path, long frames, int sampleRate, int channels)
        : path_(std::move(path)), frames_(frames), sampleRate_(sampleRate), channels_(channels) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource path it was loaded by ("Audio/b_shoot").
    const std::string& path() const { return path_; }
    long frames() const { return frames_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    double seconds() const { return sampleRate_ > 0 ? double(frames_) / sampleRate_ : 0.0; }

private:
    std::string path_;
    long frames_;
    int sampleRate_;
    int channels_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
