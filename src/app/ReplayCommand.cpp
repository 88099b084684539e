#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/RunGame.h"
#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/Camera.h"
#include "engine/core/GameTime.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/sdl/OpenAlAudioDevice.h"
#include "game/play/LevelRecorder.h"
#include "game/play/LevelSession.h"
#include "game/play/ReplayFile.h"
#include "game/profile/TestScript.h"
#include "game/ui/GameScenes.h"

namespace app {
namespace {

// Puts LevelRecorder's static members back on each way out of RunReplay. Expected points into a
// local of that function, so it must not stay set after the return.
struct ReplayScope {
    ~ReplayScope() {
        hexpop::LevelRecorder::Expected = nullptr;
        hexpop::LevelRecorder::bRecord = false;
        hexpop::LevelRecorder::OutputPath.clear();
        ReleaseSession();
    }
};

// Frames the playback runs past the last recorded one, so that the last shot settles.
constexpr int64_t kTailFrames = 10 * 60;

}  // namespace

int RunReplay(int argc, char** argv) {
    CLI::App cli{"hexpop replay: plays a recorded game back and reports the first frame that differs",
                 "hexpop replay"};
    std::string file, content, window = "450x800", renderer = "auto", write, log;
    bool headless = false;
    cli.add_option("FILE", file, "the replay")->required();
    cli.add_flag("--headless", headless, "no window: as fast as possible");
    cli.add_option("--content", content, "content root (default: content next to the program)");
    cli.add_option("--log", log, "the log file (default: hexpop.log in the temporary directory)");
    cli.add_option("--write", write, "record the played game anew into this file (after a rule change)");
    cli.add_option("--renderer", renderer, "auto, software or opengl")
        ->check(CLI::IsMember({"auto", "software", "opengl"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hexpop replay: %s (try --help)\n", OneLine(e.what()).c_str());
        return 2;
    }
    hexpop::ReplayFile replay;
    try {
        replay = hexpop::ReplayFile::Load(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hexpop replay: %s\n", OneLine(e.what()).c_str());
        return 2;
    }

    RunOptions ro;
    ro.content = content;
    ro.headless = headless;
    ro.renderer = renderer;
    std::string error;
    const std::string root = ContentRoot(ro);
    if (!CheckContentRoot(root, error)) {
        std::fprintf(stderr, "hexpop replay: %s\n", error.c_str());
        return 2;
    }
    // Standard error carries the playback's report; the game's own chatter goes to the log file.
    RunLog runLog(log, "", eng::LogLevel::Warning);
    ReplayScope scope;
    hexpop::LevelSession session;
    hexpop::LevelSession::Options so;
    so.content = root;
    so.seed = replay.seed;
    so.seedAtScene = true;
    so.level = replay.level;
    so.profileEntries = replay.profile;
    if (session.Open(so, error) != hexpop::LevelSession::Result::Ok) {
        std::fprintf(stderr, "hexpop replay: %s\n", OneLine(error).c_str());
        return 1;
    }
    if (hexpop::ReplayFile::ContentVersion(replay.level) != replay.content)
        std::fprintf(stderr,
                     "hexpop replay: %s was recorded with other content (the tables or level %d changed)\n",
                     file.c_str(), replay.level);

    std::unique_ptr<eng::Platform> platform = MakePlatform(ro, error);
    if (!platform) {
        std::fprintf(stderr, "hexpop replay: %s (try --headless)\n", error.c_str());
        return 1;
    }
    // The game is played again on the layout it was recorded on, whatever the window.
    eng::Screen::SetSize(replay.screenWidth, replay.screenHeight);
    if (platform->realTime())
        eng::Audio::Install(eng::OpenAlAudioDevice::OpenOrSilent());
    else
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());

    eng::World world;
    eng::App loop(world, *platform);
    // The level must start at the fixed-step phase it was recorded at.
    while ((world.time().scaledTicks() + eng::GameTime::kFrameTicks) % eng::GameTime::kFixedTicks !=
           replay.phase)
        loop.RunFrame();
    if (write.empty()) {
        hexpop::LevelRecorder::Expected = &replay.checksums;
    } else {
        hexpop::LevelRecorder::bRecord = true;
        hexpop::LevelRecorder::OutputPath = write;
    }
    // A recorded game may leave the level (home, restart): the game's scenes must be there.
    hexpop::GameScenes::Register();
    session.Enter(world);
    loop.RunFrame();
    // Held by reference: the next scene's recorder may take the address of this one.
    const eng::Ref<hexpop::LevelRecorder> rec = hexpop::LevelRecorder::instance;
    auto recording = [&] { return rec && hexpop::LevelRecorder::instance == rec.get(); };
    if (!rec) {
        std::fprintf(stderr, "hexpop replay: the level scene did not start\n");
        return 1;
    }
    eng::InputRecording input;
    for (const eng::InputRecording::Frame& f : replay.input.frames())
        input.Add({rec->StartFrame() + f.frame, f.events});
    loop.SetReplay(&input);

    // A new recording ends where the old one did; a check runs on until the last shot settled.
    const int64_t end =
        write.empty()
            ? std::max(replay.lastFrame, replay.checksums.empty() ? 0 : replay.checksums.back().first) +
                  kTailFrames
            : replay.lastFrame;
    // The recorder goes with its scene; what it found is kept frame by frame.
    int64_t seen = rec->Frame();
    std::optional<hexpop::LevelRecorder::Mismatch> mismatch;
    int compared = 0;
    while (recording() && seen < end && !mismatch) {
        const bool go = platform->realTime() ? loop.Run(1) == 1 && !world.quitRequested() : loop.RunFrame();
        if (!recording()) break;
        seen = rec->Frame();
        mismatch = rec->FirstMismatch();
        compared = rec->ChecksumsCompared();
        if (!go) break;
    }
    if (!write.empty()) {
        if (recording()) rec->Save();
        std::printf("replay %s: recorded anew into %s (%lld frames)\n", file.c_str(), write.c_str(),
                    static_cast<long long>(seen));
        return 0;
    }
    if (mismatch) {
        std::printf("replay %s: frame %lld differs: board checksum %016llx, recorded %016llx\n", file.c_str(),
                    static_cast<long long>(mismatch->frame),
                    static_cast<unsigned long long>(mismatch->actual),
                    static_cast<unsigned long long>(mismatch->expected));
        return 1;
    }
    // A recorded game that left its scene (a replay button) ends the same way.
    if (compared < static_cast<int>(replay.checksums.size())) {
        std::printf("replay %s: stopped at frame %lld after %d of %zu checksums\n", file.c_str(),
                    static_cast<long long>(seen), compared, replay.checksums.size());
        return 1;
    }
    std::printf("replay %s: level %d, %lld frames, %d checksums match\n", file.c_str(), replay.level,
                static_cast<long long>(seen), compared);
    return 0;
}

}  // namespace app
