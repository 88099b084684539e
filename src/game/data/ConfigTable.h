#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hexpop {

// A table that cannot be read, or a look-up of a row, column or number that the table does not
// hold. The message names the table (or file), the line or row key, and the column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// One configuration table: row key -> (column name -> cell text). Cells stay text; readers
// convert them. Rows remember their file order for tools that walk a table.
class ConfigTable {
public:
    using Row = std::unordered_map<std::string, std::string, StringHash, std::equal_to<>>;

    ConfigTable() = default;
    explicit ConfigTable(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    // Row keys in the order the file listed them.
    const std::vector<std::string>& Keys() const { return order_; }

    bool Has(std::string_view key) const { return rows_.find(key) != rows_.end(); }
    const Row* FindRow(std::string_view key) const;
    const std::string* FindCell(std::string_view key, std::string_view column) const;
    // Throw TableError naming the table, row and column when absent.
    const Row& GetRow(std::string_view key) const;
    const std::string& Cell(std::string_view key, std::string_view column) const;
    // The cell parsed as a decimal integer (see ParseDecimalInt); throws TableError otherwise.
    int32_t Int(std::string_view key, std::string_view column) const;

    // Adds a row; false (and nothing changes) when the key is already present.
    bool AddRow(std::string key, Row row);

    // Changes with every change of the rows; a copy has its original's. Equal serials mean equal
    // contents, so readers can keep what they derived from a table until it changes.
    uint64_t Serial() const { return serial_; }

    // Readable dump: one line per row, "key: column=value; ..." in file order.
    std::string ToText() const;

private:
    std::string name_;
    std::unordered_map<std::string, Row, StringHash, std::equal_to<>> rows_;
    std::vector<std::string> order_;
    uint64_t serial_ = 0;
};

// Parses a decimal integer the way the content is written: optional surrounding spaces or tabs,
// an optional sign, digits, within int32. False for anything else.
bool ParseDecimalInt(std::string_view text, int32_t& out);

}  // namespace hexpop
