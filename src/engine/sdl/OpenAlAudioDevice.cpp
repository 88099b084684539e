/*
 * Plays sound through OpenAL, on a real device or on a loopback device that mixes into memory. A
 * Source has one OpenAL source for its main clip and borrows voices from a shared pool for
 * one-shots. Clips carry only their format until a source first needs the buffer, when libsndfile
 * reads the samples. Update must be called regularly: it returns finished voices to the pool and
 * pauses a quiet mixer, which Wake resumes before a play. Device, sources and clips share the
 * alive flag, which tells those that outlast the device to leave OpenAL alone.
 */
#include "engine/sdl/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/null/NullAudioDevice.h"

namespace eng {

namespace {
// Voices shared by every source for one-shots; a second play of a named effect overlaps the
// first, so busy scenes need a few dozen.
constexpr int kOneShotVoices = 32;
// A real-time device with nothing playing for this long stops its mixer until the next play.
constexpr double kQuietSecondsBeforePause = 0.5;

// Clips and sources outlive nothing: when the device closes they turn inert.
using Alive = std::shared_ptr<bool>;

// A clip whose samples are read from its file when it is first played, so that a game that
// knows all its clips holds in memory only those it has played.
class OpenAlClip final : public AudioClip {
public:
    OpenAlClip(std::string path, std::string file, long frames, int rate, int channels, Alive alive)
        : AudioClip(std::move(path), frames, rate, channels),
          file_(std::move(file)),
          alive_(std::move(alive)) {}
    ~OpenAlClip() override {
        // After the device has closed, the buffer is gone with it and no context is current, so
        // there is nothing to delete.
        if (*alive_ && buffer_) alDeleteBuffers(1, &buffer_);
    }
    // The OpenAL buffer of the samples; 0 (logged once) when they cannot be read.
    ALuint buffer() const {
        // One failed read sets failed_, so a bad file is neither opened nor logged again on later
        // plays.
        if (!buffer_ && !failed_ && *alive_) Read();
        return buffer_;
    }
    bool loaded() const { return buffer_ != 0; }

private:
    void Read() const {
        SF_INFO info{};
        SNDFILE* f = sf_open(file_.c_str(), SFM_READ, &info);
        std::vector<int16_t> pcm;
        sf_count_t got = 0;
        // The clip already reports the channel count found by LoadClip, so a file that now has a
        // different one is refused.
        if (f && info.channels == channels() && info.frames > 0) {
            pcm.resize(static_cast<size_t>(info.frames * info.channels));
            got = sf_readf_short(f, pcm.data(), info.frames);
        }
        if (f) sf_close(f);
        if (got > 0) {
            // Clears any error left by earlier calls, so the check below judges only this buffer.
            alGetError();
            alGenBuffers(1, &buffer_);
            // The size is in bytes and covers the frames actually read: 1000 stereo frames make
            // 1000 * 2 * 2 = 4000 bytes.
            alBufferData(buffer_, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                         static_cast<ALsizei>(got * info.channels * sizeof(int16_t)), info.samplerate);
            if (alGetError() == AL_NO_ERROR) return;
            alDeleteBuffers(1, &buffer_);
            buffer_ = 0;
        }
        failed_ = true;
        Log::Error("sound \"" + path() + "\": the samples of " + file_ + " cannot be read");
    }

    std::string file_;
    Alive alive_;
    mutable ALuint buffer_ = 0;
    mutable bool failed_ = false;
};

ALuint BufferOf(const ClipPtr& clip) {
    auto* c = dynamic_cast<const OpenAlClip*>(clip.get());
    // A null clip or one made by another device class gives 0, which OpenAL takes as no buffer.
    return c ? c->buffer() : 0;
}

// Fixes the source at the listener's own position without distance falloff, so a mono clip plays
// at its set gain wherever the listener is.
void Centre(ALuint source) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

bool IsPlayingAl(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}
}  // namespace

struct OpenAlAudioDevice::Voice {
    ALuint id = 0;
    const Source* owner = nullptr;
    ClipPtr clip;  // keeps the buffer alive while it plays
    float scale = 1;
    // Grows with each voice handed out, so the lowest value marks the voice taken longest ago.
    uint64_t serial = 0;
};

struct OpenAlAudioDevice::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;
    bool paused = false;
    double quiet = 0;  // seconds with nothing playing
    Alive alive = std::make_shared<bool>(true);
    std::vector<Voice> voices;
    std::vector<Source*> sources;
    uint64_t serial = 0;
    size_t next = 0;
};

