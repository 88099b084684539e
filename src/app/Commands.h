#pragma once

// The subcommands of the hexpop program: `hexpop NAME [args...]`. Each receives its own
// arguments (argv[0] is the command name) and returns the process exit code
// (0 success, 1 a failed check, 2 bad usage).
namespace app {

using CommandFn = int (*)(int argc, char** argv);

struct Command {
    const char* name;
    const char* summary;
    CommandFn run;
};

// Playing in a window (or headless with --headless): the default when no command is named.
int RunPlay(int argc, char** argv);
// `profile show` lists the profile database, `profile check` runs its integrity check.
int RunProfile(int argc, char** argv);
// `levels check [--content DIR]`: validates the tables and level documents.
int RunLevels(int argc, char** argv);
// `sounds` plays every sound of the game in turn; `sounds --write DIR` renders them to WAV files.
int RunSounds(int argc, char** argv);

// `sim`: plays a level headless from a script and prints its state as JSON lines.
int RunSim(int argc, char** argv);
// `autoplay`: a simple bot plays levels headless and prints one JSON line per game.
int RunAutoplay(int argc, char** argv);
// `replay FILE`: plays a recorded game back and reports the first frame that differs.
int RunReplay(int argc, char** argv);

}  // namespace app
