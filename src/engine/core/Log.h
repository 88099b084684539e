#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Warning, Error };

// The engine log: every line goes to stderr (unless muted) and to the log file when one is open.
// Lines are written exactly as given; the level is kept for filtering and tests.
class Log {
public:
    static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);

    // A log file that has grown past this size is moved aside to PATH.1 (replacing an older one)
    // when it is opened again, so a shared default log stays bounded at about twice this.
    static constexpr long kMaxFileBytes = 4L << 20;

    // Opens (appends to) the log file. Returns false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    // Lines below this level are not echoed to stderr (they still reach the file and captures).
    static void SetStderrLevel(LogLevel level);
    static void MuteStderr(bool mute);

    struct Line {
        LogLevel level;
        std::string text;
    };

    // Collects every line written while it exists (nested captures all receive the lines).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<Line>& lines() const { return lines_; }
        bool Contains(std::string_view fragment) const;
        int Count(std::string_view fragment) const;
        int Errors() const;
        void Clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<Line> lines_;
    };
};

}  // namespace eng
