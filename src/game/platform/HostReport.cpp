/*
 * Converts one line of JSON into a report, and a report back into readable text for logs. Parse
 * filters blank, comment and oversized lines first, then checks the shape of each field and
 * returns at the first problem. An empty result is therefore an error only when the error text is
 * non-empty.
 */
#include "game/platform/HostReport.h"

#include <nlohmann/json.hpp>

namespace hexpop {
namespace {

// 65,536 bytes; a longer line is refused before the JSON parser sees it.
constexpr size_t kMaxLineBytes = 1 << 16;

bool IsBlank(std::string_view s) {
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string HostReport::Describe() const {
    std::string s = op + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        // The replace handler matters: by default dump throws on invalid UTF-8, and this text is
        // needed while reporting errors.
        s += nlohmann::json(args[i]).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    s += ")";
    if (!source.empty()) s += " from " + source;
    return s;
}

std::optional<HostReport> HostReport::Parse(std::string_view line, const std::string& source,
                                            std::string& error) {
    error.clear();
    if (IsBlank(line)) return std::nullopt;
    const size_t first = line.find_first_not_of(" \t");
    if (line[first] == '#') return std::nullopt;
    if (line.size() > kMaxLineBytes) {
        error = "line longer than " + std::to_string(kMaxLineBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions off, bad input comes back as a discarded value, tested next.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
        error = "not a JSON value";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    HostReport r;
    r.source = source;
    const auto op = j.find("op");
    if (op == j.end() || !op->is_string() || op->get_ref<const std::string&>().empty()) {
        error = "\"op\" must be a non-empty string";
        return std::nullopt;
    }
    r.op = op->get<std::string>();
    if (const auto args = j.find("args"); args != j.end()) {
        if (!args->is_array()) {
            error = "\"args\" must be an array";
            return std::nullopt;
        }
        for (const auto& a : *args) {
            if (a.is_string()) {
                r.args.push_back(a.get<std::string>());
            } else if (a.is_boolean()) {
                r.args.push_back(a.get<bool>() ? "true" : "false");
            } else if (a.is_number_integer()) {
                // 12 becomes "12"; 1.5 is not an integer and falls to the error branch.
                r.args.push_back(a.dump());
            } else {
                error = "arguments must be strings, integers or booleans";
                return std::nullopt;
            }
        }
    }
    if (const auto frame = j.find("frame"); frame != j.end()) {
        // Values from 2^63 up to 2^64 - 1 turn negative in int64_t and are refused here too.
        if (!frame->is_number_integer() || frame->get<int64_t>() < 0) {
            error = "\"frame\" must be a whole number of frames, 0 or more";
            return std::nullopt;
        }
        r.frame = frame->get<int64_t>();
    }
    // Without this a misspelt "frame" would be ignored and the report delivered at once.
    for (const auto& [key, value] : j.items()) {
        if (key != "op" && key != "args" && key != "frame") {
            error = "unknown field \"" + key + "\"";
            return std::nullopt;
        }
    }
    return r;
}

}  // namespace hexpop
