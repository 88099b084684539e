#pragma once
#include <string>

// Pieces the subcommands share.
namespace app {

// A message on one line: line breaks become spaces, trailing spaces go.
std::string OneLine(std::string s);

// Releases one run's process-wide pieces: the audio device and the open profile.
void ReleaseSession();

// Calls ReleaseSession however the run ends.
struct SessionScope {
    SessionScope() = default;
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;
    ~SessionScope() { ReleaseSession(); }
};

}  // namespace app
