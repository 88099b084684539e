#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hexpop {

// Text that is not one JSON value: `offset` is the byte where reading failed.
class JsonError : public std::runtime_error {
public:
    JsonError(size_t offset, const std::string& what) : std::runtime_error(what), offset(offset) {}
    size_t offset;
};

// A parsed JSON document (RFC 8259, strict), read-only, built for speed: all values in one
// array, the children of each array or object side by side in it, strings in one buffer, no
// allocation per value. Level documents are read with it on the main thread while the level
// scene starts, so parsing a full 150-row level must stay well under a millisecond.
class JsonDocument {
public:
    enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };

    struct Value {
        double number = 0;
        // String: its decoded text in the buffer; Number: its text as written; Array/Object: its
        // children in the value array.
        uint32_t offset = 0, length = 0;
        uint32_t keyOffset = 0, keyLength = 0;  // a member of an object: its key's text
        Type type = Type::Null;
        bool boolean = false;
        bool integer = false;  // a number written without fraction or exponent
    };

    JsonDocument();  // the null document
    JsonDocument(const JsonDocument& other);
    JsonDocument& operator=(const JsonDocument& other);
    JsonDocument(JsonDocument&& other) noexcept;
    // Swaps: the old contents go with `other`.
    JsonDocument& operator=(JsonDocument&& other) noexcept;
    // The storage is kept for the thread's next Parse, so loading one level after another
    // reuses memory the system has already handed out.
    ~JsonDocument();

    // Throws JsonError. Nesting deeper than kMaxDepth is refused.
    static JsonDocument Parse(std::string_view text);
    static constexpr int kMaxDepth = 256;

    const Value& Root() const { return values_[0]; }
    bool IsObject() const { return Root().type == Type::Object; }

    // The member `key` of an object (the last one when the key repeats), or nullptr.
    const Value* Find(const Value& object, std::string_view key) const;
    // Children of an array or object, in document order (none for any other value).
    std::span<const Value> Children(const Value& v) const { return {values_.get() + v.offset, Size(v)}; }
    size_t Size(const Value& v) const { return v.type >= Type::Array ? v.length : 0; }
    const Value& At(const Value& array, size_t k) const { return values_[array.offset + k]; }
    // The key of a child of an object.
    std::string_view Key(const Value& member) const {
        return {buffer_.get() + member.keyOffset, member.keyLength};
    }
    std::string_view MemberKey(const Value& object, size_t k) const {
        return Key(values_[object.offset + k]);
    }
    const Value& MemberValue(const Value& object, size_t k) const { return values_[object.offset + k]; }

    std::string_view Text(const Value& v) const { return {buffer_.get() + v.offset, v.length}; }
    // The text form of a string or number: a string as it is; an integral number as its decimal
    // digits (3.0 reads as "3"), any other number as written.
    std::string TextForm(const Value& v) const;

    static const char* TypeName(Type t);

private:
    class Parser;
    struct Storage;
    struct Bare {};
    explicit JsonDocument(Bare) {}  // no root yet: Parse fills it
    static Storage& Spare();
    // The root, then the children of each array or object in the order they closed.
    std::unique_ptr<Value[]> values_;
    size_t valueCount_ = 0, valueCapacity_ = 0;
    // The input copy, a NUL, then the decoded strings.
    std::unique_ptr<char[]> buffer_;
    size_t bufferSize_ = 0;      // bytes in use
    size_t bufferCapacity_ = 0;  // bytes allocated
};

}  // namespace hexpop
