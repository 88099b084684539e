#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/DataManager.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path SourceDir() {
    const char* dir = std::getenv("HEXPOP_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

// A text a label may hold without the language tables: digits, spaces and ASCII symbols only
// (a placeholder count, "+", "0%"). Any letter, of any script, is a word.
bool IsWordless(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80 || std::isalpha(c)) return false;
    return true;
}

// The first position from `from` on, outside string literals, where `stop(char, depth)` holds;
// depth counts the parentheses opened since `from`. npos when there is none.
template <class Stop>
size_t FindInCode(const std::string& src, size_t from, Stop stop) {
    int depth = 0;
    bool inString = false;
    for (size_t i = from; i < src.size(); ++i) {
        const char c = src[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (stop(c, depth)) return i;
    }
    return std::string::npos;
}

// The argument list of the call whose opening parenthesis is at `open` (balanced, across lines).
std::string Arguments(const std::string& src, size_t open) {
    const size_t close = FindInCode(src, open, [](char c, int depth) { return c == ')' && depth == 0; });
    return close == std::string::npos ? src.substr(open + 1) : src.substr(open + 1, close - open - 1);
}

// Text after the first top-level comma of an argument list.
std::string AfterFirstArgument(const std::string& args) {
    const size_t comma = FindInCode(args, 0, [](char c, int depth) { return c == ',' && depth == 0; });
    return comma == std::string::npos ? std::string() : args.substr(comma + 1);
}

// The string literals an argument list passes on: those at its top level or inside
// std::string(...); `joined` also those joined to other text with "+" (a composed text, or
// the start of a composed key).
std::vector<std::string> ShownLiterals(const std::string& args, bool joined) {
    std::vector<std::string> out;
    int depth = 0;
    std::vector<bool> plain = {true};  // per depth: literals here count
    auto nextNonSpace = [&](size_t i) {
        while (i < args.size() && std::isspace(static_cast<unsigned char>(args[i]))) ++i;
        return i < args.size() ? args[i] : '\0';
    };
    auto prevNonSpace = [&](size_t i) {
        while (i > 0 && std::isspace(static_cast<unsigned char>(args[i - 1]))) --i;
        return i > 0 ? args[i - 1] : '\0';
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const char c = args[i];
        if (c == '"') {
            size_t end = i + 1;
            std::string text;
            while (end < args.size() && args[end] != '"') {
                if (args[end] == '\\') ++end;
                text += args[end++];
            }
            if (plain.back() && (joined || (nextNonSpace(end + 1) != '+' && prevNonSpace(i) != '+')))
                out.push_back(text);
            i = end;
            continue;
        }
        if (c == '(') {
            ++depth;
            const bool stringCtor = i >= 11 && args.compare(i - 11, 11, "std::string") == 0;
            plain.push_back(stringCtor && plain.back());
        }
        if (c == ')' && depth > 0) {
            --depth;
            plain.pop_back();
        }
    }
    return out;
}

struct Use {
    std::string where;  // file and what names the key
    std::string key;
};

// The shipped language tables against what the templates and the code show.
class ShippedTexts : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        DataManager& dm = DataManager::Instance();
        language_ = dm.LoadData(DataManager::path, "Language");
        style_ = dm.LoadData(DataManager::path, "LanguageStyle_Simplified_Chinese");
    }
    // A key every label may be filled with: a row of "Language" with both texts, and of the
    // style table the three-argument SetLanguageFont requires.
    void ExpectKey(const Use& u) {
        SCOPED_TRACE(u.where);
        ASSERT_TRUE(language_.Has(u.key)) << "\"" << u.key << "\" is no row of Data/Language";
        for (const char* column : {"English", "Simplified_Chinese"}) {
            const std::string* text = language_.FindCell(u.key, column);
            EXPECT_TRUE(text && !text->empty()) << "Data/Language row \"" << u.key << "\": no " << column;
        }
        EXPECT_TRUE(style_.Has(u.key))
            << "\"" << u.key << "\" is no row of Data/LanguageStyle_Simplified_Chinese";
    }
    static std::vector<fs::path> Files(const fs::path& root, std::set<std::string> exts) {
        std::vector<fs::path> out;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && exts.count(e.path().extension().string())) out.push_back(e.path());
        return out;
    }
    test::TempContent shipped_{true};
    ConfigTable language_, style_;
};

