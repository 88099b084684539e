/*
 * Checks the JSON reader by parsing short texts and comparing either a printed form of the result
 * or the exact error message and byte offset. Show walks a value together with its document,
 * because text, elements and members are looked up through both. Accepted and refused texts sit in
 * tables, and each row catches JsonError itself so that one bad row does not stop the rest. The
 * last cases cover ownership: a copied or assigned document must not depend on the storage of
 * another.
 */
#include <gtest/gtest.h>

#include "game/data/JsonDocument.h"

namespace hexpop {
namespace {

using Type = JsonDocument::Type;

// Renders a parsed value back in a canonical form, so a case states what was understood.
std::string Show(const JsonDocument& d, const JsonDocument::Value& v) {
    switch (v.type) {
        case Type::Null:
            return "null";
        case Type::Bool:
            return v.boolean ? "true" : "false";
        case Type::Number:
            // The prefix shows the integer flag, which the number's text alone would hide: 2.0
            // prints as f:2, while 2 prints as i:2. Integers keep their digits and sign, as in
            // i:-0 and the 30-digit case.
            return (v.integer ? "i:" : "f:") + d.TextForm(v);
        case Type::String:
            return "'" + std::string(d.Text(v)) + "'";
        case Type::Array: {
            std::string out = "[";
            for (size_t k = 0; k < d.Size(v); ++k) out += (k ? "," : "") + Show(d, d.At(v, k));
            return out + "]";
        }
        case Type::Object: {
            std::string out = "{";
            // Members are walked by position, not looked up by name, so a repeated key stays
            // visible: {"k":1,"k":2} prints as {k:i:1,k:i:2}.
            for (size_t k = 0; k < d.Size(v); ++k) {
                out += (k ? "," : "") + std::string(d.MemberKey(v, k)) + ":" + Show(d, d.MemberValue(v, k));
            }
            return out + "}";
        }
    }
    return "?";
}

TEST(JsonDocument, ReadsWhatJsonAllows) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"{}", "{}"},
        {" [ ] ", "[]"},
        {"{\"a\":[1,-2,3.5,0,-0,1e2,2E-1,true,false,null]}",
         "{a:[i:1,i:-2,f:3.5,i:0,i:-0,f:100,f:2E-1,true,false,null]}"},
        {"{\"x\":2.0,\"y\":\"7\"}", "{x:f:2,y:'7'}"},
        {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "'\"\\/\b\f\n\r\t'"},
        {"\"\\u00e9\\u4E2D\\ud83d\\ude00\"", "'\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80'"},
        {"\"plain \xE4\xB8\xAD text\"", "'plain \xE4\xB8\xAD text'"},
        {"{\"k\":1,\"k\":2}", "{k:i:1,k:i:2}"},
        {"[[[[]]],{\"a\":{\"b\":{}}}]", "[[[[]]],{a:{b:{}}}]"},
        {"\t\r\n 5 \r\n", "i:5"},
        {"123456789012345678901234567890", "i:123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        try {
            const JsonDocument d = JsonDocument::Parse(c.text);
            EXPECT_EQ(Show(d, d.Root()), c.shown) << c.text;
        } catch (const JsonError& e) {
            ADD_FAILURE() << c.text << ": " << e.what() << " at " << e.offset;
        }
    }
}

TEST(JsonDocument, RefusesWhatJsonDoesNotAllowAtTheRightByte) {
    struct Case {
        std::string text;
        size_t offset;
        const char* what;
    };
    const Case cases[] = {
        {"", 0, "unexpected end of text, expected a value"},
        {"{\"a\":1,}", 7, "expected a member name in quotes"},
        {"[1,]", 3, "unexpected character, expected a value"},
        {"[1 2]", 3, "expected ',' or ']' in an array"},
        {"{\"a\" 1}", 5, "expected ':' after a member name"},
        {"{\"a\":1 \"b\":2}", 7, "expected ',' or '}' in an object"},
        {"01", 1, "unexpected text after the document"},
        {"-", 1, "invalid number"},
        {"1.", 2, "invalid number: digits expected after '.'"},
        {"1e+", 3, "invalid number: digits expected in the exponent"},
        {"tru", 0, "invalid literal"},
        {"\"abc", 4, "unterminated string"},
        {"\"a\nb\"", 2, "control character in a string (must be escaped)"},
        {"\"\\x\"", 2, "invalid escape in a string"},
        {"\"\\u12\"", 3, "invalid \\u escape"},
        {"\"\\ud800\"", 7, "unpaired surrogate in \\u escape"},
        {"\"\\udc00\"", 7, "unpaired surrogate in \\u escape"},
        {"{} {}", 3, "unexpected text after the document"},
        {"// comment\n{}", 0, "unexpected character, expected a value"},
        {std::string(300, '[') + std::string(300, ']'), 256, "nested too deeply"},
    };
    for (const Case& c : cases) {
        try {
            JsonDocument::Parse(c.text);
            // Reached only when Parse returns, so a text that is accepted by mistake fails here.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonError& e) {
            EXPECT_EQ(e.offset, c.offset) << c.text;
            EXPECT_STREQ(e.what(), c.what) << c.text;
        }
    }
}

