/*
 * Parses the JSON text of a level and reads typed values out of it, throwing LevelError with the
 * source name and the place when the content does not fit. Parse comes first; a LevelDocument is
 * then built over its result and keeps only references to that document and to the source string,
 * so both must outlive it. Cells take the cheapest route that fits: members in the expected order,
 * then members in any order, then a checked route that converts values or raises the precise
 * error. Path strings are put together only on that last route or on failure, which keeps normal
 * reading cheap.
 */
#include "game/data/LevelDocument.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "game/data/ConfigTable.h"

namespace hexpop {
namespace {

using Type = JsonDocument::Type;

// Cuts at 40 bytes so that a long value cannot swamp a message: 41 bytes come out as the first 40
// followed by three dots.
std::string Quoted(std::string_view s) {
    constexpr size_t kMax = 40;
    return "\"" + std::string(s.size() > kMax ? s.substr(0, kMax) : s) + (s.size() > kMax ? "...\"" : "\"");
}

// The slot of a cell member in LevelDocument::Cell by the letter of a one-letter key: x, y, s
// and i; any other member goes to the last slot.
constexpr size_t kCellOther = 5;
// Slot 0 belongs to "key", which has three letters and is matched separately in ReadCell. The last
// slot is a sink, so unknown members can be stored without a branch and are never read.
constexpr std::array<uint8_t, 256> kCellField = [] {
    std::array<uint8_t, 256> t{};
    t.fill(kCellOther);
    t['x'] = 1;
    t['y'] = 2;
    t['s'] = 3;
    t['i'] = 4;
    return t;
}();

// A number written as an integer that fits: exact in the parsed value.
[[gnu::always_inline]] inline bool PlainInt(const JsonDocument::Value* v, int32_t& out) {
    // The comparisons are negated so that a NaN fails them too. A null pointer, meaning a missing
    // member, also gives false, which lets callers pass slots unchecked.
    if (!v || v->type != Type::Number || !v->integer || !(v->number >= std::numeric_limits<int32_t>::min()) ||
        !(v->number <= std::numeric_limits<int32_t>::max())) {
        return false;
    }
    out = static_cast<int32_t>(v->number);
    return true;
}

// Clearing first matters because the caller may hand in a cell that already holds a key.
void Put(BUBBLEDATA& out, std::string_view key, int32_t row, int32_t col, int32_t s, int32_t i) {
    out.key.clear();
    if (key.size() <= 15) {
        for (char c : key) out.key.push_back(c);  // inline, unlike assign or append
    } else {
        out.key.append(key.data(), key.size());
    }
    out.row = row;
    out.col = col;
    out.s = s;
    out.i = i;
}

std::string Join(std::string_view path, std::string_view key) {
    std::string out(path);
    out += '/';
    out += key;
    return out;
}

}  // namespace

JsonDocument LevelDocument::Parse(std::string_view text, const std::string& source) {
    constexpr std::string_view kCrLf = "\r\n";
    std::string joined;
    // Text without any pair is parsed directly, with no copy.
    const size_t first = text.find(kCrLf);
    if (first != std::string_view::npos) {
        joined.resize(text.size());
        char* out = joined.data();
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p < end) {
            const void* cr = std::memchr(p, '\r', static_cast<size_t>(end - p));
            const char* stop = cr ? static_cast<const char*>(cr) : end;
            std::memcpy(out, p, static_cast<size_t>(stop - p));
            out += stop - p;
            p = stop;
            if (p == end) break;
            // Only a '\r' directly followed by '\n' is dropped; a lone one is copied. This is a
            // single pass, so a pair that forms only through a removal stays, and the search in
            // the error handler counts the same pairs.
            if (p + 1 < end && p[1] == '\n') {
                p += 2;
            } else {
                *out++ = *p++;
            }
        }
        joined.resize(static_cast<size_t>(out - joined.data()));
    }
    try {
        JsonDocument doc =
            JsonDocument::Parse(first == std::string_view::npos ? text : std::string_view(joined));
        if (!doc.IsObject()) {
            // This LevelError is not a JsonError, so it passes the handler below unchanged.
            throw LevelError(source + ": /: the document must be a JSON object, not " +
                             JsonDocument::TypeName(doc.Root().type));
        }
        return doc;
    } catch (const JsonError& e) {
        // Report the place in the file as written, before the line joining: a pair removed
        // before the failing byte (or right at it) moves it two bytes on.
        size_t original = e.offset;
        size_t removed = 0;
        for (size_t at = first; at != std::string_view::npos && at - 2 * removed <= e.offset;
             at = text.find(kCrLf, at + 2)) {
            ++removed;
        }
        original += 2 * removed;
        int line = 1, column = 1;
        for (size_t q = 0; q < original && q < text.size(); ++q) {
            if (text[q] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw LevelError(source + " line " + std::to_string(line) + ", column " + std::to_string(column) +
                         ": not valid JSON (" + e.what() + ")");
    }
}

void LevelDocument::Fail(std::string_view path, const std::string& what) const {
    throw LevelError(source_ + ": " + (path.empty() ? std::string("/") : std::string(path)) + ": " + what);
}

const JsonDocument::Value& LevelDocument::Member(const Value& obj, std::string_view key,
                                                 std::string_view path) const {
    if (obj.type != Type::Object)
        Fail(path, std::string("expected an object, got ") + JsonDocument::TypeName(obj.type));
    const Value* v = doc_.Find(obj, key);
    if (!v) Fail(Join(path, key), "missing key \"" + std::string(key) + "\"");
    return *v;
}

int32_t LevelDocument::Number(const Value& obj, std::string_view key, std::string_view path) const {
    const Value& v = Member(obj, key, path);
    if (v.type != Type::Number) {
        Fail(Join(path, key), "key \"" + std::string(key) + "\" must be a number, got " +
                                  JsonDocument::TypeName(v.type) +
                                  (v.type == Type::String ? " " + Quoted(doc_.Text(v)) : ""));
    }
    // Truncation comes before the range test, so 2147483647.9 is accepted as 2147483647 and -0.9
    // becomes 0.
    const double d = std::trunc(v.number);
    if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max())) {
        Fail(Join(path, key), "number out of range: " + std::string(doc_.Text(v)));
    }
    if (v.integer) {
        // Exact for integers of any length that fit.
        int64_t n = 0;
        const std::string_view t = doc_.Text(v);
        std::from_chars(t.data(), t.data() + t.size(), n);
        return static_cast<int32_t>(n);
    }
    return static_cast<int32_t>(d);
}