class OpenAlAudioDevice::Source final : public AudioSource {
public:
    explicit Source(OpenAlAudioDevice& device) : device_(&device), alive_(device.impl_->alive) {
        alGenSources(1, &id_);
        Centre(id_);
        device.impl_->sources.push_back(this);
    }
    ~Source() override {
        // With the device closed, device_ may dangle and id_ no longer exists, so neither may be
        // used. The other methods check the flag for the same reason.
        if (!*alive_) return;
        StopOneShots();
        alDeleteSources(1, &id_);
        auto& v = device_->impl_->sources;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    void SetClip(ClipPtr clip) override {
        if (!*alive_) return;
        // OpenAL refuses a buffer change on a playing source and refuses to delete an attached
        // buffer, so the source is stopped and emptied before the old clip is released.
        alSourceStop(id_);
        alSourcei(id_, AL_BUFFER, 0);
        clip_ = std::move(clip);
        // This is where a clip's samples are first read, so setting a new clip can cost a file
        // read.
        if (clip_) alSourcei(id_, AL_BUFFER, static_cast<ALint>(BufferOf(clip_)));
    }
    const ClipPtr& clip() const override { return clip_; }
    void SetGain(float gain) override {
        gain_ = std::max(0.0f, gain);
        if (!*alive_) return;
        alSourcef(id_, AL_GAIN, gain_);
        for (Voice& v : device_->impl_->voices) {
            // A one-shot keeps its own scale under the source's gain: gain 0.5 with scale 0.8
            // plays at 0.4.
            if (v.owner == this) alSourcef(v.id, AL_GAIN, gain_ * v.scale);
        }
    }
    float gain() const override { return gain_; }
    void SetPitch(float pitch) override {
        // OpenAL accepts only positive pitches, so zero and below become 0.001.
        pitch_ = std::clamp(pitch, 1e-3f, 4.0f);
        if (!*alive_) return;
        alSourcef(id_, AL_PITCH, pitch_);
        for (Voice& v : device_->impl_->voices) {
            if (v.owner == this) alSourcef(v.id, AL_PITCH, pitch_);
        }
    }
    float pitch() const override { return pitch_; }
    void SetLoop(bool loop) override {
        loop_ = loop;
        if (*alive_) alSourcei(id_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    bool loop() const override { return loop_; }
    void Play() override {
        if (!clip_ || !*alive_) return;
        // A paused mixer would not advance the sound, so it has to be resumed first.
        device_->Wake();
        alSourceStop(id_);
        alSourceRewind(id_);
        alSourcePlay(id_);
    }
    void Stop() override {
        if (!*alive_) return;
        alSourceStop(id_);
        StopOneShots();
    }
    // Covers the main clip only; one-shots are counted by OneShotsPlaying.
    bool IsPlaying() const override { return *alive_ && IsPlayingAl(id_); }
    ALuint id() const { return id_; }
    double Time() const override {
        if (!IsPlaying()) return 0;
        ALfloat t = 0;
        alGetSourcef(id_, AL_SEC_OFFSET, &t);
        return t;
    }
    void Seek(double seconds) override {
        // A seek on a source that is not playing is dropped, not remembered for the next Play.
        if (!IsPlaying() || !clip_) return;
        alSourcef(id_, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(seconds, 0.0, clip_->seconds())));
    }
    void PlayOneShot(const ClipPtr& clip, float volumeScale) override {
        if (!clip || !*alive_) return;
        device_->Wake();
        Voice& v = device_->TakeVoice();
        // When the pool is full, this voice may still be playing an older sound, and its buffer
        // can only be replaced once it is stopped.
        alSourceStop(v.id);
        v.owner = this;
        v.clip = clip;
        v.scale = std::max(0.0f, volumeScale);
        alSourcei(v.id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(v.id, AL_GAIN, gain_ * v.scale);
        alSourcef(v.id, AL_PITCH, pitch_);
        alSourcePlay(v.id);
    }
    int OneShotsPlaying() const override {
        if (!*alive_) return 0;
        int n = 0;
        for (const Voice& v : device_->impl_->voices) n += v.owner == this && IsPlayingAl(v.id);
        return n;
    }

private:
    void StopOneShots() {
        for (Voice& v : device_->impl_->voices) {
            if (v.owner != this) continue;
            alSourceStop(v.id);
            // The buffer is detached before the clip is released, since the clip may be the last
            // holder and delete it. A null owner then marks the voice as free.
            alSourcei(v.id, AL_BUFFER, 0);
            v.owner = nullptr;
            v.clip.reset();
        }
    }

    OpenAlAudioDevice* device_;
    Alive alive_;
    ALuint id_ = 0;
    ClipPtr clip_;
    float gain_ = 1, pitch_ = 1;
    bool loop_ = false;
};

OpenAlAudioDevice::OpenAlAudioDevice() : impl_(std::make_unique<Impl>()) {}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    for (Voice& v : impl_->voices) {
        alSourceStop(v.id);
        alDeleteSources(1, &v.id);
    }
    for (Source* s : impl_->sources) {
        s->Stop();
    }
    // Sources and clips still held elsewhere become inert; OpenAL frees what they had.
    *impl_->alive = false;
    // A context must not be current when it is destroyed. Either handle may be null here, because
    // a failed Open also ends in this destructor.
    alcMakeContextCurrent(nullptr);
    if (impl_->context) alcDestroyContext(impl_->context);
    if (impl_->device) alcCloseDevice(impl_->device);
}

namespace {
// On failure the half-built Impl is left as it is; the caller drops the device, and its destructor
// releases what was created.
bool StartContext(OpenAlAudioDevice::Impl& impl, const ALCint* attrs, std::string& error) {
    impl.context = alcCreateContext(impl.device, attrs);
    if (!impl.context || !alcMakeContextCurrent(impl.context)) {
        error = "cannot create an OpenAL context";
        return false;
    }
    impl.voices.resize(kOneShotVoices);
    for (auto& v : impl.voices) {
        alGenSources(1, &v.id);
        Centre(v.id);
    }
    if (alGetError() != AL_NO_ERROR) {
        error = "cannot create OpenAL sources";
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(const char* deviceName, std::string& error) {
    std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice());
    d->impl_->device = alcOpenDevice(deviceName);
    if (!d->impl_->device) {
        error =
            std::string("cannot open the ") + (deviceName ? "sound device \"" + std::string(deviceName) + "\""
                                                          : std::string("default sound device"));
        return nullptr;
    }
    if (!StartContext(*d->impl_, nullptr, error)) return nullptr;
    // Pausing is optional. Without the extension both pointers stay null, and Update leaves the
    // mixer running.
    if (alcIsExtensionPresent(d->impl_->device, "ALC_SOFT_pause_device")) {
        d->impl_->pause =
            reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(d->impl_->device, "alcDevicePauseSOFT"));
        d->impl_->resume = reinterpret_cast<LPALCDEVICERESUMESOFT>(
            alcGetProcAddress(d->impl_->device, "alcDeviceResumeSOFT"));
    }
    ALCint rate = 44100;
    alcGetIntegerv(d->impl_->device, ALC_FREQUENCY, 1, &rate);
    d->sampleRate_ = rate;
    return d;
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::OpenLoopback(int sampleRate, std::string& error) {
    // Asked of the null device, because the loopback functions are needed before there is any
    // device to ask.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback extension";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    std::unique_ptr<OpenAlAudioDevice> d(new OpenAlAudioDevice());
    d->impl_->render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    d->impl_->device = open ? open(nullptr) : nullptr;
    if (!d->impl_->device || !d->impl_->render) {
        error = "cannot open the OpenAL loopback device";
        return nullptr;
    }
    // Stereo float has to match the buffer Render passes, which holds two floats per frame. The
    // final zero ends the list.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            sampleRate,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
    if (!StartContext(*d->impl_, attrs, error)) return nullptr;
    d->loopback_ = true;
    d->sampleRate_ = sampleRate;
    return d;
}

// The caller always gets a usable device: if opening fails, the reason is logged and the silent
// device takes its place.
std::unique_ptr<AudioDevice> OpenAlAudioDevice::OpenOrSilent(const char* deviceName) {
    std::string error;
    if (auto device = Open(deviceName, error)) return device;
    Log::Warning("Audio: " + error + "; the game plays without sound");
    return std::make_unique<NullAudioDevice>();
}

ClipPtr OpenAlAudioDevice::LoadClip(const std::string& path, const std::string& file) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
    if (!f) throw ResourceError("sound \"" + path + "\": " + file + ": " + sf_strerror(nullptr));
    sf_close(f);
    // Read has only a mono and a stereo format to choose from, so other channel counts are refused
    // here, as are clips without frames.
    if (info.channels < 1 || info.channels > 2 || info.frames <= 0) {
        throw ResourceError("sound \"" + path + "\": " + file + " has " + std::to_string(info.channels) +
                            " channels and " + std::to_string(info.frames) + " frames");
    }
    return std::make_shared<OpenAlClip>(path, file, static_cast<long>(info.frames), info.samplerate,
                                        info.channels, impl_->alive);
}

bool OpenAlAudioDevice::SamplesRead(const ClipPtr& clip) {
    auto* c = dynamic_cast<const OpenAlClip*>(clip.get());
    // Looks at the clip's state without calling buffer(), which would itself start the read.
    return c && c->loaded();
}

std::unique_ptr<AudioSource> OpenAlAudioDevice::CreateSource() {
    return std::make_unique<Source>(*this);
}

void OpenAlAudioDevice::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    alListenerf(AL_GAIN, master_);
}

// Searches round the pool from next for a voice that is free or has finished. With next at 30,
// voice 30 busy and 31 free, it returns 31 and next wraps to 0. If all are busy, the one with the
// lowest serial is taken over. The caller must stop the voice and set its owner.
OpenAlAudioDevice::Voice& OpenAlAudioDevice::TakeVoice() {
    auto& voices = impl_->voices;
    Voice* oldest = &voices[0];
    for (size_t k = 0; k < voices.size(); ++k) {
        Voice& v = voices[(impl_->next + k) % voices.size()];
        if (!v.owner || !IsPlayingAl(v.id)) {
            impl_->next = (impl_->next + k + 1) % voices.size();
            v.serial = ++impl_->serial;
            return v;
        }
        if (v.serial < oldest->serial) oldest = &v;
    }
    oldest->serial = ++impl_->serial;
    return *oldest;
}

void OpenAlAudioDevice::Update(double seconds) {
    bool busy = false;
    for (Voice& v : impl_->voices) {
        if (!v.owner) continue;
        if (IsPlayingAl(v.id)) {
            busy = true;
            continue;
        }
        // Detaching the finished clip lets its buffer be deleted once nobody else holds it.
        alSourcei(v.id, AL_BUFFER, 0);
        v.owner = nullptr;
        v.clip.reset();
    }
    Impl& d = *impl_;
    // Loopback devices leave here too, as only Open fetches the pause functions.
    if (!d.pause || !d.resume || d.paused) return;
    for (const Source* s : d.sources) busy = busy || IsPlayingAl(s->id());
    // Quiet time adds up over calls and a single busy one resets it: at 0.1 s per call, the mixer
    // pauses after about five quiet calls.
    d.quiet = busy ? 0 : d.quiet + seconds;
    if (d.quiet >= kQuietSecondsBeforePause) {
        d.pause(d.device);
        d.paused = true;
    }
}

void OpenAlAudioDevice::Wake() {
    Impl& d = *impl_;
    // Reset even when the mixer is running, so a play that comes just before the limit gets the
    // full quiet period again.
    d.quiet = 0;
    if (!d.paused) return;
    d.resume(d.device);
    d.paused = false;
}

bool OpenAlAudioDevice::mixerPaused() const {
    return impl_->paused;
}

std::vector<float> OpenAlAudioDevice::Render(int frames) {
    // Gives two floats per frame, so 480 frames make 960 values. They stay zero on a device that
    // is not loopback, and a negative count gives an empty result.
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (loopback_ && frames > 0) impl_->render(impl_->device, out.data(), frames);
    return out;
}

}  // namespace eng
