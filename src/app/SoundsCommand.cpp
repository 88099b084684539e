// `hexpop sounds`: hear every sound of the game, or render them all to WAV files.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/RunGame.h"
#include "engine/core/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/sdl/OpenAlAudioDevice.h"
#include "game/audio/SoundController.h"
#include "game/audio/SoundFireController.h"
#include "game/data/DataManager.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using hexpop::SoundController;

// Shared by the loopback device and the WAV header; were they to differ, the files would play at
// the wrong speed and pitch.
constexpr int kWriteRate = 44100;

struct Item {
    // Also what --key is compared with.
    std::string name;  // what is printed and the output file's name
    std::string path;  // resource path of the clip
};

// Every sound the game plays: the named effects of the "Audio" table, the numbered window
// effects, the music tracks and the fire loop.
std::vector<Item> AllSounds() {
    std::vector<Item> items;
    hexpop::DataManager& dm = hexpop::DataManager::Instance();
    // The table has to be loaded before its keys are read. An exception from here ends the command
    // in RunSounds.
    dm.LocalStaticLoadDataAudio();
    for (const std::string& key : dm.dDataAudio.Keys()) {
        // Keys of one character or none make no item.
        if (key.size() <= 1) continue;
        const std::string* name = dm.dDataAudio.FindCell(key, "name");
        // A row without a "name" cell uses its key as the clip's name.
        items.push_back({key, SoundController::ClipPathOf(name ? *name : key)});
    }
    const auto& sfx = SoundController::SfxClipPaths();
    for (size_t i = 0; i < sfx.size(); ++i) items.push_back({"Sfx" + std::to_string(i), sfx[i]});
    const auto& music = SoundController::MusicClipPaths();
    for (size_t i = 0; i < music.size(); ++i) items.push_back({"music" + std::to_string(i), music[i]});
    items.push_back({"fire_loop", hexpop::SoundFireController::kClipPath});
    return items;
}

