/*
 * Turns a comma-separated list of level numbers and ranges into a flat list, using a set to drop
 * repeats while keeping the first place of each. On false the output may already hold the levels
 * of earlier parts.
 */
#include "app/LevelRanges.h"

#include <set>
#include <stdexcept>

namespace app {

namespace {

bool Number(const std::string& text, int& out) {
    // Digits only, so signs and spaces are refused before stoi, which would accept them.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    try {
        out = std::stoi(text);
    } catch (const std::exception&) {
        return false;
    }
    return out >= 1;
}

}  // namespace

bool LevelRanges::Parse(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::set<int> seen;
    size_t at = 0;
    for (;;) {
        const size_t comma = text.find(',', at);
        const std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        // Splits at the first dash; "1-3-5" fails because "3-5" is no number.
        const size_t dash = part.find('-');
        int a = 0, b = 0;
        if (dash == std::string::npos) {
            if (!Number(part, a)) return false;
            b = a;
        } else if (!Number(part.substr(0, dash), a) || !Number(part.substr(dash + 1), b) || b < a) {
            return false;
        }
        // Counted before repeats are dropped: "1-100000" passes with 0 + 99999, "1-100001" does
        // not.
        if (static_cast<long long>(out.size()) + (b - a) >= kMaxLevels) return false;
        for (int l = a; l <= b; ++l)
            if (seen.insert(l).second) out.push_back(l);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return !out.empty();
}

}  // namespace app
