/*
 * Plays one level without a window from a script and prints the resulting state as JSON.
 * Everything that can be refused (options, script file, content, level, lives, script syntax) is
 * checked before the world is built, so a bad script plays no frame. The runner then drives the
 * loop through two callbacks, one running a frame and one injecting input. State goes to standard
 * output, notes and faults to standard error. Bad input exits with 2, a failed setup with 1 and a
 * played script with 0.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "app/RunGame.h"
#include "engine/core/App.h"
#include "engine/core/Audio.h"
#include "engine/core/World.h"
#include "engine/null/NullAudioDevice.h"
#include "engine/null/NullPlatform.h"
#include "game/play/LevelEntry.h"
#include "game/play/LevelSession.h"
#include "game/play/PlayScript.h"
#include "game/play/ScriptRunner.h"
#include "game/profile/TestScript.h"

namespace app {
namespace {

bool ReadScript(const std::string& path, std::string& text, std::string& error) {
    // No --script counts as an empty script: `text` stays empty, no command runs and just the
    // final state is printed.
    if (path.empty()) return true;
    if (path == "-") {
        // Reads up to the end of the input before anything is played, so commands cannot be fed in
        // answer to printed states.
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream s;
    // An empty file inserts nothing and sets the stream's failbit, which does not matter here: the
    // text is empty and the read still succeeds.
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace

int RunSim(int argc, char** argv) {
    CLI::App cli{"hexpop sim: plays a level headless from a script and prints its state as JSON",
                 "hexpop sim"};
    int level = 0, as = 2, rotation = 0;
    std::string levelFile, script, content, profile, log;
    uint64_t seed = 1;
    bool everyShot = false;
    auto* levelOpt =
        cli.add_option("--level", level, "the shipped level to play")->check(CLI::Range(1, 99999));
    auto* fileOpt = cli.add_option("--level-file", levelFile, "a level document to play")->excludes(levelOpt);
    cli.add_option("--as", as, "the level number the document plays as (default 2)")
        ->needs(fileOpt)
        ->check(CLI::Range(1, 99999));
    cli.add_option("--seed", seed, "seed of the game's random streams (default 1)");
    auto* rotationOpt =
        cli.add_option("--rotation", rotation, "force the colour rotation (0 keeps every key)")
            ->check(CLI::Range(0, 4));
    cli.add_option("--script", script, "the commands to play, a file or - for standard input");
    cli.add_flag("--every-shot", everyShot, "print the state after every shot too");
    cli.add_option("--content", content, "content root (default: content next to the program)");
    cli.add_option("--profile", profile, "the profile to play with (default: a temporary one)");
    cli.add_option("--log", log, "the log file (default: hexpop.log beside the profile)");
    std::string edition;
    cli.add_option("--edition", edition, kEditionHelp)->check(CLI::IsMember(EditionNames()));
    try {
        cli.parse(argc, argv);
        // The two options exclude each other but neither is required by itself, so giving none is
        // raised by hand, inside the try, to leave by the same path as other parse errors.
        if (!*levelOpt && !*fileOpt) throw CLI::RequiredError("--level or --level-file");
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so its handler has to come first; otherwise --help
        // would be reported as an error with code 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hexpop sim: %s (try --help)\n", OneLine(e.what()).c_str());
        return 2;
    }

    std::string text, error;
    if (!ReadScript(script, text, error)) {
        std::fprintf(stderr, "hexpop sim: %s\n", error.c_str());
        return 2;
    }
    if (!edition.empty()) ApplyEdition(edition);
    // Filled with the content path alone, so that the root is found by the same rules as for the
    // game itself.
    RunOptions ro;
    ro.content = content;
    const std::string root = ContentRoot(ro);
    if (!CheckContentRoot(root, error)) {
        std::fprintf(stderr, "hexpop sim: %s\n", error.c_str());
        return 2;
    }
    // Standard error carries the run's faults; the game's own chatter goes to the log file.
    RunLog runLog(log, profile, eng::LogLevel::Warning);
    SessionScope scope;
    hexpop::LevelSession session;
    hexpop::LevelSession::Options so;
    so.content = root;
    so.profile = profile;
    so.seed = seed;
    // An option pointer tests true when the option was given: --level 12 plays as 12, --level-file
    // with --as 7 as 7, and --level-file alone as 2.
    so.level = *fileOpt ? as : level;
    so.levelFile = levelFile;
    // -1 stands for no option at all, which keeps it apart from an explicit --rotation 0.
    so.rotation = *rotationOpt ? rotation : -1;
    switch (session.Open(so, error)) {
        case hexpop::LevelSession::Result::SetupFailed:
            std::fprintf(stderr, "hexpop sim: %s\n", OneLine(error).c_str());
            return 1;
        case hexpop::LevelSession::Result::LevelFailed:
            std::fprintf(stderr, "hexpop sim: level %d: %s\n", so.level, OneLine(error).c_str());
            return 2;
        case hexpop::LevelSession::Result::Ok:
            break;
    }
    if (!hexpop::LevelEntry::CanStart()) {
        std::fprintf(stderr, "hexpop sim: level %d: no life left to start it (profile %s)\n", so.level,
                     session.profilePath().c_str());
        return 2;
    }
    std::vector<hexpop::PlayScript::Command> commands;
    try {
        // The second argument names the source of the text; "-" would say little in a message, so
        // words replace it.
        commands = hexpop::PlayScript::Parse(text, script == "-" ? std::string("the script") : script);
    } catch (const hexpop::ScriptError& e) {
        std::fprintf(stderr, "hexpop sim: %s\n", e.what());
        return 2;
    }

    eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
    eng::World world;
    eng::NullPlatform platform;
    eng::App loop(world, platform);
    session.Enter(world);
    // The callbacks hold the loop by reference. The runner is declared after the loop and so is
    // destroyed before it; keep that order.
    hexpop::ScriptRunner runner(
        {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, seed);
    std::string why;
    if (!runner.WaitForPlay(why)) {
        // The session's own load failure says more than the runner's reason, so it is preferred
        // when there is one.
        const std::string failure = hexpop::LevelSession::LoadFailure();
        std::fprintf(stderr, "hexpop sim: level %d: %s\n", so.level,
                     OneLine(failure.empty() ? why : failure).c_str());
        return 2;
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        const hexpop::PlayScript::Command& c = commands[i];
        // Tested before each command, not after. If the third of five commands ends the level, the
        // message names the fourth one's line and the run still exits with 0.
        if (runner.LevelOver()) {
            std::fprintf(
                stderr,
                "hexpop sim: the level is over before line %d; the rest of the script is not played\n",
                c.line);
            break;
        }
        std::string note;
        runner.Run(c, note);
        if (!note.empty()) std::fprintf(stderr, "hexpop sim: line %d: %s\n", c.line, note.c_str());
        // A shot that left a note prints no state, so these lines do not match the script's shots
        // one to one when a note appears.
        if (everyShot && c.type == hexpop::PlayScript::Command::Type::Shoot && note.empty())
            std::printf("%s\n", runner.State().dump().c_str());
        if (runner.quit()) break;
    }
    runner.Finish();
    // Printed whether the script ran out, the level ended or the game quit, so the last line of
    // output is the final state.
    std::printf("%s\n", runner.State().dump().c_str());
    return 0;
}

}  // namespace app
