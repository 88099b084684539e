// sfxgen: renders the game's sound effects and music loops from their text sources.
//   sfxgen --effects FILE --music DIR --out DIR [--stamp FILE] [--only NAME]
// Every effect of FILE becomes OUT/NAME.wav, every DIR/NAME.txt pattern file OUT/NAME.wav.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Dsp.h"
#include "EffectBook.h"
#include "Song.h"
#include "Wav.h"

namespace {

// A loop outside these bounds counts as a fault but is still rendered and written.
constexpr double kMinLoopSeconds = 60, kMaxLoopSeconds = 90;

struct Level {
    double peak = 0, rms = 0;
};

// Sums the squares in double so that long clips lose little precision. An empty buffer yields 0
// for both values instead of dividing by zero.
Level Measure(const std::vector<float>& s) {
    Level l;
    double sum = 0;
    for (float v : s) {
        l.peak = std::max(l.peak, static_cast<double>(std::fabs(v)));
        sum += double(v) * v;
    }
    l.rms = s.empty() ? 0 : std::sqrt(sum / s.size());
    return l;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: sfxgen --effects FILE --music DIR --out DIR [--stamp FILE] [--only NAME] [-v]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string effectsFile, musicDir, outDir, stamp, only;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        // Moves i past the value it takes, so the loop doesn't read that value as an option. Fails
        // when the option is the last argument.
        auto next = [&](std::string& dst) {
            if (i + 1 >= argc) return false;
            dst = argv[++i];
            return true;
        };
        const std::string a = argv[i];
        // The chain is true when the argument is bad: an option lacking its value, or an unknown
        // word at the final branch. The -v branch assigns true and negates it, so it never fails.
        if (a == "--effects" ? !next(effectsFile)
            : a == "--music" ? !next(musicDir)
            : a == "--out"   ? !next(outDir)
            : a == "--stamp" ? !next(stamp)
            : a == "--only"  ? !next(only)
            : a == "-v"      ? !(verbose = true)
                             : true) {
            return Usage();
        }
    }
    if (outDir.empty() || (effectsFile.empty() && musicDir.empty())) return Usage();
    namespace fs = std::filesystem;
    const auto started = std::chrono::steady_clock::now();
    std::error_code ec;
    // With ec passed in, a failure here doesn't throw; a directory that could not be made shows up
    // later, when emit fails to write.
    fs::create_directories(outDir, ec);
    int written = 0, faults = 0;
    // Faults are counted rather than thrown, so one bad sound doesn't keep the others from being
    // rendered.
    auto emit = [&](const std::string& name, const std::vector<float>& samples) {
        const Level l = Measure(samples);
        const double seconds = double(samples.size()) / sfx::kSampleRate;
        if (verbose) {
            std::printf("%-34s %6.2f s  peak %5.3f  rms %6.4f\n", name.c_str(), seconds, l.peak, l.rms);
        }
        // A sound this quiet is reported, yet its file is still written so it can be examined.
        if (l.rms < 0.003) {
            std::fprintf(stderr, "sfxgen: %s is silent (rms %.4f)\n", name.c_str(), l.rms);
            ++faults;
        }
        if (!sfx::WriteWav(outDir + "/" + name + ".wav", samples)) {
            std::fprintf(stderr, "sfxgen: cannot write %s/%s.wav\n", outDir.c_str(), name.c_str());
            ++faults;
        }
        ++written;
    };
    try {
        if (!effectsFile.empty()) {
            for (const sfx::Effect& e : sfx::LoadEffects(effectsFile)) {
                // The whole effects file is loaded before this filter, so a fault in it stops the
                // run even when --only names another effect.
                if (!only.empty() && e.name != only) continue;
                emit(e.name, e.Render());
            }
        }
        if (!musicDir.empty()) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(musicDir)) {
                if (entry.path().extension() == ".txt") files.push_back(entry.path());
            }
            // Directory iteration has no set order; sorting keeps the output and the first
            // reported error the same between runs.
            std::sort(files.begin(), files.end());
            for (const fs::path& f : files) {
                const sfx::Song song = sfx::LoadSong(f.string());
                // The name is known only once the song is loaded, so a broken pattern file ends
                // the run even if --only asks for a different one.
                if (!only.empty() && song.name != only) continue;
                if (song.Seconds() < kMinLoopSeconds || song.Seconds() > kMaxLoopSeconds) {
                    std::fprintf(stderr, "sfxgen: %s: loop is %.1f s, outside %g..%g s\n", f.c_str(),
                                 song.Seconds(), kMinLoopSeconds, kMaxLoopSeconds);
                    ++faults;
                }
                emit(song.name, song.Render());
            }
        }
    } catch (const sfx::PresetError& e) {
        // Unlike a counted fault, a bad preset or pattern ends the run at once. Files already
        // written stay in place.
        std::fprintf(stderr, "sfxgen: %s\n", e.what());
        return 1;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("sfxgen: %d sound(s) in %.2f s\n", written, took);
    // Returns before the stamp is touched, so a run with faults leaves an older stamp as it was.
    if (faults) return 1;
    if (!stamp.empty()) std::ofstream(stamp) << written << "\n";
    return 0;
}
