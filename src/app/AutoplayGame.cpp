/*
 * Plays one bot game on a fresh runtime and describes it as a JSON object. PlayGame opens a level
 * session, runs the engine loop on a null platform and null audio, waits until play begins and
 * lets AutoPlayer shoot through a ScriptRunner. A failure on the way, a thrown std::exception
 * included, becomes text in r.fault, so that the caller still gets a game line. The runtime
 * belongs to the whole process, so games in one process must run one after another.
 */
#include "app/AutoplayGame.h"

#include <exception>
#include <memory>

#include "app/CommandSupport.h"
#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/null/NullPlatform.h"
#include "game/GameRuntime.h"
#include "game/play/LevelEntry.h"
#include "game/play/LevelSession.h"
#include "game/play/ScriptRunner.h"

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

}  // namespace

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

nlohmann::ordered_json PlayGame(const AutoplayGame& g, bool withScript) {
    nlohmann::ordered_json j;
    j["level"] = g.level;
    j["seed"] = g.seed;
    j["mode"] = ModeName(g.mode);
    // r and state live outside the try block, so that they can still be read after the game's
    // objects are destroyed.
    hexpop::AutoPlayer::Result r;
    nlohmann::ordered_json state;
    try {
        // Declared first and so destroyed last: the session, the world and the loop are gone
        // before the runtime is reset again. The edition has to follow this line, since it is
        // applied to the runtime just reset.
        GameScope scope;
        if (!g.edition.empty()) ApplyEdition(g.edition);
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
                // The cause of a failed load, when there is one, takes the place of the runner's
                // own reason.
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
    // Exactly one of won and lost must be set; both or neither becomes a fault below, unless an
    // earlier fault is already noted.
    const bool ended = r.fault.empty() && (r.won != r.lost);
    if (r.fault.empty() && !ended)
        r.fault = r.won ? "the level is both won and lost" : "the level did not end";
    j["won"] = r.won;
    j["lost"] = r.lost;
    j["shots"] = r.shots;
    // state is still null when the runner was not reached, so the fields read from it fall back to
    // 0, or to null for the goal, and the line keeps its keys.
    j["shots_left"] = state.is_object() ? state["shots_left"] : nlohmann::ordered_json(0);
    j["shots_spare"] = r.shotsLeft;
    j["score"] = state.is_object() ? state["score"] : nlohmann::ordered_json(0);
    j["stars"] = state.is_object() ? state["stars"] : nlohmann::ordered_json(0);
    j["goal"] = state.is_object() ? state["goal"] : nlohmann::ordered_json(nullptr);
    // A frame counts as 1/60 s of game time: 5400 frames give 90 seconds, however fast they were
    // run.
    j["game_seconds"] = static_cast<double>(r.frames) / 60.0;
    j["mispredicted"] = r.mispredicted;
    if (r.mispredicted > 0) j["first_misprediction"] = r.firstMisprediction;
    j["fault"] = r.fault.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(r.fault);
    if (withScript || !r.fault.empty() || r.mispredicted > 0) j["script"] = r.script;
    return j;
}

bool ParseMode(const std::string& name, hexpop::AutoPlayer::Mode& out) {
    // Names are compared exactly with those of ModeName, so a new mode needs a place both in this
    // list and in that switch. out is left alone when nothing matches.
    for (const auto m : {hexpop::AutoPlayer::Mode::Win, hexpop::AutoPlayer::Mode::Lose,
                         hexpop::AutoPlayer::Mode::Random, hexpop::AutoPlayer::Mode::Human}) {
        if (name == ModeName(m)) {
            out = m;
            return true;
        }
    }
    return false;
}

}  // namespace app
