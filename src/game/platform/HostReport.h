#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop {

// One report of the host application: a named operation of the game with text arguments.
// In a host script it is one JSON line: {"op": "onPaySuccessChina", "args": ["key", "tx-1"]},
// optionally with "frame": N (deliver on frame N of the run or later; default at once).
// Arguments may be written as JSON strings, numbers or booleans; the game receives their text.
struct HostReport {
    std::string op;
    std::vector<std::string> args = {};
    int64_t frame = 0;
    // Where the report came from, for messages ("reports.jsonl:3", "auto").
    std::string source = {};

    // "op(arg, ...) from source": how log lines name a report.
    std::string Describe() const;

    // Parses one line. Blank lines and lines starting with "#" give nullopt with an empty
    // error; a line that is not a report gives nullopt and says why in `error`.
    static std::optional<HostReport> Parse(std::string_view line, const std::string& source,
                                           std::string& error);
};

}  // namespace hexpop
