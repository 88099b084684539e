#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/RunGame.h"
#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/null/NullPlatform.h"
#include "game/GameRuntime.h"
#include "game/play/AutoPlayer.h"
#include "game/play/LevelEntry.h"
#include "game/play/LevelSession.h"
#include "game/play/ScriptRunner.h"
#include "game/profile/TestScript.h"

namespace app {
namespace {

// Each game starts on the game's fresh runtime and releases its process-wide pieces however it
// ends, so that no game sees what the one before it left.
struct GameScope {
    GameScope() { hexpop::GameRuntime::Reset(); }
    ~GameScope() {
        ReleaseSession();
        hexpop::GameRuntime::Reset();
    }
};

struct Game {
    int level = 0;
    uint64_t seed = 1;
    hexpop::AutoPlayer::Mode mode = hexpop::AutoPlayer::Mode::Win;
    std::string content, profile;
};

const char* ModeName(hexpop::AutoPlayer::Mode m) {
    switch (m) {
        case hexpop::AutoPlayer::Mode::Win:
            return "win";
        case hexpop::AutoPlayer::Mode::Lose:
            return "lose";
        case hexpop::AutoPlayer::Mode::Random:
            return "random";
        case hexpop::AutoPlayer::Mode::Human:
            return "human";
    }
    return "win";
}

// Plays one game and describes it as one JSON object.
nlohmann::ordered_json PlayGame(const Game& g, bool withScript) {
    nlohmann::ordered_json j;
    j["level"] = g.level;
    j["seed"] = g.seed;
    j["mode"] = ModeName(g.mode);
    hexpop::AutoPlayer::Result r;
    nlohmann::ordered_json state;
    try {
        GameScope scope;
        hexpop::LevelSession session;
        hexpop::LevelSession::Options so;
        so.content = g.content;
        so.profile = g.profile;
        so.seed = g.seed;
        so.level = g.level;
        std::string error;
        if (session.Open(so, error) != hexpop::LevelSession::Result::Ok) {
            r.fault = "the level did not open: " + OneLine(error);
        } else if (!hexpop::LevelEntry::CanStart()) {
            r.fault = "no life left to start the level (profile " + session.profilePath() + ")";
        } else {
            eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
            eng::World world;
            eng::NullPlatform platform;
            eng::App loop(world, platform);
            session.Enter(world);
            hexpop::ScriptRunner runner(
                {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, g.seed);
            std::string why;
            if (!runner.WaitForPlay(why)) {
                const std::string failure = hexpop::LevelSession::LoadFailure();
                r.fault = "play did not start: " + OneLine(failure.empty() ? why : failure);
            } else {
                r = hexpop::AutoPlayer(g.mode, g.seed).Play(runner);
            }
            state = runner.State();
        }
    } catch (const std::exception& e) {
        r.fault = std::string("the game threw: ") + OneLine(e.what());
    }
    const bool ended = r.fault.empty() && (r.won != r.lost);
    if (r.fault.empty() && !ended)
        r.fault = r.won ? "the level is both won and lost" : "the level did not end";
    j["won"] = r.won;
    j["lost"] = r.lost;
    j["shots"] = r.shots;
    j["shots_left"] = state.is_object() ? state["shots_left"] : nlohmann::ordered_json(0);
    j["shots_spare"] = r.shotsLeft;
    j["score"] = state.is_object() ? state["score"] : nlohmann::ordered_json(0);
    j["stars"] = state.is_object() ? state["stars"] : nlohmann::ordered_json(0);
    j["goal"] = state.is_object() ? state["goal"] : nlohmann::ordered_json(nullptr);
    j["game_seconds"] = static_cast<double>(r.frames) / 60.0;
    j["mispredicted"] = r.mispredicted;
    if (r.mispredicted > 0) j["first_misprediction"] = r.firstMisprediction;
    j["fault"] = r.fault.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(r.fault);
    if (withScript || !r.fault.empty() || r.mispredicted > 0) j["script"] = r.script;
    return j;
}

bool ParseRange(const std::string& text, int& a, int& b) {
    const size_t dash = text.find('-');
    try {
        size_t used = 0;
        if (dash == std::string::npos) {
            a = b = std::stoi(text, &used);
            return used == text.size() && a >= 1;
        }
        a = std::stoi(text.substr(0, dash), &used);
        if (used != dash) return false;
        const std::string rest = text.substr(dash + 1);
        b = std::stoi(rest, &used);
        return used == rest.size() && a >= 1 && b >= a;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int RunAutoplay(int argc, char** argv) {
    CLI::App cli{"hexpop autoplay: a simple bot plays levels headless and prints one JSON line per game",
                 "hexpop autoplay"};
    int level = 0, seeds = 1;
    uint64_t firstSeed = 1;
    std::string levels, mode = "win", content, profile, log;
    bool withScript = false;
    auto* levelOpt = cli.add_option("--level", level, "the level to play")->check(CLI::Range(1, 99999));
    auto* levelsOpt =
        cli.add_option("--levels", levels, "levels A-B to play, each in turn")->excludes(levelOpt);
    cli.add_option("--seeds", seeds, "games per level, seeds S..S+K-1 (default 1)")
        ->check(CLI::Range(1, 100000));
    cli.add_option("--seed", firstSeed, "the first seed (default 1)");
    cli.add_option("--mode", mode,
                   "win: play to win; lose: waste every shot; random: any aim, swaps, barrels; "
                   "human: a casual player who misses")
        ->check(CLI::IsMember({"win", "lose", "random", "human"}));
    cli.add_flag("--script", withScript, "print every game's commands as a script of hexpop sim");
    cli.add_option("--content", content, "content root (default: content next to the program)");
    cli.add_option("--profile", profile, "the profile to play with (default: a temporary one per game)");
    cli.add_option("--log", log, "the log file (default: hexpop.log beside the profile)");
    int from = 0, to = 0;
    try {
        cli.parse(argc, argv);
        if (!*levelOpt && !*levelsOpt) throw CLI::RequiredError("--level or --levels");
        if (*levelOpt) {
            from = to = level;
        } else if (!ParseRange(levels, from, to)) {
            throw CLI::ValidationError("--levels", "expects A-B with 1 <= A <= B, got '" + levels + "'");
        }
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hexpop autoplay: %s (try --help)\n", OneLine(e.what()).c_str());
        return 2;
    }
    RunOptions ro;
    ro.content = content;
    Game g;
    g.content = ContentRoot(ro);
    std::string error;
    if (!CheckContentRoot(g.content, error)) {
        std::fprintf(stderr, "hexpop autoplay: %s\n", error.c_str());
        return 2;
    }
    // Standard error carries the games' faults; the game's own chatter goes to the log file.
    RunLog runLog(log, profile, eng::LogLevel::Warning);
    g.profile = profile;
    g.mode = mode == "win"     ? hexpop::AutoPlayer::Mode::Win
             : mode == "lose"  ? hexpop::AutoPlayer::Mode::Lose
             : mode == "human" ? hexpop::AutoPlayer::Mode::Human
                               : hexpop::AutoPlayer::Mode::Random;
    bool faults = false;
    for (int l = from; l <= to; ++l) {
        for (int k = 0; k < seeds; ++k) {
            g.level = l;
            g.seed = firstSeed + static_cast<uint64_t>(k);
            const nlohmann::ordered_json line = PlayGame(g, withScript);
            faults = faults || !line["fault"].is_null();
            std::printf("%s\n", line.dump().c_str());
            std::fflush(stdout);
        }
    }
    return faults ? 1 : 0;
}

}  // namespace app
