#include "game/data/JsonDocument.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace hexpop {
namespace {

using Type = JsonDocument::Type;

// The bytes that end a plain run in a string: the quote, the backslash and the control
// characters (the NUL after the input among them).
constexpr std::array<bool, 256> kStringStop = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = true;
    t['"'] = t['\\'] = true;
    return t;
}();

// The bytes that continue a number after its integer part.
constexpr std::array<bool, 256> kNumberGoesOn = [] {
    std::array<bool, 256> t{};
    t['.'] = t['e'] = t['E'] = true;
    return t;
}();

bool Space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
bool Digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// The input copy is followed by a NUL and kPad more initialised bytes, so a scan may load the
// eight bytes from any position up to the NUL.
constexpr size_t kPad = 8;

// A run of space: whole words of blanks (indentation) at a time.
[[gnu::noinline]] const char* SkipRun(const char* p) {
    for (;;) {
        if (!Space(*p)) return p;
        ++p;
        if constexpr (std::endian::native == std::endian::little) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            const uint64_t other = word ^ 0x2020202020202020ull;  // zero bytes where blanks are
            p += other ? std::countr_zero(other) / 8 : 8;
        }
    }
}

// Most tokens follow the one before without space.
[[gnu::always_inline]] inline const char* SkipSpace(const char* p) {
    if (static_cast<unsigned char>(*p) > ' ') [[likely]]
        return p;
    return SkipRun(p);
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

static_assert(sizeof(JsonDocument::Value) == 32, "values are copied in blocks: keep them small");

// One document's storage per thread, waiting for the next Parse. Never destroyed: documents
// of static lifetime may end after the thread's other objects.
struct JsonDocument::Storage {
    std::unique_ptr<Value[]> values;
    size_t valueCapacity = 0;
    std::vector<Value> pending;  // the parser's
    std::unique_ptr<char[]> buffer;
    size_t bufferBytes = 0;
};

JsonDocument::Storage& JsonDocument::Spare() {
    thread_local Storage* spare = nullptr;
    if (!spare) spare = new Storage();
    return *spare;
}

// Reads with a cursor into the document's copy of the input, which ends in a NUL: the NUL
// stops every scan, so the cursor is compared with the end only where an error is named.
// Values wait on a stack until their array or object closes; the children then move to the
// document in one block. Strings, numbers and the separators are read inline in the loops of
// arrays and objects; only nested containers, escapes, reals and errors leave them.
class JsonDocument::Parser {
public:
    // `text` is the document's own copy of the input, at the start of its buffer, with a NUL
    // after it; decoded strings go after the NUL.
    Parser(JsonDocument& doc, const char* text, size_t n)
        : doc_(doc), base_(text), end_(text + n), used_(n + 1) {
        pending_.swap(Spare().pending);
        if (pending_.size() < 64) pending_.resize(64);
        stack_ = top_ = pending_.data();
        limit_ = stack_ + pending_.size();
    }
    ~Parser() {
        Storage& s = Spare();
        if (pending_.capacity() > s.pending.capacity()) s.pending = std::move(pending_);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Returns the bytes of the buffer in use.
    size_t Run() {
        values_ = doc_.values_.get();
        valuesEnd_ = values_ + 1;  // the root's slot; its children follow
        valuesLimit_ = values_ + doc_.valueCapacity_;
        Open outside{false, 0};  // the root goes on the stack
        const char* p = SkipSpace(ParseValue(SkipSpace(base_), 0, 0, 0, outside));
        if (p != end_) Fail(p, "unexpected text after the document");
        values_[0] = stack_[0];
        doc_.valueCount_ = static_cast<size_t>(valuesEnd_ - values_);
        return used_;
    }

private:
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(const char* at, const char* what) const {
        throw JsonError(static_cast<size_t>(at - base_), what);
    }

    uint32_t Offset(const char* at) const { return static_cast<uint32_t>(at - base_); }

    // An open array or object. Its children go straight to the document while all of them are
    // scalars (`direct`, from value `start` there), so a leaf container is written once; from
    // its first array or object on they wait on the stack (from entry `start`) until it closes.
    struct Open {
        bool direct;
        size_t start;
    };

    // A new entry on the stack, valid until the next Push.
    [[gnu::always_inline]] Value* Push() {
        if (top_ == limit_) [[unlikely]]
            Grow();
        return top_++;
    }

    // A new value at the end of the document, valid until the next one.
    [[gnu::always_inline]] Value* PushValue() {
        if (valuesEnd_ == valuesLimit_) [[unlikely]]
            GrowValues(1);
        return valuesEnd_++;
    }

    [[gnu::always_inline]] Value* PushChild(Open& o) { return o.direct ? PushValue() : Push(); }

    // Moves the children of `o` written to the document so far onto the stack.
    [[gnu::noinline]] void Spill(Open& o) {
        Value* const children = values_ + o.start;
        const size_t count = static_cast<size_t>(valuesEnd_ - children);
        while (static_cast<size_t>(limit_ - top_) < count) Grow();
        if (count) std::memcpy(top_, children, count * sizeof(Value));
        top_ += count;
        valuesEnd_ = children;
        o.direct = false;
        o.start = static_cast<size_t>(top_ - stack_) - count;
    }

    [[gnu::noinline]] void Grow() {
        const size_t used = static_cast<size_t>(top_ - stack_);
        pending_.resize(2 * pending_.size());
        stack_ = pending_.data();
        top_ = stack_ + used;
        limit_ = stack_ + pending_.size();
    }

    // Parses the value at `p` (no space before it) onto the stack; returns the byte after it.
    // `o` is the container it is a child of.
    [[gnu::always_inline]] const char* ParseValue(const char* p, int depth, uint32_t keyOffset,
                                                  uint32_t keyLength, Open& o) {
        const char c = *p;
        if (Digit(c)) return ParseNumber<false>(p, p, keyOffset, keyLength, o);
        if (c == '"') {
            uint32_t offset, length;
            p = ParseString(p, offset, length);
            *PushChild(o) = {0, offset, length, keyOffset, keyLength, Type::String, false, false};
            return p;
        }
        if (c == '{' || c == '[') {
            if (o.direct) Spill(o);
            const size_t slot = static_cast<size_t>(Push() - stack_);
            return c == '{' ? ParseObject(p, slot, depth + 1, keyOffset, keyLength)
                            : ParseArray(p, slot, depth + 1, keyOffset, keyLength);
        }
        if (c == '-') return ParseNumber<true>(p, p + 1, keyOffset, keyLength, o);
        return ParseLiteral(p, keyOffset, keyLength, o);
    }

    [[gnu::noinline]] const char* ParseLiteral(const char* p, uint32_t keyOffset, uint32_t keyLength,
                                               Open& o) {
        Value v;
        v.keyOffset = keyOffset;
        v.keyLength = keyLength;
        // The NUL at the end fails each comparison, so no byte past it is read.
        switch (*p) {
            case 't':
                if (p[1] != 'r' || p[2] != 'u' || p[3] != 'e') Fail(p, "invalid literal");
                v.type = Type::Bool;
                v.boolean = true;
                p += 4;
                break;
            case 'f':
                if (p[1] != 'a' || p[2] != 'l' || p[3] != 's' || p[4] != 'e') Fail(p, "invalid literal");
                v.type = Type::Bool;
                p += 5;
                break;
            case 'n':
                if (p[1] != 'u' || p[2] != 'l' || p[3] != 'l') Fail(p, "invalid literal");
                p += 4;
                break;
            case '\0':
                if (p == end_) Fail(p, "unexpected end of text, expected a value");
                [[fallthrough]];
            default:
                Fail(p, "unexpected character, expected a value");
        }
        *PushChild(o) = v;
        return p;
    }

    // A number from `start`, its digits from `p`. An integer of up to 15 digits is exact in a
    // double and is read here; longer ones, fractions and exponents go through from_chars.
    template <bool negative>
    [[gnu::always_inline]] const char* ParseNumber(const char* start, const char* p, uint32_t keyOffset,
                                                   uint32_t keyLength, Open& o) {
        unsigned d = static_cast<unsigned char>(*p - '0');
        if (negative && d > 9) Fail(p, "invalid number");
        uint64_t whole = d;  // wraps for long numbers, which do not use it
        ++p;
        if (d != 0) {
            while ((d = static_cast<unsigned char>(*p - '0')) <= 9) {
                whole = whole * 10 + d;
                ++p;
            }
            // (16 bytes may still be 15 digits; ParseReal reads those exactly too.)
            if (p - start > 15) [[unlikely]]
                return ParseReal(start, p, keyOffset, keyLength, o);
        }
        if (kNumberGoesOn[static_cast<unsigned char>(*p)]) [[unlikely]]
            return ParseReal(start, p, keyOffset, keyLength, o);
        const auto n = static_cast<int64_t>(whole);
        *PushChild(o) = {static_cast<double>(negative ? -n : n),
                         Offset(start),
                         static_cast<uint32_t>(p - start),
                         keyOffset,
                         keyLength,
                         Type::Number,
                         false,
                         true};
        return p;
    }

    // The rest of a number from `p`, the end of its integer part.
    [[gnu::noinline]] const char* ParseReal(const char* start, const char* p, uint32_t keyOffset,
                                            uint32_t keyLength, Open& o) {
        bool integer = true;
        if (*p == '.') {
            integer = false;
            ++p;
            if (!Digit(*p)) Fail(p, "invalid number: digits expected after '.'");
            while (Digit(*p)) ++p;
        }
        if (*p == 'e' || *p == 'E') {
            integer = false;
            ++p;
            if (*p == '+' || *p == '-') ++p;
            if (!Digit(*p)) Fail(p, "invalid number: digits expected in the exponent");
            while (Digit(*p)) ++p;
        }
        Value v;
        v.type = Type::Number;
        v.integer = integer;
        v.offset = Offset(start);
        v.length = static_cast<uint32_t>(p - start);
        v.keyOffset = keyOffset;
        v.keyLength = keyLength;
        const auto res = std::from_chars(start, p, v.number);
        if (res.ec == std::errc::result_out_of_range) {
            v.number = *start == '-' ? -HUGE_VAL : HUGE_VAL;
        } else if (res.ec != std::errc()) {
            Fail(p, "invalid number");
        }
        *PushChild(o) = v;
        return p;
    }

    // At an opening quote; returns the byte after the closing one. A string without escapes
    // is its own bytes in the input copy; one with escapes is decoded after it.
    [[gnu::always_inline]] const char* ParseString(const char* p, uint32_t& offset, uint32_t& length) {
        const char* const begin = ++p;
        // One-letter keys are common: the letter is tested before the quote, so a stop byte
        // in its place (the NUL at the end among them) ends the scan there.
        if (!kStringStop[static_cast<unsigned char>(p[0])] && p[1] == '"') {
            offset = Offset(begin);
            length = 1;
            return p + 2;
        }
        while (!kStringStop[static_cast<unsigned char>(*p)]) ++p;
        if (*p != '"') [[unlikely]]
            return ParseEscaped(begin, p, offset, length);
        offset = Offset(begin);
        length = static_cast<uint32_t>(p - begin);
        return p + 1;
    }

    uint32_t Hex4(const char*& p) const {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = Hex(p[k]);  // stops at the NUL at the latest
            if (h < 0) Fail(p, "invalid \\u escape");
            v = v * 16 + static_cast<uint32_t>(h);
        }
        p += 4;
        return v;
    }

    static char* PutUtf8(char* out, uint32_t cp) {
        if (cp < 0x80) {
            *out++ = static_cast<char>(cp);
        } else if (cp < 0x800) {
            *out++ = static_cast<char>(0xC0 | (cp >> 6));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (cp >> 12));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (cp >> 18));
            *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (cp & 0x3F));
        }
        return out;
    }

    // The rest of a string from `p`, its first byte that is not plain.
    [[gnu::noinline]] const char* ParseEscaped(const char* begin, const char* p, uint32_t& offset,
                                               uint32_t& length) {
        char* const buffer = doc_.buffer_.get();
        char* const start = buffer + used_;
        std::memcpy(start, begin, static_cast<size_t>(p - begin));
        char* out = start + (p - begin);
        for (;;) {
            const char* run = p;
            while (!kStringStop[static_cast<unsigned char>(*run)]) ++run;
            std::memcpy(out, p, static_cast<size_t>(run - p));
            out += run - p;
            p = run;
            if (*p == '"') break;
            if (*p != '\\') {
                if (p == end_) Fail(p, "unterminated string");
                Fail(p, "control character in a string (must be escaped)");
            }
            ++p;
            if (p == end_) Fail(p, "unterminated string");
            switch (*p++) {
                case '"':
                    *out++ = '"';
                    break;
                case '\\':
                    *out++ = '\\';
                    break;
                case '/':
                    *out++ = '/';
                    break;
                case 'b':
                    *out++ = '\b';
                    break;
                case 'f':
                    *out++ = '\f';
                    break;
                case 'n':
                    *out++ = '\n';
                    break;
                case 'r':
                    *out++ = '\r';
                    break;
                case 't':
                    *out++ = '\t';
                    break;
                case 'u': {
                    uint32_t cp = Hex4(p);
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (p[0] != '\\' || p[1] != 'u') Fail(p, "unpaired surrogate in \\u escape");
                        p += 2;
                        const uint32_t lo = Hex4(p);
                        if (lo < 0xDC00 || lo > 0xDFFF) Fail(p, "unpaired surrogate in \\u escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail(p, "unpaired surrogate in \\u escape");
                    }
                    out = PutUtf8(out, cp);
                    break;
                }
                default:
                    Fail(p - 1, "invalid escape in a string");
            }
        }
        offset = static_cast<uint32_t>(used_);
        length = static_cast<uint32_t>(out - start);
        used_ = static_cast<size_t>(out - buffer);
        return p + 1;
    }

    // Ends the container of stack entry `slot`: children that waited on the stack move to the
    // document in one block, and the entry becomes the container.
    void Close(size_t slot, const Open& o, Type type, uint32_t keyOffset, uint32_t keyLength) {
        size_t first = o.start, count = static_cast<size_t>(valuesEnd_ - values_) - o.start;
        if (!o.direct) {
            Value* const children = stack_ + o.start;
            count = static_cast<size_t>(top_ - children);
            if (static_cast<size_t>(valuesLimit_ - valuesEnd_) < count) [[unlikely]]
                GrowValues(count);
            std::memcpy(valuesEnd_, children, count * sizeof(Value));
            first = static_cast<size_t>(valuesEnd_ - values_);
            valuesEnd_ += count;
            top_ = children;
        }
        stack_[slot] = {0,
                        static_cast<uint32_t>(first),
                        static_cast<uint32_t>(count),
                        keyOffset,
                        keyLength,
                        type,
                        false,
                        false};
    }

    [[gnu::noinline]] void GrowValues(size_t more) {
        JsonDocument& d = doc_;
        const size_t count = static_cast<size_t>(valuesEnd_ - values_);
        const size_t capacity = std::max(2 * d.valueCapacity_, count + more);
        auto values = std::make_unique_for_overwrite<Value[]>(capacity);
        std::memcpy(values.get(), values_, count * sizeof(Value));
        d.values_ = std::move(values);
        d.valueCapacity_ = capacity;
        values_ = d.values_.get();
        valuesEnd_ = values_ + count;
        valuesLimit_ = values_ + capacity;
    }

    // The loops test for the byte expected next before they skip space, so compact text
    // passes each separator with one comparison.
    // The array or object at `p`, for stack entry `slot`.
    [[gnu::noinline]] const char* ParseArray(const char* p, size_t slot, int depth, uint32_t keyOffset,
                                             uint32_t keyLength) {
        if (depth > kMaxDepth) Fail(p, "nested too deeply");
        Open o{true, static_cast<size_t>(valuesEnd_ - values_)};
        p = SkipSpace(p + 1);
        if (*p != ']') {
            for (;;) {
                p = ParseValue(p, depth, 0, 0, o);
                char c = *p;
                if (c != ',' && c != ']') {
                    p = SkipSpace(p);
                    c = *p;
                }
                if (c == ',') {
                    p = SkipSpace(p + 1);
                    continue;
                }
                if (c == ']') break;
                if (p == end_) Fail(p, "unexpected end of text in an array");
                Fail(p, "expected ',' or ']' in an array");
            }
        }
        Close(slot, o, Type::Array, keyOffset, keyLength);
        return p + 1;
    }

    [[gnu::noinline]] const char* ParseObject(const char* p, size_t slot, int depth, uint32_t keyOffset,
                                              uint32_t keyLength) {
        if (depth > kMaxDepth) Fail(p, "nested too deeply");
        Open o{true, static_cast<size_t>(valuesEnd_ - values_)};
        ++p;
        if (*p != '"') {
            p = SkipSpace(p);
            if (*p == '}') {
                Close(slot, o, Type::Object, keyOffset, keyLength);
                return p + 1;
            }
        }
        for (;;) {
            if (*p != '"') Fail(p, "expected a member name in quotes");
            uint32_t memberOffset, memberLength;
            p = ParseString(p, memberOffset, memberLength);
            if (*p != ':') {
                p = SkipSpace(p);
                if (*p != ':') Fail(p, "expected ':' after a member name");
            }
            p = ParseValue(SkipSpace(p + 1), depth, memberOffset, memberLength, o);
            char c = *p;
            if (c != ',' && c != '}') {
                p = SkipSpace(p);
                c = *p;
            }
            if (c == ',') {
                ++p;
                if (*p != '"') p = SkipSpace(p);
                continue;
            }
            if (c == '}') break;
            if (p == end_) Fail(p, "unexpected end of text in an object");
            Fail(p, "expected ',' or '}' in an object");
        }
        Close(slot, o, Type::Object, keyOffset, keyLength);
        return p + 1;
    }

    JsonDocument& doc_;
    const char* const base_;
    const char* const end_;    // the NUL after the input
    size_t used_;              // bytes of the buffer in use
    Value* values_ = nullptr;  // the document's values: in use up to valuesEnd_
    Value* valuesEnd_ = nullptr;
    Value* valuesLimit_ = nullptr;
    std::vector<Value> pending_;  // the stack's storage
    Value* stack_;                // values whose container is still open, innermost last
    Value* top_;
    Value* limit_;
};