std::string LevelDocument::Text(const Value& value, std::string_view path) const {
    if (value.type == Type::String || value.type == Type::Number) return doc_.TextForm(value);
    Fail(path, std::string("expected text, got ") + JsonDocument::TypeName(value.type));
}

int32_t LevelDocument::Decimal(const Value& value, std::string_view path) const {
    int32_t n = 0;
    // Integers are parsed from their text in the document without building a string; strings and
    // reals go through Text, which rejects every other type.
    if (value.type == Type::Number && value.integer) {
        const std::string_view t = doc_.Text(value);
        if (ParseDecimalInt(t, n)) return n;
        Fail(path, "not a decimal integer: " + Quoted(t));
    }
    const std::string text = Text(value, path);
    if (!ParseDecimalInt(text, n)) Fail(path, "not a decimal integer: " + Quoted(text));
    return n;
}

BUBBLEDATA LevelDocument::Cell(const Value& cell, std::string_view list, size_t index) const {
    BUBBLEDATA d;
    ReadCell(cell, list, index, d);
    return d;
}

// Nothing is written to the output until all five values are known, which is what leaves it
// untouched on an error.
void LevelDocument::ReadCell(const Value& cell, std::string_view list, size_t index, BUBBLEDATA& out) const {
    int32_t row, col, s, i;
    // The length test guards the direct indexing up to m[4], which relies on the members of an
    // object lying next to each other.
    if (cell.type == Type::Object && cell.length == 5) {
        // The members as the level tools write them: key, x, y, s, i in that order.
        const Value* m = &doc_.At(cell, 0);
        auto letter = [&](const Value& v, char c) { return v.keyLength == 1 && doc_.Key(v)[0] == c; };
        if (doc_.Key(m[0]) == "key" && m[0].type == Type::String && letter(m[1], 'x') && letter(m[2], 'y') &&
            letter(m[3], 's') && letter(m[4], 'i') && PlainInt(&m[1], row) && PlainInt(&m[2], col) &&
            PlainInt(&m[3], s) && PlainInt(&m[4], i)) [[likely]] {
            return Put(out, doc_.Text(m[0]), row, col, s, i);
        }
    }
    // Any order: one pass over the members (a repeated key: the last one counts, as with Find).
    const Value* fields[kCellOther + 1] = {};
    if (cell.type == Type::Object) {
        for (const Value& m : doc_.Children(cell)) {
            const std::string_view name = doc_.Key(m);
            size_t f = kCellOther;
            if (name.size() == 1) {
                // The cast keeps bytes above 127 from becoming negative indexes where char is
                // signed.
                f = kCellField[static_cast<unsigned char>(name[0])];
            } else if (name.size() == 3 && name[0] == 'k' && name[1] == 'e' && name[2] == 'y') {
                f = 0;
            }
            fields[f] = &m;
        }
    }
    // A missing number leaves a null slot that PlainInt refuses, so absent and unusual members
    // both end up in CheckedCell.
    if (fields[0] && fields[0]->type == Type::String && PlainInt(fields[1], row) &&
        PlainInt(fields[2], col) && PlainInt(fields[3], s) && PlainInt(fields[4], i)) [[likely]] {
        return Put(out, doc_.Text(*fields[0]), row, col, s, i);
    }
    out = CheckedCell(cell, fields, list, index);
}

