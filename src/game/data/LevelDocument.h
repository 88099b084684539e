#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BUBBLEDATA.h"
#include "game/data/JsonDocument.h"

namespace hexpop {

// A level document that cannot be used. The message names the file, the JSON path and the key.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading a level document: the JSON text with every "\r\n" pair removed, one object at the
// root, every key mandatory. `source` names the file in messages ("Data/level/Level_5").
// Paths are JSON pointers ("/bubble/3/x"); they are only built for a message.
class LevelDocument {
public:
    using Value = JsonDocument::Value;

    // Parses the text; throws LevelError naming the line and column of the file as written.
    static JsonDocument Parse(std::string_view text, const std::string& source);

    LevelDocument(const JsonDocument& doc, const std::string& source) : doc_(doc), source_(source) {}

    const Value& Root() const { return doc_.Root(); }
    // The member `key` of the object at `path`; throws when `obj` is not an object or lacks it.
    const Value& Member(const Value& obj, std::string_view key, std::string_view path) const;
    // A plain number: a JSON number, reals truncated toward zero, within int32.
    int32_t Number(const Value& obj, std::string_view key, std::string_view path) const;
    // A value read in its text form and parsed as a decimal integer ("3" and 3 both give 3).
    int32_t Decimal(const Value& value, std::string_view path) const;
    // A value taken as text (a string, or a number in its text form).
    std::string Text(const Value& value, std::string_view path) const;
    // Cell `index` of the root array `list`: {"key", "x" (row), "y" (column), "s", "i"}.
    BUBBLEDATA Cell(const Value& cell, std::string_view list, size_t index) const;
    // The same into `out`; on an error `out` is left as it is.
    void ReadCell(const Value& cell, std::string_view list, size_t index, BUBBLEDATA& out) const;
    // Appends every cell of the root array `list` to `out`; on an error the cells before the
    // failing one stay.
    void ReadCells(std::string_view list, std::vector<BUBBLEDATA>& out) const;
    // The array member `key` of the document root.
    const Value& Array(std::string_view key) const;
    const Value& At(const Value& array, size_t k) const { return doc_.At(array, k); }
    size_t Size(const Value& v) const { return doc_.Size(v); }

    [[noreturn]] void Fail(std::string_view path, const std::string& what) const;

    // Level file name for a level number: "Level_" + N, with "_1" for the map variant
    // (102 and above, outside the challenge and boss ranges).
    static std::string FileName(int n);

private:
    // Cell for members that are missing or not the plain kinds (`fields`: key, x, y, s, i).
    [[gnu::noinline]] BUBBLEDATA CheckedCell(const Value& cell, const Value* const* fields,
                                             std::string_view list, size_t index) const;

    const JsonDocument& doc_;
    const std::string& source_;
};

}  // namespace hexpop
