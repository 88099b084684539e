/*
 * Loads a text file whole and cuts lines into words and numbers, copying nothing in Words: its
 * views point into the caller's text, which must outlive them.
 */
#include "PlanText.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "LevelPlan.h"

namespace levelgen {

std::string PlanText::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PlanError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool PlanText::ToInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // Parsing must use up the whole word: "12x" stops at the x and fails, though out already holds
    // 12.
    return ec == std::errc() && p == end;
}

std::vector<std::string_view> PlanText::Words(std::string_view s) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

}  // namespace levelgen
