/*
 * Turns the text of a configuration table into a ConfigTable in one pass. Parse skips the heading,
 * takes the column names from the second line and then adds one row per line, with Split cutting
 * each line into views of the original text. Those views are copied into strings before they enter
 * the table. What a repeated key does depends on the separator, which follows from the table name.
 */
#include "game/data/TableReader.h"

#include "engine/core/Log.h"

namespace hexpop {
namespace {

// Splits `line` at `sep` into `out` (reused between lines).
void Split(std::string_view line, char sep, std::vector<std::string_view>& out) {
    // A line with n separators gives n + 1 fields, so "a,b," yields "a", "b" and an empty one. An
    // empty line still yields one empty field, which is why fields[0] exists for every row.
    out.clear();
    size_t start = 0;
    for (;;) {
        const size_t at = line.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(line.substr(start));
            return;
        }
        out.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

std::string Printable(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

ConfigTable TableReader::Parse(const std::string& name, std::string_view text, const std::string& source,
                               std::vector<std::string>* dropped) {
    const char sep = IsBarTable(name) ? '|' : ',';
    ConfigTable table(name);

    const size_t headingEnd = text.find('\n');
    if (headingEnd == std::string_view::npos) {
        throw TableError(source + " line 2: missing (a table needs a heading line and a column line)");
    }
    std::string_view rest = text.substr(headingEnd + 1);

    std::vector<std::string_view> fields;
    // The last line is delivered too, although the result is false: false means that nothing
    // follows it.
    auto nextLine = [&rest](std::string_view& line) {
        const size_t at = rest.find('\n');
        if (at == std::string_view::npos) {
            line = rest;
            rest = {};
            return false;  // last line
        }
        line = rest.substr(0, at);
        rest = rest.substr(at + 1);
        return true;
    };

    std::string_view line;
    bool more = nextLine(line);
    Split(line, sep, fields);
    // Slots 0..n-2 hold names; the last slot has none.
    std::vector<std::string> columns;
    columns.reserve(fields.size());
    for (size_t j = 0; j + 1 < fields.size(); ++j) columns.emplace_back(fields[j]);

    int lineNo = 2;  // 1-based number of the column line
    // The flag is renewed before the row is handled, so the final line is still processed. A text
    // ending in a line feed therefore adds a last row with an empty key.
    while (more) {
        more = nextLine(line);
        ++lineNo;
        Split(line, sep, fields);
        ConfigTable::Row row;
        if (fields.size() >= 3) {
            // With columns "ID,Name,Gold," the row "7,Red,50," gets key 7, Name Red and Gold 50.
            // Cells beyond the named columns are dropped.
            for (size_t j = 1; j + 1 < fields.size(); ++j) {
                if (j >= columns.size()) break;
                row.try_emplace(columns[j], fields[j]);
            }
        }
        std::string key(fields[0]);
        if (!table.Has(key)) {
            table.AddRow(std::move(key), std::move(row));
            continue;
        }
        // The key is still intact here, since it is moved only on the path that adds the row.
        std::string message =
            source + " line " + std::to_string(lineNo) + ": duplicate row key \"" + Printable(key) + "\"";
        if (sep == ',') throw TableError(message);
        eng::Log::Error(message + "    " + std::string(line));
        if (dropped) dropped->push_back(std::move(message));
    }
    return table;
}

}  // namespace hexpop
