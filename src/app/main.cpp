/*
 * Hands the command line to one of the game's subcommands and returns its exit code. A first
 * argument that starts with a dash, or none at all, goes to the play command with the arguments
 * untouched.
 */
#include <cstdio>
#include <cstring>

#include "app/Commands.h"

namespace {

// Subcommands; each lives in its own file under src/app.
const app::Command kCommands[] = {
    {"play", "play the game (the default)", &app::RunPlay},
    {"profile", "show or check the player's profile database", &app::RunProfile},
    {"levels", "check the level documents and tables (levels check)", &app::RunLevels},
    {"sounds", "play every sound of the game, or write them to WAV files", &app::RunSounds},
    {"sim", "play a level headless from a script and print its state as JSON", &app::RunSim},
    {"autoplay", "a bot plays levels headless and prints one JSON line per game", &app::RunAutoplay},
    {"replay", "play a recorded game back and report the first frame that differs", &app::RunReplay},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && argv[1][0] != '-') {
        for (const app::Command& c : kCommands) {
            // The arguments shift by one, so the subcommand sees its own name as argv[0].
            if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
        }
        std::fprintf(stderr, "hexpop: unknown command '%s' (try --help)\n", argv[1]);
        // A mistyped command ends with code 2 instead of starting the game.
        return 2;
    }
    return app::RunPlay(argc, argv);
}
