#include "game/data/JsonDocument.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace hexpop {

// One document's storage per thread, waiting for the next Parse. Never destroyed: documents
// of static lifetime may end after the thread's other objects.
struct JsonDocument::Storage {
    std::vector<Value> values;
    std::vector<Child> children;
    std::vector<Child> pending;  // the parser's
    std::unique_ptr<char[]> buffer;
    size_t bufferBytes = 0;
};

JsonDocument::Storage& JsonDocument::Spare() {
    thread_local Storage* spare = nullptr;
    if (!spare) spare = new Storage();
    return *spare;
}

class JsonDocument::Parser {
public:
    // `text` is the document's own copy of the input, at the start of its buffer; decoded
    // strings go after it.
    Parser(JsonDocument& doc, std::string_view text)
        : doc_(doc), s_(text.data()), n_(text.size()), used_(n_) {
        pending_.swap(Spare().pending);
        pending_.clear();
    }
    ~Parser() {
        Storage& s = Spare();
        if (pending_.capacity() > s.pending.capacity()) s.pending = std::move(pending_);
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void Run() {
        doc_.values_.reserve(n_ / 6 + 4);
        doc_.children_.reserve(n_ / 6 + 4);
        if (pending_.capacity() < 64) pending_.reserve(64);
        doc_.values_.emplace_back();  // the root's slot
        SkipSpace();
        ParseValue(0, 0);
        SkipSpace();
        if (p_ != n_) Fail("unexpected text after the document");
    }

private:
    [[noreturn]] void Fail(const char* what) { throw JsonError(p_, what); }

    void SkipSpace() {
        while (p_ < n_) {
            const char c = s_[p_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            ++p_;
        }
    }

    bool Literal(const char* word) {
        const size_t len = std::strlen(word);
        if (n_ - p_ < len || std::memcmp(s_ + p_, word, len) != 0) return false;
        p_ += len;
        return true;
    }

    uint32_t Put(std::string_view bytes) {
        const uint32_t at = static_cast<uint32_t>(used_);
        std::memcpy(doc_.buffer_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
        return at;
    }

    // Parses a value into slot `slot` (already allocated).
    void ParseValue(uint32_t slot, int depth) {
        if (p_ >= n_) Fail("unexpected end of text, expected a value");
        const char c = s_[p_];
        switch (c) {
            case '{':
                return ParseObject(slot, depth + 1);
            case '[':
                return ParseArray(slot, depth + 1);
            case '"': {
                uint32_t off, len;
                ParseString(off, len);
                Value& v = doc_.values_[slot];
                v.type = Type::String;
                v.textOffset = off;
                v.textLength = len;
                return;
            }
            case 't':
            case 'f':
            case 'n': {
                Value& v = doc_.values_[slot];
                if (Literal("true")) {
                    v.type = Type::Bool;
                    v.boolean = true;
                } else if (Literal("false")) {
                    v.type = Type::Bool;
                } else if (Literal("null")) {
                    v.type = Type::Null;
                } else {
                    Fail("invalid literal");
                }
                return;
            }
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(slot);
                Fail("unexpected character, expected a value");
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // Reads on local copies of the cursor: stores into the document may alias the members.
    void ParseNumber(uint32_t slot) {
        const char* const s = s_;
        const size_t n = n_;
        const size_t start = p_;
        size_t p = start;
        const bool negative = s[p] == '-';
        auto fail = [&](const char* what) {
            p_ = p;
            Fail(what);
        };
        if (negative) ++p;
        if (p >= n) fail("invalid number");
        bool integer = true;
        int64_t whole = 0;
        if (s[p] == '0') {
            ++p;
        } else if (s[p] >= '1' && s[p] <= '9') {
            while (p < n && Digit(s[p])) {
                if (p - start < 16) whole = whole * 10 + (s[p] - '0');
                ++p;
            }
        } else {
            fail("invalid number");
        }
        if (p < n && s[p] == '.') {
            integer = false;
            ++p;
            if (p >= n || !Digit(s[p])) fail("invalid number: digits expected after '.'");
            while (p < n && Digit(s[p])) ++p;
        }
        if (p < n && (s[p] == 'e' || s[p] == 'E')) {
            integer = false;
            ++p;
            if (p < n && (s[p] == '+' || s[p] == '-')) ++p;
            if (p >= n || !Digit(s[p])) fail("invalid number: digits expected in the exponent");
            while (p < n && Digit(s[p])) ++p;
        }
        double value = 0;
        const size_t digits = p - start - (negative ? 1 : 0);
        if (integer && digits <= 15) {
            // Exact in a double; the common case (cell rows and columns) skips from_chars.
            value = static_cast<double>(negative ? -whole : whole);
        } else {
            const auto res = std::from_chars(s + start, s + p, value);
            if (res.ec == std::errc::result_out_of_range) {
                value = negative ? -HUGE_VAL : HUGE_VAL;
            } else if (res.ec != std::errc()) {
                fail("invalid number");
            }
        }
        p_ = p;
        Value& v = doc_.values_[slot];
        v.type = Type::Number;
        v.integer = integer;
        v.number = value;
        v.textOffset = static_cast<uint32_t>(start);
        v.textLength = static_cast<uint32_t>(p - start);
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    uint32_t Hex4() {
        if (n_ - p_ < 4) Fail("invalid \\u escape");
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = Hex(s_[p_ + k]);
            if (h < 0) Fail("invalid \\u escape");
            v = v * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return v;
    }

    void PutUtf8(uint32_t cp) {
        char out[4];
        size_t len;
        if (cp < 0x80) {
            out[0] = static_cast<char>(cp);
            len = 1;
        } else if (cp < 0x800) {
            out[0] = static_cast<char>(0xC0 | (cp >> 6));
            out[1] = static_cast<char>(0x80 | (cp & 0x3F));
            len = 2;
        } else if (cp < 0x10000) {
            out[0] = static_cast<char>(0xE0 | (cp >> 12));
            out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[2] = static_cast<char>(0x80 | (cp & 0x3F));
            len = 3;
        } else {
            out[0] = static_cast<char>(0xF0 | (cp >> 18));
            out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out[3] = static_cast<char>(0x80 | (cp & 0x3F));
            len = 4;
        }
        Put({out, len});
    }

    // At an opening quote. A string without escapes is its own bytes in the input copy; one
    // with escapes is decoded after it.
    void ParseString(uint32_t& off, uint32_t& len) {
        const char* const s = s_;
        const size_t n = n_;
        const size_t begin = p_ + 1;
        size_t p = begin;
        while (p < n) {
            const unsigned char c = static_cast<unsigned char>(s[p]);
            if (c == '"') {
                off = static_cast<uint32_t>(begin);
                len = static_cast<uint32_t>(p - begin);
                p_ = p + 1;
                return;
            }
            if (c == '\\' || c < 0x20) break;
            ++p;
        }
        p_ = p;
        off = static_cast<uint32_t>(used_);
        Put({s_ + begin, p_ - begin});
        for (;;) {
            // Copy the plain run up to the next quote, backslash or control character.
            size_t run = p_;
            while (run < n_) {
                const unsigned char c = static_cast<unsigned char>(s_[run]);
                if (c == '"' || c == '\\' || c < 0x20) break;
                ++run;
            }
            if (run > p_) Put({s_ + p_, run - p_});
            p_ = run;
            if (p_ >= n_) Fail("unterminated string");
            const char c = s_[p_];
            if (c == '"') {
                ++p_;
                len = static_cast<uint32_t>(used_ - off);
                return;
            }
            if (c != '\\') Fail("control character in a string (must be escaped)");
            ++p_;
            if (p_ >= n_) Fail("unterminated string");
            const char e = s_[p_++];
            switch (e) {
                case '"':
                    Put("\"");
                    break;
                case '\\':
                    Put("\\");
                    break;
                case '/':
                    Put("/");
                    break;
                case 'b':
                    Put("\b");
                    break;
                case 'f':
                    Put("\f");
                    break;
                case 'n':
                    Put("\n");
                    break;
                case 'r':
                    Put("\r");
                    break;
                case 't':
                    Put("\t");
                    break;
                case 'u': {
                    uint32_t cp = Hex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (n_ - p_ < 2 || s_[p_] != '\\' || s_[p_ + 1] != 'u')
                            Fail("unpaired surrogate in \\u escape");
                        p_ += 2;
                        const uint32_t lo = Hex4();
                        if (lo < 0xDC00 || lo > 0xDFFF) Fail("unpaired surrogate in \\u escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        Fail("unpaired surrogate in \\u escape");
                    }
                    PutUtf8(cp);
                    break;
                }
                default:
                    --p_;
                    Fail("invalid escape in a string");
            }
        }
    }

    void Close(uint32_t slot, Type type, size_t mark) {
        Value& v = doc_.values_[slot];
        v.type = type;
        v.first = static_cast<uint32_t>(doc_.children_.size());
        v.count = static_cast<uint32_t>(pending_.size() - mark);
        doc_.children_.insert(doc_.children_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(mark),
                              pending_.end());
        pending_.resize(mark);
    }

    uint32_t NewSlot() {
        doc_.values_.emplace_back();
        return static_cast<uint32_t>(doc_.values_.size() - 1);
    }

    void ParseArray(uint32_t slot, int depth) {
        if (depth > kMaxDepth) Fail("nested too deeply");
        ++p_;
        const size_t mark = pending_.size();
        SkipSpace();
        if (p_ < n_ && s_[p_] == ']') {
            ++p_;
            return Close(slot, Type::Array, mark);
        }
        for (;;) {
            const uint32_t child = NewSlot();
            pending_.push_back({child, 0, 0});
            ParseValue(child, depth);
            SkipSpace();
            if (p_ >= n_) Fail("unexpected end of text in an array");
            if (s_[p_] == ',') {
                ++p_;
                SkipSpace();
                continue;
            }
            if (s_[p_] == ']') {
                ++p_;
                return Close(slot, Type::Array, mark);
            }
            Fail("expected ',' or ']' in an array");
        }
    }

    void ParseObject(uint32_t slot, int depth) {
        if (depth > kMaxDepth) Fail("nested too deeply");
        ++p_;
        const size_t mark = pending_.size();
        SkipSpace();
        if (p_ < n_ && s_[p_] == '}') {
            ++p_;
            return Close(slot, Type::Object, mark);
        }
        for (;;) {
            if (p_ >= n_ || s_[p_] != '"') Fail("expected a member name in quotes");
            uint32_t keyOff, keyLen;
            ParseString(keyOff, keyLen);
            SkipSpace();
            if (p_ >= n_ || s_[p_] != ':') Fail("expected ':' after a member name");
            ++p_;
            SkipSpace();
            const uint32_t child = NewSlot();
            pending_.push_back({child, keyOff, keyLen});
            ParseValue(child, depth);
            SkipSpace();
            if (p_ >= n_) Fail("unexpected end of text in an object");
            if (s_[p_] == ',') {
                ++p_;
                SkipSpace();
                continue;
            }
            if (s_[p_] == '}') {
                ++p_;
                return Close(slot, Type::Object, mark);
            }
            Fail("expected ',' or '}' in an object");
        }
    }

    JsonDocument& doc_;
    const char* s_;
    size_t n_;
    size_t p_ = 0;
    size_t used_ = 0;
    std::vector<Child> pending_;  // children of the open arrays and objects, innermost last
};

JsonDocument::JsonDocument() : values_(1) {}

JsonDocument::~JsonDocument() {
    Storage& s = Spare();
    if (values_.capacity() > s.values.capacity()) s.values = std::move(values_);
    if (children_.capacity() > s.children.capacity()) s.children = std::move(children_);
    if (buffer_ && bufferSize_ + 1 > s.bufferBytes) {
        s.buffer = std::move(buffer_);
        s.bufferBytes = bufferSize_ + 1;
    }
}

JsonDocument& JsonDocument::operator=(JsonDocument&& o) noexcept {
    values_.swap(o.values_);
    children_.swap(o.children_);
    buffer_.swap(o.buffer_);
    std::swap(bufferSize_, o.bufferSize_);
    return *this;
}

JsonDocument::JsonDocument(const JsonDocument& o)
    : values_(o.values_), children_(o.children_), bufferSize_(o.bufferSize_) {
    buffer_ = std::make_unique_for_overwrite<char[]>(bufferSize_ + 1);
    buffer_[bufferSize_] = 0;
    if (bufferSize_) std::memcpy(buffer_.get(), o.buffer_.get(), bufferSize_);
}

JsonDocument& JsonDocument::operator=(const JsonDocument& o) {
    if (this != &o) *this = JsonDocument(o);
    return *this;
}

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument doc;
    Storage& spare = Spare();
    doc.values_.swap(spare.values);
    doc.values_.clear();
    doc.children_.swap(spare.children);
    doc.children_.clear();
    // The input copy, then room for decoded strings (never longer than their source).
    doc.bufferSize_ = 2 * text.size();
    if (spare.buffer && spare.bufferBytes >= doc.bufferSize_ + 1) {
        doc.buffer_ = std::move(spare.buffer);
        spare.bufferBytes = 0;
    } else {
        // Not zeroed: only the copy and the decoded strings written after it are ever read.
        doc.buffer_ = std::make_unique_for_overwrite<char[]>(doc.bufferSize_ + 1);
    }
    doc.buffer_[doc.bufferSize_] = 0;
    if (!text.empty()) std::memcpy(doc.buffer_.get(), text.data(), text.size());
    Parser(doc, {doc.buffer_.get(), text.size()}).Run();
    return doc;
}

const JsonDocument::Value* JsonDocument::Find(const Value& object, std::string_view key) const {
    if (object.type != Type::Object) return nullptr;
    const char* base = buffer_.get();
    for (size_t k = object.count; k-- > 0;) {
        const Child& m = children_[object.first + k];
        if (m.keyLength == key.size() && std::memcmp(base + m.keyOffset, key.data(), key.size()) == 0) {
            return &values_[m.value];
        }
    }
    return nullptr;
}

std::string_view JsonDocument::MemberKey(const Value& object, size_t k) const {
    const Child& m = children_[object.first + k];
    return {buffer_.get() + m.keyOffset, m.keyLength};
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
