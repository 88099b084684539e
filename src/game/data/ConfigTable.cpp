/*
 * Look-ups come in two strengths: the Find forms answer an absent row or column with nullptr, and
 * the forms that return references throw a TableError that says what is absent. Integer reads go
 * through the throwing look-up and then the strict decimal parser. AddRow keeps the row map, the
 * order list and the serial in step.
 */
#include "game/data/ConfigTable.h"

#include <limits>

namespace hexpop {

const ConfigTable::Row* ConfigTable::FindRow(std::string_view key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

const std::string* ConfigTable::FindCell(std::string_view key, std::string_view column) const {
    const Row* row = FindRow(key);
    if (!row) return nullptr;
    auto it = row->find(column);
    return it == row->end() ? nullptr : &it->second;
}

const ConfigTable::Row& ConfigTable::GetRow(std::string_view key) const {
    const Row* row = FindRow(key);
    if (!row) throw TableError("table " + name_ + ": no row \"" + std::string(key) + "\"");
    return *row;
}

const std::string& ConfigTable::Cell(std::string_view key, std::string_view column) const {
    const Row& row = GetRow(key);
    auto it = row.find(column);
    if (it == row.end()) {
        throw TableError("table " + name_ + ", row \"" + std::string(key) + "\": no column \"" +
                         std::string(column) + "\"");
    }
    return it->second;
}

int32_t ConfigTable::Int(std::string_view key, std::string_view column) const {
    const std::string& text = Cell(key, column);
    int32_t v = 0;
    if (!ParseDecimalInt(text, v)) {
        throw TableError("table " + name_ + ", row \"" + std::string(key) + "\", column \"" +
                         std::string(column) + "\": not a decimal integer: \"" + text + "\"");
    }
    return v;
}

bool ConfigTable::AddRow(std::string key, Row row) {
    // One counter serves every table, so two tables that were filled separately end with different
    // serials; a table that never got a row keeps 0.
    static uint64_t changes = 0;
    // The key goes in as a copy, which leaves it free to be moved into the order list; a duplicate
    // touches neither the list nor the serial.
    auto [it, inserted] = rows_.try_emplace(key, std::move(row));
    if (inserted) {
        order_.push_back(std::move(key));
        serial_ = ++changes;
    }
    return inserted;
}

std::string ConfigTable::ToText() const {
    std::string out;
    for (const std::string& key : order_) {
        out += key;
        out += ':';
        for (const auto& [col, val] : rows_.find(key)->second) {
            out += ' ';
            out += col;
            out += '=';
            out += val;
            out += ';';
        }
        out += '\n';
    }
    return out;
}

bool ParseDecimalInt(std::string_view s, int32_t& out) {
    auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Blank text and a lone sign end here, with `out` untouched as on every failure.
    if (s.empty()) return false;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // One above the int32 maximum is let through because the sign is applied later:
        // "-2147483648" passes both checks, while "2147483648" passes here and fails the range
        // check below.
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace hexpop