JsonDocument::JsonDocument() : values_(std::make_unique<Value[]>(1)), valueCount_(1), valueCapacity_(1) {}

JsonDocument::~JsonDocument() {
    Storage& s = Spare();
    if (values_ && valueCapacity_ > s.valueCapacity) {
        s.values = std::move(values_);
        s.valueCapacity = valueCapacity_;
    }
    if (buffer_ && bufferCapacity_ > s.bufferBytes) {
        s.buffer = std::move(buffer_);
        s.bufferBytes = bufferCapacity_;
    }
}

JsonDocument::JsonDocument(JsonDocument&& o) noexcept : JsonDocument(Bare{}) {
    *this = std::move(o);
}

JsonDocument& JsonDocument::operator=(JsonDocument&& o) noexcept {
    values_.swap(o.values_);
    std::swap(valueCount_, o.valueCount_);
    std::swap(valueCapacity_, o.valueCapacity_);
    buffer_.swap(o.buffer_);
    std::swap(bufferSize_, o.bufferSize_);
    std::swap(bufferCapacity_, o.bufferCapacity_);
    return *this;
}

JsonDocument::JsonDocument(const JsonDocument& o)
    : values_(std::make_unique_for_overwrite<Value[]>(o.valueCount_)),
      valueCount_(o.valueCount_),
      valueCapacity_(o.valueCount_),
      buffer_(std::make_unique_for_overwrite<char[]>(o.bufferSize_ + 1)),
      bufferSize_(o.bufferSize_),
      bufferCapacity_(o.bufferSize_ + 1) {
    std::copy_n(o.values_.get(), valueCount_, values_.get());
    buffer_[bufferSize_] = 0;
    if (bufferSize_) std::memcpy(buffer_.get(), o.buffer_.get(), bufferSize_);
}