// 16-bit stereo PCM.
bool WriteWav(const fs::path& file, const std::vector<float>& interleaved) {
    // A file that cannot be opened is not reported at once: the writes then do nothing and the
    // final stream test returns false.
    std::ofstream out(file, std::ios::binary);
    // Writes the host's own byte order, which matches WAV's on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes a sample, counting both channels: one second is 88200 floats and 176400 bytes.
    const uint32_t bytes = static_cast<uint32_t>(interleaved.size() * 2);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes. The 36 are "WAVE" (4), the format chunk (8 +
    // 16) and the data chunk's header (8).
    u32(36 + bytes);
    out << "WAVEfmt ";
    // In order: chunk size 16, PCM, two channels, frames per second, bytes per second (44100 * 4 =
    // 176400), bytes per frame, bits per sample.
    u32(16), u16(1), u16(2), u32(kWriteRate), u32(kWriteRate * 4), u16(4), u16(16);
    out << "data";
    u32(bytes);
    // Clamping comes before scaling because a louder sample would not fit 16 bits: 1.5 becomes
    // 32767 and -1 becomes -32767.
    for (float s : interleaved)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return static_cast<bool>(out);
}

int WriteAll(const std::vector<Item>& items, const fs::path& dir) {
    std::string error;
    auto device = eng::OpenAlAudioDevice::OpenLoopback(kWriteRate, error);
    if (!device) {
        std::fprintf(stderr, "hexpop sounds: %s\n", error.c_str());
        return 1;
    }
    // Taken before the move empties `device`. The object itself stays where it is, and the
    // reference is used only until Uninstall.
    eng::OpenAlAudioDevice& loopback = *device;
    eng::Audio::Install(std::move(device));
    std::error_code ec;
    // The error is not looked at here: without the folder each WriteWav fails and is counted as a
    // fault.
    fs::create_directories(dir, ec);
    int faults = 0;
    {
        // The block destroys the source before the device is uninstalled.
        auto src = eng::Audio::CreateSource();
        for (const Item& item : items) {
            try {
                src->SetClip(eng::Audio::LoadClip(item.path));
            } catch (const eng::ResourceError& e) {
                std::fprintf(stderr, "%s: %s\n", item.name.c_str(), e.what());
                // A clip that cannot be loaded is counted and the rest still go on; one such fault
                // makes the exit code 1.
                ++faults;
                continue;
            }
            src->Play();
            // The length is cut to a whole number: 1.5 s asks for 66150 frames. Rendering starts
            // after Play, or there would be nothing to mix.
            const auto samples = loopback.Render(static_cast<int>(src->clip()->seconds() * kWriteRate));
            src->Stop();
            float peak = 0;
            for (float s : samples) peak = std::max(peak, std::fabs(s));
            const fs::path file = dir / (item.name + ".wav");
            const bool written = WriteWav(file, samples);
            std::printf("%-34s %6.2f s  peak %.3f  %s\n", item.name.c_str(), src->clip()->seconds(), peak,
                        written ? file.c_str() : "NOT WRITTEN");
            // A silent clip counts as a fault even though its file was written.
            if (!written || peak == 0) ++faults;
        }
    }
    eng::Audio::Uninstall();
    return faults ? 1 : 0;
}

int PlayAll(const std::vector<Item>& items, double musicSeconds) {
    eng::Audio::Install(eng::OpenAlAudioDevice::OpenOrSilent());
    int faults = 0;
    {
        auto src = eng::Audio::CreateSource();
        for (const Item& item : items) {
            try {
                src->SetClip(eng::Audio::LoadClip(item.path));
            } catch (const eng::ResourceError& e) {
                std::fprintf(stderr, "%s: %s\n", item.name.c_str(), e.what());
                ++faults;
                continue;
            }
            const double length = src->clip()->seconds();
            // Music is recognised by its resource path and cut short: with the default of 8, a 95
            // s track plays for 8 s and a 5 s one to its end. The printed length is the full one.
            const double seconds =
                item.path.find("/music_") != std::string::npos ? std::min(length, musicSeconds) : length;
            std::printf("%-34s %6.2f s\n", item.name.c_str(), length);
            // Shows the name before the long sleep, even when output goes to a pipe and would be
            // buffered.
            std::fflush(stdout);
            src->Play();
            // Play does not wait for the clip, so the thread sleeps through it; the extra quarter
            // second lets the end be heard and separates the sounds.
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds + 0.25));
            src->Stop();
        }
    }
    eng::Audio::Uninstall();
    return faults ? 1 : 0;
}

}  // namespace

int RunSounds(int argc, char** argv) {
    CLI::App cli{"play every sound of the game in turn, or render them all to WAV files", "hexpop sounds"};
    std::string writeDir;
    RunOptions ro;
    std::vector<std::string> only;
    double musicSeconds = 8;
    cli.add_option("--write", writeDir, "render every sound through the loopback device into DIR/NAME.wav");
    cli.add_option("--content", ro.content, "content root (default: content next to the program)");
    cli.add_option("--key", only, "only these sounds (repeatable)");
    cli.add_option("--music-seconds", musicSeconds, "how much of each music track to play")
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hexpop sounds: %s (try --help)\n", e.what());
        return 2;
    }
    const std::string content = ContentRoot(ro);
    std::string error;
    if (!CheckContentRoot(content, error)) {
        std::fprintf(stderr, "hexpop sounds: %s\n", error.c_str());
        return 2;
    }
    // Set before AllSounds, which loads its table.
    eng::Resources::SetRoot(content);
    std::vector<Item> items;
    try {
        items = AllSounds();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hexpop sounds: %s\n", e.what());
        return 1;
    }
    if (!only.empty()) {
        // Names must match exactly, and the order stays that of AllSounds. An unknown name among
        // known ones is passed over; the error comes only when nothing matches.
        std::erase_if(
            items, [&](const Item& i) { return std::find(only.begin(), only.end(), i.name) == only.end(); });
        if (items.empty()) {
            std::fprintf(stderr, "hexpop sounds: no sound is called that\n");
            return 2;
        }
    }
    // The music limit applies to playing alone; written tracks are rendered in full.
    return writeDir.empty() ? PlayAll(items, musicSeconds) : WriteAll(items, writeDir);
}

}  // namespace app