// Every template: a Text's own "text" holds no words; every key a template names
// (LanguageLabel "key", SimplePanel "labels") has both languages.
TEST_F(ShippedTexts, TemplatesHoldNoWordsAndNameOnlyKeysWithBothLanguages) {
    std::vector<Use> keys;
    int texts = 0;
    for (const fs::path& file : Files(SourceDir() / "content", {".json"})) {
        const auto doc = nlohmann::json::parse(ReadAll(file), nullptr, false);
        if (doc.is_discarded()) continue;
        const std::string where = fs::relative(file, SourceDir()).string();
        std::vector<const nlohmann::json*> todo = {&doc};
        while (!todo.empty()) {
            const nlohmann::json& j = *todo.back();
            todo.pop_back();
            if (j.is_object()) {
                const std::string type = j.value("type", "");
                if (type == "Text" && j.contains("text") && j["text"].is_string()) {
                    ++texts;
                    const std::string text = j["text"];
                    EXPECT_TRUE(IsWordless(text)) << where << ": a Text holds \"" << text
                                                  << "\"; name a Language key with LanguageLabel instead";
                }
                if (type == "LanguageLabel") keys.push_back({where + " LanguageLabel", j.value("key", "")});
                if (type == "SimplePanel" && j.contains("labels"))
                    for (const auto& [path, key] : j["labels"].items())
                        keys.push_back({where + " labels." + path, key.get<std::string>()});
            }
            if (j.is_structured())
                for (const auto& child : j) todo.push_back(&child);
        }
    }
    EXPECT_GT(texts, 0) << "no template was read under " << (SourceDir() / "content");
    EXPECT_GT(keys.size(), 0u);
    for (const Use& u : keys) ExpectKey(u);
}

// The banner badges are drawn without their words: every template that shows one puts its word
// on it as a label (a badge without one reads as an empty button).
TEST_F(ShippedTexts, WordlessBadgesCarryTheirWordAsALabel) {
    const std::set<std::string> badges = {"Img/gameui/ready", "Img/gameui/go"};
    auto hasLabel = [](const nlohmann::json& node) {
        std::vector<const nlohmann::json*> todo = {&node};
        while (!todo.empty()) {
            const nlohmann::json& j = *todo.back();
            todo.pop_back();
            if (j.is_object() && j.value("type", "") == "LanguageLabel") return true;
            if (j.is_structured())
                for (const auto& child : j) todo.push_back(&child);
        }
        return false;
    };
    int shown = 0;
    for (const fs::path& file : Files(SourceDir() / "content", {".json"})) {
        const auto doc = nlohmann::json::parse(ReadAll(file), nullptr, false);
        if (doc.is_discarded()) continue;
        const std::string where = fs::relative(file, SourceDir()).string();
        std::vector<const nlohmann::json*> todo = {&doc};
        while (!todo.empty()) {
            const nlohmann::json& j = *todo.back();
            todo.pop_back();
            if (j.is_object() && j.contains("components") && j["components"].is_array())
                for (const auto& c : j["components"])
                    if (c.is_object() && c.value("type", "") == "Image" &&
                        badges.count(c.value("sprite", ""))) {
                        ++shown;
                        EXPECT_TRUE(j.contains("children") && hasLabel(j["children"]))
                            << where << ": node \"" << j.value("name", "") << "\" shows "
                            << c.value("sprite", "") << " without a LanguageLabel on it";
                    }
            if (j.is_structured())
                for (const auto& child : j) todo.push_back(&child);
        }
    }
    EXPECT_GE(shown, 2) << "the start banner and the no-more-moves notice show the ready badge";
}

// The game's code: what it puts on a label directly holds no words, and every key it names
// literally (SetLanguageFont, GetLanguage, LanguageText, PanelBind::Label) has both languages.
TEST_F(ShippedTexts, CodeShowsNoWordsAndNamesOnlyKeysWithBothLanguages) {
    // A multiplication sign before a count.
    const std::set<std::string> symbols = {"x"};
    static const std::regex keyed(R"re((SetLanguageFont|GetLanguage|LanguageText)\(\s*"(\w+)"\s*[,)])re");
    static const std::regex identifier(R"(\w+)");
    std::vector<Use> keys;
    int files = 0;
    for (const fs::path& file : Files(SourceDir() / "src" / "game", {".cpp", ".h"})) {
        ++files;
        const std::string src = ReadAll(file);
        const std::string where = fs::relative(file, SourceDir()).string();
        for (auto it = std::sregex_iterator(src.begin(), src.end(), keyed); it != std::sregex_iterator();
             ++it)
            keys.push_back({where + " " + (*it)[1].str(), (*it)[2]});
        for (size_t at = src.find(".Label("); at != std::string::npos; at = src.find(".Label(", at + 1))
            for (const std::string& l : ShownLiterals(AfterFirstArgument(Arguments(src, at + 6)), false))
                if (std::regex_match(l, identifier)) keys.push_back({where + " Label", l});
        for (size_t at = src.find("SetText("); at != std::string::npos; at = src.find("SetText(", at + 1))
            for (const std::string& l : ShownLiterals(Arguments(src, at + 7), true))
                EXPECT_TRUE(IsWordless(l) || symbols.count(l))
                    << where << ": SetText shows \"" << l << "\"; fill the label from a Language key";
    }
    EXPECT_GT(files, 100);
    EXPECT_GT(keys.size(), 50u);
    for (const Use& u : keys) ExpectKey(u);
}

}  // namespace
}  // namespace hexpop