// The reader scans up to the NUL after its copy of the text and takes short paths for
// integers of up to 15 digits and one-letter strings: texts that end or change kind right at
// those limits read as the general path would.
TEST(JsonDocument, ShortPathsEndWhereTheGeneralReadingTakesOver) {
    struct Read {
        std::string text;
        const char* shown;
        double number;  // the root's value, when it is a number
    };
    // Fifteen digits fit a double exactly, so both 999999999999999 rows keep their value.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: the number becomes
    // 9007199254740992 while the text form still shows all the digits. The keys k, ke, key and
    // keys grow by one letter to cover lengths around the one-letter path.
    const Read reads[] = {
        {"999999999999999", "i:999999999999999", 999999999999999.0},
        {"-999999999999999", "i:-999999999999999", -999999999999999.0},
        {"9007199254740993", "i:9007199254740993", 9007199254740992.0},  // 16 digits, rounded
        {"-9007199254740993", "i:-9007199254740993", -9007199254740992.0},
        {"0", "i:0", 0},
        {"-0", "i:-0", 0},
        {"7", "i:7", 7},
        {"12e1", "f:120", 120},
        {"5.25", "f:5.25", 5.25},
        {"\"a\"", "'a'", 0},
        {"\"\"", "''", 0},
        {"\"ab\"", "'ab'", 0},
        {"\"a\\n\"", "'a\n'", 0},
        {"{\"k\":1,\"ke\":2,\"key\":3,\"keys\":4}", "{k:i:1,ke:i:2,key:i:3,keys:i:4}", 0},
        {"{\"\":1}", "{:i:1}", 0},
        {"true", "true", 0},
        {"[null,false]", "[null,false]", 0},
        {"[1 ,2\n]", "[i:1,i:2]", 0},
        {"{ \"a\" : 1 ,\n  \"b\":[ ] }", "{a:i:1,b:[]}", 0},
    };
    for (const Read& r : reads) {
        try {
            const JsonDocument d = JsonDocument::Parse(r.text);
            EXPECT_EQ(Show(d, d.Root()), r.shown) << r.text;
            // -0 compares equal to 0 here, so its sign is checked only through the shown text.
            if (d.Root().type == Type::Number) EXPECT_EQ(d.Root().number, r.number) << r.text;
        } catch (const JsonError& e) {
            ADD_FAILURE() << r.text << ": " << e.what() << " at " << e.offset;
        }
    }
    struct Refusal {
        std::string text;
        size_t offset;
        const char* what;
    };
    // Strings built with an explicit length contain a real NUL, where a plain literal would end.
    // The reader has to tell that NUL from the terminator after the text: "[1" stops at byte 2
    // with an unexpected end, while "[1\0]" stops at the same byte with "expected ',' or ']'".
    // Likewise a NUL inside quotes is a control character, not an unterminated string.
    const Refusal refusals[] = {
        {"\"a", 2, "unterminated string"},
        {"\"", 1, "unterminated string"},
        {"\"\\", 2, "unterminated string"},
        {"\"\\u00", 3, "invalid \\u escape"},
        {"\"\\ud800\\", 7, "unpaired surrogate in \\u escape"},
        {"\"\x01\"", 1, "control character in a string (must be escaped)"},
        {std::string("\"a\0\"", 4), 2, "control character in a string (must be escaped)"},
        {std::string("[1\0]", 4), 2, "expected ',' or ']' in an array"},
        {std::string("\0", 1), 0, "unexpected character, expected a value"},
        {std::string("1\0", 2), 1, "unexpected text after the document"},
        {"-", 1, "invalid number"},
        {"-a", 1, "invalid number"},
        {"1e", 2, "invalid number: digits expected in the exponent"},
        {"0.e1", 2, "invalid number: digits expected after '.'"},
        {"t", 0, "invalid literal"},
        {"fals", 0, "invalid literal"},
        {"nul", 0, "invalid literal"},
        {"[", 1, "unexpected end of text, expected a value"},
        {"[1", 2, "unexpected end of text in an array"},
        {"[1 ", 3, "unexpected end of text in an array"},
        {"{", 1, "expected a member name in quotes"},
        {"{\"a\"", 4, "expected ':' after a member name"},
        {"{\"a\" ", 5, "expected ':' after a member name"},
        {"{\"a\":", 5, "unexpected end of text, expected a value"},
        {"{\"a\":1", 6, "unexpected end of text in an object"},
        {"{\"a\":1,", 7, "expected a member name in quotes"},
        {"{\"a\":1, }", 8, "expected a member name in quotes"},
    };
    for (const Refusal& r : refusals) {
        try {
            JsonDocument::Parse(r.text);
            ADD_FAILURE() << "accepted: " << r.text;
        } catch (const JsonError& e) {
            EXPECT_EQ(e.offset, r.offset) << r.text;
            EXPECT_STREQ(e.what(), r.what) << r.text;
        }
    }
}

