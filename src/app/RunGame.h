#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Platform;
}

namespace app {

// How a run of the game is set up; filled from the command line.
struct RunOptions {
    bool headless = false;
    int64_t frames = -1;     // < 0: until the game quits
    std::string screenshot;  // a PNG written after the last frame
    std::optional<uint64_t> seed;
    std::string content;  // empty: the content root next to the program
    std::string profile;  // empty: eng::Prefs::DefaultProfilePath()
    std::string log;      // empty: hexpop.log beside the profile
    int windowWidth = 450, windowHeight = 800;
    std::string renderer = "auto";  // auto, software or opengl
    std::string host = "dialog";    // the desktop host: dialog or auto
    std::string hostScript;         // host reports as JSON lines (a file or a pipe)
    int level = 0;                  // > 0: start in the game scene on this level
    // Development: the wall clock starts at this moment (seconds since 1970 UTC) and runs on.
    std::optional<int64_t> clockStart;
};

// The back-end a run stands on: a window; an off-screen picture when headless with a
// screenshot (or when a screenshot is wanted and no display opens); otherwise none at all.
// Null with `error` set when the window cannot open.
std::unique_ptr<eng::Platform> MakePlatform(const RunOptions& o, std::string& error);
// The content root: --content, else `content` next to the program, else the engine's default.
std::string ContentRoot(const RunOptions& o);

// Runs the game as the options say; returns the process exit code (0; 1 when the run could not
// start or its screenshot could not be written; 2 when the content folder is missing or empty).
int RunGame(const RunOptions& o);

}  // namespace app
