#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Pieces the subcommands share.
namespace app {

// A message on one line: line breaks become spaces, trailing spaces go.
std::string OneLine(std::string s);

// The --edition option: its names and help, and setting the edition's flags from a checked name.
inline constexpr const char* kEditionHelp =
    "development: the edition's rules, domestic, global or ios-en (default: the flags' start values)";
std::vector<std::string> EditionNames();
void ApplyEdition(const std::string& name);

// Releases one run's process-wide pieces: the audio device and the open profile.
void ReleaseSession();

// Calls ReleaseSession however the run ends.
struct SessionScope {
    SessionScope() = default;
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;
    ~SessionScope() { ReleaseSession(); }
};

// A folder the game can run on: it exists, is a folder, holds something and has the tables'
// Data/ folder. Otherwise false, with a one-line `error` that names the folder.
bool CheckContentRoot(const std::string& root, std::string& error);

// The run's log while it lives: every line goes to `file`, by default hexpop.log beside the
// profile (in the temporary directory for a run on temporary profiles); lines from
// `stderrLevel` up are echoed on stderr too. A log that cannot be written is one warning.
class RunLog {
public:
    RunLog(const std::string& file, const std::string& profile, eng::LogLevel stderrLevel);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
};

}  // namespace app