void LevelDocument::ReadCells(std::string_view list, std::vector<BUBBLEDATA>& out) const {
    const Value& cells = Array(list);
    const size_t count = Size(cells);
    out.reserve(out.size() + count);
    for (size_t k = 0; k < count; ++k) {
        // The cell is filled in place; the reserve above keeps this reference valid and avoids
        // regrowth during the loop.
        BUBBLEDATA& cell = out.emplace_back();
        try {
            ReadCell(At(cells, k), list, k, cell);
        } catch (...) {
            // Drops the unfilled entry before passing the error on: a failure at index 3 leaves
            // exactly three appended cells.
            out.pop_back();
            throw;
        }
    }
}

// Missing members are reported before any value is converted, in the order key, x, y, s, i. Values
// that are present may still be accepted in another form: "x": "3" gives row 3.
BUBBLEDATA LevelDocument::CheckedCell(const Value& cell, const Value* const* fields, std::string_view list,
                                      size_t index) const {
    auto path = [&] { return "/" + std::string(list) + "/" + std::to_string(index); };
    // Member always throws here, since the cell is not an object, so the null slots are never
    // dereferenced.
    if (cell.type != Type::Object) Member(cell, "key", path());  // throws the message for a non-object
    static constexpr std::string_view kNames[5] = {"key", "x", "y", "s", "i"};
    for (int f = 0; f < 5; ++f) {
        if (!fields[f]) Fail(Join(path(), kNames[f]), "missing key \"" + std::string(kNames[f]) + "\"");
    }
    auto number = [&](int f) {
        int32_t n;
        return PlainInt(fields[f], n) ? n : Decimal(*fields[f], Join(path(), kNames[f]));
    };
    const Value& key = *fields[0];
    BUBBLEDATA d{key.type == Type::String ? std::string(doc_.Text(key)) : Text(key, Join(path(), "key"))};
    d.row = number(1);
    d.col = number(2);
    d.s = number(3);
    d.i = number(4);
    return d;
}

const JsonDocument::Value& LevelDocument::Array(std::string_view key) const {
    // The empty path stands for the root; Fail prints it as "/".
    const Value& v = Member(Root(), key, "");
    if (v.type != Type::Array)
        Fail(Join("", key), std::string("expected an array, got ") + JsonDocument::TypeName(v.type));
    return v;
}

// The order of the tests matters only for the gaps they leave: 102 to 10000 and 20000 to 79999 get
// the suffix. So 101 gives Level_101, 102 gives Level_102_1, 10001 gives Level_10001 and 20000
// gives Level_20000_1.
std::string LevelDocument::FileName(int n) {
    const std::string base = "Level_" + std::to_string(n);
    if (n >= 80000) return base;
    if (n >= 10001 && n <= 19999) return base;
    if (n < 102) return base;
    return base + "_1";
}

}  // namespace hexpop
