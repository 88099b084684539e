/*
 * Opens an existing profile database and has ProfileReport either list it or check it, writing to
 * standard output. Both subcommands bind --profile to the same string, so the path is found the
 * same way whichever is named. Exit code 1 covers a failed check and a PrefsError, for instance
 * from opening the file; 2 covers bad usage.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/Commands.h"
#include "engine/core/Prefs.h"
#include "game/profile/ProfileReport.h"

namespace app {

int RunProfile(int argc, char** argv) {
    CLI::App cli{"inspect the player's profile database", "hexpop profile"};
    std::string file = eng::Prefs::DefaultProfilePath();
    CLI::App* show = cli.add_subcommand("show", "print every stored key with its type and value, sorted");
    CLI::App* check = cli.add_subcommand("check", "run the database's integrity check");
    for (CLI::App* sub : {show, check})
        sub->add_option("--profile", file, "the profile database")->capture_default_str();
    cli.require_subcommand(1);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "hexpop profile: %s (try --help)\n", e.what());
        return 2;
    }
    try {
        const eng::Prefs prefs(file, eng::Prefs::ExistingOnly{});
        if (show->parsed()) {
            hexpop::ProfileReport::Show(prefs, std::cout);
            return 0;
        }
        // Exactly one subcommand is required, so when show was not parsed it was check.
        return hexpop::ProfileReport::Check(prefs, std::cout) ? 0 : 1;
    } catch (const eng::PrefsError& e) {
        std::fprintf(stderr, "hexpop profile: %s\n", e.what());
        return 1;
    }
}

}  // namespace app