JsonDocument& JsonDocument::operator=(const JsonDocument& o) {
    if (this != &o) *this = JsonDocument(o);
    return *this;
}

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument doc{Bare{}};
    Storage& spare = Spare();
    // A first guess (the shipped levels hold about one value per 12 bytes); more as needed.
    const size_t values = text.size() / 6 + 4;
    if (spare.values && spare.valueCapacity >= values) {
        doc.values_ = std::move(spare.values);
        doc.valueCapacity_ = spare.valueCapacity;
        spare.valueCapacity = 0;
    } else {
        doc.values_ = std::make_unique_for_overwrite<Value[]>(values);
        doc.valueCapacity_ = values;
    }
    // The input copy, its NUL and padding, with room for decoded strings after the NUL (never
    // longer than their source).
    const size_t need = 2 * text.size() + 1 + kPad;
    if (spare.buffer && spare.bufferBytes >= need) {
        doc.buffer_ = std::move(spare.buffer);
        doc.bufferCapacity_ = spare.bufferBytes;
        spare.bufferBytes = 0;
    } else {
        // Not zeroed: only the copy and the decoded strings written after it are ever read.
        doc.buffer_ = std::make_unique_for_overwrite<char[]>(need);
        doc.bufferCapacity_ = need;
    }
    char* const copy = doc.buffer_.get();
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    std::memset(copy + text.size(), 0, 1 + kPad);
    doc.bufferSize_ = Parser(doc, copy, text.size()).Run();
    return doc;
}

const JsonDocument::Value* JsonDocument::Find(const Value& object, std::string_view key) const {
    if (object.type != Type::Object) return nullptr;
    for (size_t k = object.length; k-- > 0;) {
        const Value& m = values_[object.offset + k];
        if (m.keyLength == key.size() &&
            std::memcmp(buffer_.get() + m.keyOffset, key.data(), key.size()) == 0) {
            return &m;
        }
    }
    return nullptr;
}

std::string JsonDocument::TextForm(const Value& v) const {
    if (v.type == Type::Number && !v.integer && std::isfinite(v.number) && std::trunc(v.number) == v.number &&
        std::fabs(v.number) < 1e15) {
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v.number));
        return std::string(buf, res.ptr);
    }
    return std::string(Text(v));
}

const char* JsonDocument::TypeName(Type t) {
    switch (t) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return "boolean";
        case Type::Number:
            return "number";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
    }
    return "value";
}

}  // namespace hexpop
