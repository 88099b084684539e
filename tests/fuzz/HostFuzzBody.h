/*
 * Aborts the process when a parser breaks a promise, so a bad input shows up as a crash.
 * HostReports gives the whole input to ArgumentParsers, then cuts it into lines, and the arguments
 * of each line that parses go through ArgumentParsers again.
 */
#pragma once
// The body shared by the host-report fuzzer (tests/fuzz/host_reports.cpp) and the test that
// replays the inputs it found (tests/fuzz/host_cases): every line through the report parser,
// every argument and the raw text through the argument parsers, with their promises checked.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/platform/HostReport.h"
#include "game/platform/HostText.h"

namespace hexpop::fuzz {

inline void Require(bool ok) {
    if (!ok) std::abort();
}

inline void ArgumentParsers(std::string_view text) {
    std::string error;
    // The seeded entry shows that a failed parse leaves the caller's list as it was.
    std::vector<std::pair<std::string, std::string>> prices{{"keep", "me"}};
    if (HostText::ParsePriceList(text, prices, error)) {
        for (const auto& [id, price] : prices) {
            Require(id.find('|') == std::string::npos && id.find('#') == std::string::npos);
            Require(price.find('|') == std::string::npos && price.find('#') == std::string::npos);
        }
    } else {
        Require(!error.empty() && prices.size() == 1 && prices[0].first == "keep");
    }
    std::vector<std::pair<int32_t, int32_t>> levels{{-7, -7}};
    if (HostText::ParseLevelValues(text, levels, error)) {
        // Bounds the pairs by the input length: 8 characters may give at most 8 / 3 + 1 = 3.
        Require(levels.size() <= text.size() / 3 + 1);
    } else {
        Require(!error.empty() && levels.size() == 1 && levels[0].first == -7);
    }
    // Stays -1 unless a time was really read.
    int64_t seconds = -1;
    switch (HostText::ParseServerTime(text, seconds, error)) {
        case HostText::ServerTime::None:
            Require(text.size() < 10 && seconds == -1);
            break;
        case HostText::ServerTime::Time:
            Require(seconds >= 0 && seconds <= 9999999999LL);
            break;
        case HostText::ServerTime::Bad:
            Require(seconds == -1 && !error.empty());
            break;
    }
    int32_t v = 0;
    // No result is checked here; the call only has to return.
    HostText::ParseInt(text, v);
}

inline void HostReports(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ArgumentParsers(text);
    size_t start = 0;
    // The <= keeps an empty last line: "a\n" gives "a", then "" at start 2, and start 3 ends the
    // loop.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) nl = text.size();
        // Fresh for each line, since a successful parse must leave it empty.
        std::string error;
        if (auto r = HostReport::Parse(text.substr(start, nl - start), "fuzz", error)) {
            Require(!r->op.empty() && r->frame >= 0 && error.empty());
            for (const std::string& a : r->args) ArgumentParsers(a);
            Require(!r->Describe().empty());
        }
        start = nl + 1;
    }
}

}  // namespace hexpop::fuzz
