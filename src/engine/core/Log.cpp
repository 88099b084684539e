/*
 * Sends each log line to stderr, an optional file and the live captures, all reached through one
 * shared LogState. The mute flag and the level threshold affect stderr alone. Captures register
 * themselves by pointer on construction and leave the list on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {
struct LogState {
    FILE* file = nullptr;
    LogLevel stderrLevel = LogLevel::Debug;
    bool muted = false;
    std::vector<Log::Capture*> captures;
};
// Built on first use, so logging also works from static initialisers in other source files.
LogState& State() {
    static LogState s;
    return s;
}
const char* Tag(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    LogState& s = State();
    if (!s.muted && level >= s.stderrLevel) {
        // The precision bounds the read, since a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", Tag(level), static_cast<int>(msg.size()), msg.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Tag(level), static_cast<int>(msg.size()), msg.data());
        // Flushed per line, so lines already written survive a crash of the process.
        std::fflush(s.file);
    }
    for (Capture* c : s.captures) c->lines_.push_back({level, std::string(msg)});
}

bool Log::OpenFile(const std::string& path) {
    CloseFile();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file sets ec and skips the move. A file of exactly 4194304 bytes is still appended
    // to; one byte more moves it aside.
    if (!ec && size > static_cast<std::uintmax_t>(kMaxFileBytes))
        std::filesystem::rename(path, path + ".1", ec);  // on failure keep appending to the old file
    State().file = std::fopen(path.c_str(), "a");
    return State().file != nullptr;
}

void Log::CloseFile() {
    if (State().file) std::fclose(State().file);
    State().file = nullptr;
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
void Log::MuteStderr(bool mute) { State().muted = mute; }

Log::Capture::Capture() { State().captures.push_back(this); }
Log::Capture::~Capture() {
    auto& v = State().captures;
    // Without this, Write would follow a dangling pointer.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
bool Log::Capture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }
// Counts matching lines, not occurrences: a line holding the fragment twice adds 1. An empty
// fragment matches every line.
int Log::Capture::Count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}
int Log::Capture::Errors() const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [](const Line& l) { return l.level == LogLevel::Error; }));
}

}  // namespace eng
