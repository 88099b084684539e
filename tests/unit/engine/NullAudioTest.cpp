/*
 * Exercises clip loading and source timing through the eng::Audio front end with a NullAudioDevice
 * installed. Tests build small WAV files with Fmt and WriteRiff in a temporary directory, point
 * the resource root at it and load them by a path without the .wav ending. Sources move on when
 * the test passes seconds to the device's Update, so no test has to wait in real time. The
 * installed device and the resource root are global state, which the fixture sets up and puts back
 * around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Audio.h"
#include "engine/core/Resources.h"
#include "engine/null/NullAudioDevice.h"

namespace {

namespace fs = std::filesystem;

// Writes a WAV file from its chunks (id + payload), after the RIFF/WAVE header.
void WriteRiff(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& chunks,
               const char* form = "WAVE") {
    std::string body = form;
    for (const auto& [id, payload] : chunks) {
        // The size field counts the payload without its pad byte, while chunks start at even
        // offsets: a 13-byte LIST is stored with size 13 but takes 14 bytes after its size field.
        const uint32_t n = static_cast<uint32_t>(payload.size());
        body += id;
        body.append(reinterpret_cast<const char*>(&n), 4);
        body += payload;
        if (n & 1) body += '\0';
    }
    // The outer size covers the form name and the chunks, but not the 8 bytes taken by "RIFF" and
    // the size itself.
    const uint32_t size = static_cast<uint32_t>(body.size());
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    out.write(reinterpret_cast<const char*>(&size), 4);
    out << body;
}

// Builds the 16-byte payload of a fmt chunk; the order of the put calls is the field order of the
// format. For 2 channels of 16 bits at 22050 Hz, align is 4 and bytesPerSec is 88200.
std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    const uint32_t bytesPerSec = rate * align;
    std::string s;
    auto put = [&](const void* p, size_t n) { s.append(static_cast<const char*>(p), n); };
    put(&tag, 2), put(&channels, 2), put(&rate, 4), put(&bytesPerSec, 4), put(&align, 2), put(&bits, 2);
    return s;
}

class NullAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("hexpop-nullaudio-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Audio");
        // Saved before a test points the root at dir, so that TearDown can hand the usual root to
        // the next test.
        oldRoot = eng::Resources::Root();
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
    }
    void TearDown() override {
        eng::Audio::Uninstall();
        eng::Resources::SetRoot(oldRoot);
        fs::remove_all(dir);
    }
    fs::path dir;
    std::string oldRoot;
};

TEST_F(NullAudioTest, ClipLengthComesFromTheHeader) {
    // Expected frames are the data bytes divided by channels * bits / 8: 88200 / 4 = 22050 for the
    // stereo case. Its odd-sized LIST chunk ahead of fmt makes the loader step over an unknown
    // chunk and its pad byte.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> chunks;
        long frames;
        int rate, channels;
    } cases[] = {
        {"mono16", {{"fmt ", Fmt(1, 1, 44100, 16)}, {"data", std::string(44100 * 2, '\0')}}, 44100, 44100, 1},
        {"stereo16_list_first",
         {{"LIST", std::string(13, 'x')},
          {"fmt ", Fmt(1, 2, 22050, 16)},
          {"data", std::string(22050 * 4, '\0')}},
         22050,
         22050,
         2},
        {"float32", {{"fmt ", Fmt(3, 1, 48000, 32)}, {"data", std::string(4800 * 4, '\0')}}, 4800, 48000, 1},
    };
    for (const Case& c : cases) {
        WriteRiff(dir / "Audio" / (std::string(c.name) + ".wav"), c.chunks);
        eng::Resources::SetRoot(dir.string());
        auto clip = eng::Audio::LoadClip(std::string("Audio/") + c.name);
        EXPECT_EQ(clip->frames(), c.frames) << c.name;
        EXPECT_EQ(clip->sampleRate(), c.rate) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->path(), std::string("Audio/") + c.name);
    }
}

TEST_F(NullAudioTest, ABrokenHeaderIsAnErrorNamingThePath) {
    // reason is a fragment that the error text must contain. not_wave also lacks a data chunk, yet
    // its reason is RIFF/WAVE, so the form has to be judged before missing chunks are reported.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> chunks;
        const char* form;
        const char* reason;
    } cases[] = {
        {"no_data", {{"fmt ", Fmt(1, 1, 44100, 16)}}, "WAVE", "no data chunk"},
        {"data_first", {{"data", "abcd"}, {"fmt ", Fmt(1, 1, 44100, 16)}}, "WAVE", "fmt"},
        {"compressed", {{"fmt ", Fmt(2, 1, 44100, 4)}, {"data", "abcd"}}, "WAVE", "encoding"},
        {"not_wave", {{"fmt ", Fmt(1, 1, 44100, 16)}}, "AVI ", "RIFF/WAVE"},
    };
    eng::Resources::SetRoot(dir.string());
    for (const Case& c : cases) {
        WriteRiff(dir / "Audio" / (std::string(c.name) + ".wav"), c.chunks, c.form);
        try {
            eng::Audio::LoadClip(std::string("Audio/") + c.name);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const eng::ResourceError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string("Audio/") + c.name), std::string::npos) << what;
            EXPECT_NE(what.find(c.reason), std::string::npos) << what;
        }
    }
}

TEST_F(NullAudioTest, SourcesPlayOnTheUpdateClock) {
    // 2000 bytes of 16-bit mono are 1000 frames, which last one second at 1000 Hz.
    WriteRiff(dir / "Audio" / "one_second.wav",
              {{"fmt ", Fmt(1, 1, 1000, 16)}, {"data", std::string(2000, '\0')}});
    eng::Resources::SetRoot(dir.string());
    auto clip = eng::Audio::LoadClip("Audio/one_second");
    // after is device time in seconds, and the clip position is after * pitch: at pitch 2, 0.6 s
    // covers 1.2 s of clip and the source has ended, while at pitch 0.5, 1.9 s covers just 0.95 s.
    struct Case {
        float pitch;
        bool loop;
        double after;
        bool playing;
    } cases[] = {{1, false, 0.9, true},
                 {1, false, 1.1, false},
                 {2, false, 0.6, false},
                 {0.5, false, 1.9, true},
                 {1, true, 5.5, true}};
    for (const Case& c : cases) {
        auto src = eng::Audio::CreateSource();
        src->SetClip(clip);
        src->SetPitch(c.pitch);
        src->SetLoop(c.loop);
        src->Play();
        // Ten small updates instead of one, so the position has to add up across calls.
        for (int i = 0; i < 10; ++i) eng::Audio::Device().Update(c.after / 10);
        EXPECT_EQ(src->IsPlaying(), c.playing)
            << "pitch " << c.pitch << " loop " << c.loop << " t " << c.after;
    }
    auto src = eng::Audio::CreateSource();
    src->PlayOneShot(clip);
    eng::Audio::Device().Update(0.5);
    src->PlayOneShot(clip);
    EXPECT_EQ(src->OneShotsPlaying(), 2);
    // The first one-shot is now 1.1 s old and has ended; the second, started 0.5 s later, is at
    // 0.6 s.
    eng::Audio::Device().Update(0.6);
    EXPECT_EQ(src->OneShotsPlaying(), 1);
    src->Stop();
    EXPECT_EQ(src->OneShotsPlaying(), 0);
}

TEST_F(NullAudioTest, BuiltClipsHaveTheirRealLength) {
    // Every generated clip is mono 16-bit with a 44-byte header.
    const fs::path file = fs::path(eng::Resources::Root()) / "Audio" / "b_shoot.wav";
    // ASSERT ends the test here, since file_size below throws for a missing file. The path uses
    // the root as SetUp found it, because this test does not redirect it.
    ASSERT_TRUE(fs::exists(file)) << file;
    auto clip = eng::Audio::LoadClip("Audio/b_shoot");
    EXPECT_EQ(clip->frames(), static_cast<long>((fs::file_size(file) - 44) / 2));
    EXPECT_EQ(clip->sampleRate(), 44100);
}

}  // namespace
