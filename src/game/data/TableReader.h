#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ConfigTable.h"

namespace hexpop {

// The reader of the configuration table file format:
// - lines end at a line feed; a carriage return before it stays in the line's last field;
// - line 0 is a free heading, line 1 the column names, every further line a row keyed by its
//   first field;
// - fields are separated by a comma, or by a vertical bar in "Language" and "LanguageLogin";
// - the last field of every line is ignored (names from fields 0..n-2 of line 1, cells from
//   fields 1..n-2 of a row); a second column of one name keeps the first value, and fields with
//   no name are dropped;
// - a repeated row key aborts a comma table (TableError) but in the bar tables only drops the
//   row and logs the message, four spaces and the line.
class TableReader {
public:
    static bool IsBarTable(std::string_view name) { return name == "Language" || name == "LanguageLogin"; }

    // `source` names the file in messages ("Data/Bubble"). Duplicate rows dropped from a bar
    // table are also appended to `dropped` (one message each) when it is given.
    static ConfigTable Parse(const std::string& name, std::string_view text, const std::string& source,
                             std::vector<std::string>* dropped = nullptr);
};

}  // namespace hexpop
