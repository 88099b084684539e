#pragma once
// The headless game in-process: a level session, the program's frame loop on the null
// back-ends and a script runner, as `hexpop sim` puts them together.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/null/NullPlatform.h"
#include "game/GameRuntime.h"
#include "game/play/LevelSession.h"
#include "game/play/PlayScript.h"
#include "game/play/PlayState.h"
#include "game/play/ScriptRunner.h"

namespace hexpop::test {

inline std::string Fixture(const std::string& name) {
    const char* dir = std::getenv("HEXPOP_FIXTURES");
    return std::string(dir ? dir : "tests/fixtures") + "/" + name;
}

// One run of a script: the report after every command and the board checksums.
struct SimRun {
    std::vector<nlohmann::ordered_json> states;
    std::vector<uint64_t> checksums;
    std::vector<std::string> notes;
    nlohmann::ordered_json final;
};

inline SimRun RunScript(hexpop::LevelSession::Options o, const std::string& script) {
    GameRuntime::Reset();
    SimRun run;
    {
        LevelSession session;
        std::string error;
        if (session.Open(o, error) != LevelSession::Result::Ok) {
            ADD_FAILURE() << error;
            return run;
        }
        const auto commands = PlayScript::Parse(script, "script");
        eng::World world;
        eng::NullPlatform platform;
        eng::App loop(world, platform);
        session.Enter(world);
        ScriptRunner runner(
            {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, o.seed);
        std::string why;
        if (!runner.WaitForPlay(why)) {
            ADD_FAILURE() << why;
            return run;
        }
        for (const auto& c : commands) {
            if (runner.LevelOver()) break;
            std::string note;
            runner.Run(c, note);
            if (!note.empty()) run.notes.push_back(note);
            run.states.push_back(runner.State());
            run.checksums.push_back(PlayState::Checksum());
        }
        runner.Finish();
        run.final = runner.State();
    }
    GameRuntime::Reset();
    return run;
}

}  // namespace hexpop::test
