#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// The small text helpers the generator's readers share.
class PlanText {
public:
    // The whole file; throws PlanError naming it when it cannot be read.
    static std::string Read(const std::string& path);
    // A whole decimal integer (no sign, blanks or trailing characters but a leading '-').
    static bool ToInt(std::string_view s, int& out);
    // The words of a line, split at blanks and tabs.
    static std::vector<std::string_view> Words(std::string_view s);
};

}  // namespace levelgen