TEST(JsonDocument, CopiesStayReadableAfterTheOriginalIsGone) {
    JsonDocument copy;
    {
        // The escape makes the expected AB differ from the source bytes, so the copy has to carry
        // decoded text as well as values. The inner scope destroys d before anything is read from
        // the copy.
        const JsonDocument d = JsonDocument::Parse("{\"key\":\"A\\u0042\",\"n\":[1,2]}");
        copy = d;
    }
    const JsonDocument::Value* key = copy.Find(copy.Root(), "key");
    ASSERT_TRUE(key);
    EXPECT_EQ(copy.Text(*key), "AB");
    EXPECT_EQ(copy.Size(*copy.Find(copy.Root(), "n")), 2u);
    EXPECT_EQ(copy.Find(copy.Root(), "nope"), nullptr);
    EXPECT_EQ(copy.Find(*key, "key"), nullptr) << "a string has no members";
}

// A document parsed into the storage an earlier, bigger one left behind (and one replaced by
// assignment) reads only its own values, and stays intact while later documents come and go.
TEST(JsonDocument, ReusedStorageHoldsOnlyTheNewDocument) {
    std::string big = "{\"list\":[";
    // Every element but the first has an escaped string, so the big document leaves behind 499
    // decoded texts as well as 500 objects. The first element also goes without the leading comma.
    for (int k = 0; k < 500; ++k)
        big += (k ? ",{\"k\":\"x\\u0041\",\"v\":" : "{\"k\":\"y\",\"v\":") + std::to_string(k) + "}";
    big += "]}";
    JsonDocument kept = JsonDocument::Parse(big);
    EXPECT_EQ(kept.Size(*kept.Find(kept.Root(), "list")), 500u);
    // An element or string left over from the big document would show up in the printed form.
    kept = JsonDocument::Parse("{\"a\":[true,\"b\\u0043\"]}");
    EXPECT_EQ(Show(kept, kept.Root()), "{a:[true,'bC']}");
    // kept stays alive while these two are parsed and destroyed, so the checks after the loop
    // would reveal storage shared with them.
    for (const char* text : {"[1,2,3]", "{\"z\":null}"}) {
        const JsonDocument d = JsonDocument::Parse(text);
        EXPECT_EQ(Show(d, d.Root()), text[0] == '[' ? "[i:1,i:2,i:3]" : "{z:null}");
    }
    const JsonDocument copy = kept;
    EXPECT_EQ(Show(kept, kept.Root()), "{a:[true,'bC']}");
    EXPECT_EQ(Show(copy, copy.Root()), "{a:[true,'bC']}");
}

}  // namespace
}  // namespace hexpop
