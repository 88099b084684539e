/*
 * Checks the text formats in which the host reports to the game, from a single JSON line up to a
 * whole script. HostReport::Parse turns one line into an operation with string arguments, the
 * HostText parsers read the lists and times packed into such arguments, and HostScript reads lines
 * from a file or pipe and hands them out by frame. A refused text gives an error naming the
 * trouble, and the list and time parsers then leave the caller's output as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/platform/HostReport.h"
#include "game/platform/HostScript.h"
#include "game/platform/HostText.h"

namespace fs = std::filesystem;
using hexpop::HostReport;
using hexpop::HostText;

namespace {

// One input line with its expected outcome. With op set, the line has to parse and op, args and
// frame are compared; with op null, only the error is looked at.
struct LineCase {
    const char* name;
    const char* line;
    const char* op;  // nullptr: no report
    std::vector<std::string> args;
    int64_t frame;
    const char* error;  // fragment of the error; "" for a skipped line
};

class HostReportLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(HostReportLine, Parses) {
    const LineCase& c = GetParam();
    std::string error;
    const auto r = HostReport::Parse(c.line, "t:1", error);
    if (c.op) {
        ASSERT_TRUE(r.has_value()) << error;
        EXPECT_EQ(r->op, c.op);
        EXPECT_EQ(r->args, c.args);
        EXPECT_EQ(r->frame, c.frame);
        EXPECT_EQ(r->source, "t:1");
    } else {
        EXPECT_FALSE(r.has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // An empty fragment is found in every string, so the search above proves nothing for a
        // skipped line. Blank lines and comments have to give neither a report nor an error.
        if (!*c.error) {
            EXPECT_TRUE(error.empty()) << error;
        }
    }
}

// Arguments end up as strings whatever their JSON type: true becomes "true" and 12 becomes "12",
// while 1.5 and an object are refused. Without "args" the list is empty, and without "frame" it is
// 0. The blank line ends in \r, as a line from a file with Windows line breaks would.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostReportLine,
    ::testing::Values(
        LineCase{"Purchase",
                 R"({"op": "onPaySuccessChina", "args": ["Bubble_GOLD1", "tx-1"]})",
                 "onPaySuccessChina",
                 {"Bubble_GOLD1", "tx-1"},
                 0,
                 ""},
        LineCase{"NoArgs", R"({"op":"OpenQuit"})", "OpenQuit", {}, 0, ""},
        LineCase{"BoolAndNumberArgs",
                 R"({"op":"AdReward","args":[true, 12, false]})",
                 "AdReward",
                 {"true", "12", "false"},
                 0,
                 ""},
        LineCase{"Frame",
                 R"({"frame": 120, "op":"InitTimeChina","args":["1767225600"]})",
                 "InitTimeChina",
                 {"1767225600"},
                 120,
                 ""},
        LineCase{"Blank", "   \r", nullptr, {}, 0, ""},
        LineCase{"Comment", "  # a comment", nullptr, {}, 0, ""},
        LineCase{"NotJson", R"({"op": "PayError", )", nullptr, {}, 0, "not a JSON value"},
        LineCase{"Array", R"(["onPaySuccessChina"])", nullptr, {}, 0, "not a JSON object"},
        LineCase{"NoOp", R"({"args": []})", nullptr, {}, 0, "\"op\""},
        LineCase{"EmptyOp", R"({"op": ""})", nullptr, {}, 0, "\"op\""},
        LineCase{"OpNotString", R"({"op": 5})", nullptr, {}, 0, "\"op\""},
        LineCase{"ArgsNotArray", R"({"op": "PayError", "args": "key"})", nullptr, {}, 0, "\"args\""},
        LineCase{"FloatArg", R"({"op": "PayError", "args": [1.5]})", nullptr, {}, 0, "arguments"},
        LineCase{"ObjectArg", R"({"op": "PayError", "args": [{}]})", nullptr, {}, 0, "arguments"},
        LineCase{"NegativeFrame", R"({"op": "OpenQuit", "frame": -1})", nullptr, {}, 0, "\"frame\""},
        LineCase{
            "UnknownField", R"({"op": "OpenQuit", "when": 3})", nullptr, {}, 0, "unknown field \"when\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostReport, DescribeNamesOpArgumentsAndSource) {
    HostReport r{"onPaySuccessChina", {"Bubble_GOLD1", "tx \"1\""}, 0, "r.jsonl:4"};
    EXPECT_EQ(r.Describe(), R"(onPaySuccessChina("Bubble_GOLD1", "tx \"1\"") from r.jsonl:4)");
}

// --- argument parsers ------------------------------------------------------------------

TEST(HostText, PriceList) {
    // A failed parse has to leave out equal to keep.
    std::vector<std::pair<std::string, std::string>> out, keep = {{"old", "1"}};
    std::string error;
    // The closing "|" adds no empty third item.
    ASSERT_TRUE(HostText::ParsePriceList("hexpop_bubble_gold1#¥6.00|hexpop_adsfree#¥18.00|", out, error));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], std::make_pair(std::string("hexpop_bubble_gold1"), std::string("¥6.00")));
    EXPECT_EQ(out[1].second, "¥18.00");
    // Only the first two fields of an item count, so "a#1#extra" gives {a, 1}. The new list
    // replaces the two pairs from before rather than adding to them.
    ASSERT_TRUE(HostText::ParsePriceList("a#1#extra", out, error));
    EXPECT_EQ(out, (std::vector<std::pair<std::string, std::string>>{{"a", "1"}}));
    // An empty text is a valid, empty list, and it clears out.
    ASSERT_TRUE(HostText::ParsePriceList("", out, error));
    EXPECT_TRUE(out.empty());

    out = keep;
    // Items are numbered from one in the error. The good items on both sides of the bad one are
    // dropped as well.
    EXPECT_FALSE(HostText::ParsePriceList("a#1|b-without-hash|c#3", out, error));
    EXPECT_NE(error.find("item 2 \"b-without-hash\""), std::string::npos) << error;
    EXPECT_EQ(out, keep) << "nothing of a list that does not parse is taken";
}

TEST(HostText, LevelValues) {
    // An item is two whole numbers joined by a comma, with spaces around them allowed. Another
    // separator, a third field and letters are refused, and so is 99999999999, which exceeds the
    // int32_t maximum of 2147483647. In "12,30|oops" the good first item is not kept either.
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::pair<int32_t, int32_t>> want;
    } cases[] = {
        {"12,30|13,28", true, {{12, 30}, {13, 28}}},
        {"1,5|", true, {{1, 5}}},
        {"7,|1,2|12,40||5", true, {{1, 2}, {12, 40}}},  // items of two characters or fewer are skipped
        {" 5 , 25 ", true, {{5, 25}}},
        {"", true, {}},
        {"12;30", false, {}},
        {"12,30,5", false, {}},
        {"abc,3", false, {}},
        {"12,x9", false, {}},
        {"99999999999,3", false, {}},
        {"12,30|oops", false, {}},
    };
    for (const Case& c : cases) {
        // The marker pair tells the outcomes apart: a successful parse replaces it, even with an
        // empty list, and a failed one leaves it standing.
        std::vector<std::pair<int32_t, int32_t>> out = {{-1, -1}};
        std::string error;
        EXPECT_EQ(HostText::ParseLevelValues(c.text, out, error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.want) << c.text;
        } else {
            EXPECT_EQ(out, (std::vector<std::pair<int32_t, int32_t>>{{-1, -1}})) << c.text;
            EXPECT_NE(error.find("item"), std::string::npos) << error;
        }
    }
}

TEST(HostText, ServerTime) {
    int64_t s = -1;
    std::string error;
    // An eight-digit day and an empty text count as no time given, which is different from a
    // malformed one.
    EXPECT_EQ(HostText::ParseServerTime("20260101", s, error), HostText::ServerTime::None);
    EXPECT_EQ(HostText::ParseServerTime("", s, error), HostText::ServerTime::None);
    EXPECT_EQ(HostText::ParseServerTime("1767225600", s, error), HostText::ServerTime::Time);
    EXPECT_EQ(s, 1767225600);
    EXPECT_EQ(HostText::ParseServerTime("1767225600123", s, error), HostText::ServerTime::Time);
    EXPECT_EQ(s, 1767225600) << "milliseconds after the first ten digits are ignored";
    // Reset first, because s still holds the value of the last good parse and could not show
    // whether a bad text had changed it.
    s = -1;
    EXPECT_EQ(HostText::ParseServerTime("2026-01-01 10:00", s, error), HostText::ServerTime::Bad);
    EXPECT_EQ(s, -1);
    EXPECT_NE(error.find("2026-01-01"), std::string::npos);
}

// --- the script reader -------------------------------------------------------------------

class HostScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("hexpop-hostscript-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(HostScriptTest, FileReportsComeInOrderAtTheirFramesAndBadLinesAreNamed) {
    const std::string file = (dir_ / "reports.jsonl").string();
    std::ofstream(file) << "# purchases\n"
                           R"({"op":"InitTimeChina","args":["1767225600"]})"
                           "\n"
                           "{oops\n"
                           R"({"op":"onPaySuccessChina","args":["Bubble_GOLD1","tx-1"],"frame":10})"
                           "\n"
                           R"({"op":"PayError","args":["Bubble_GOLD2"]})"
                           "\n"
                           R"({"op":"OpenQuit","frame":20})";  // no line break at the end
    hexpop::HostScript script(file);
    eng::Log::Capture log;
    // The bad line is expected to log an error, so stderr is muted around the poll. The capture
    // still records it.
    eng::Log::MuteStderr(true);
    ASSERT_TRUE(script.Open());
    auto due = script.Poll(0);
    eng::Log::MuteStderr(false);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].op, "InitTimeChina");
    EXPECT_EQ(due[0].source, file + ":2");
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(file + ":3: not a JSON value"));
    EXPECT_TRUE(script.Poll(9).empty());
    due = script.Poll(10);
    ASSERT_EQ(due.size(), 2u) << "a report without a frame waits behind the one before it";
    EXPECT_EQ(due[1].op, "PayError");
    EXPECT_FALSE(script.Finished());
    // A report's frame is the earliest one at which it may come, not an exact match: the one for
    // frame 20 arrives at the first poll after it.
    due = script.Poll(25);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].source, file + ":6");
    EXPECT_TRUE(script.Finished());
}

TEST_F(HostScriptTest, PipeDeliversLinesAsTheyAreWritten) {
    const std::string fifo = (dir_ / "host.pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    hexpop::HostScript script(fifo);
    // The pipe has no writer yet, and a plain blocking open for reading would wait for one. Open
    // and the first Poll have to return all the same.
    ASSERT_TRUE(script.Open());
    EXPECT_TRUE(script.Poll(0).empty());
    // Opening a pipe for writing blocks until a reader has it open; the script already does, so
    // this returns.
    FILE* w = std::fopen(fifo.c_str(), "w");
    ASSERT_NE(w, nullptr);
    // The second report is cut off inside its op. Poll has to deliver the complete line and keep
    // the fragment until its line break arrives.
    std::fputs(R"({"op":"PayError","args":["a"]})"
               "\n"
               R"({"op":"Pay)",
               w);
    // Without the flush the text could stay in the stdio buffer, and the poll would find nothing.
    std::fflush(w);
    auto due = script.Poll(1);
    ASSERT_EQ(due.size(), 1u);
    std::fputs(R"(Error","args":["b"]})"
               "\n",
               w);
    std::fclose(w);
    due = script.Poll(2);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].args, std::vector<std::string>{"b"});
    EXPECT_FALSE(script.Finished()) << "a pipe stays open for the next writer";
}

TEST_F(HostScriptTest, MissingFileIsAnErrorNamingIt) {
    eng::Log::Capture log;
    eng::Log::MuteStderr(true);
    hexpop::HostScript script((dir_ / "none.jsonl").string());
    EXPECT_FALSE(script.Open());
    eng::Log::MuteStderr(false);
    EXPECT_TRUE(log.Contains("none.jsonl"));
    // Polling after a failed Open is allowed and yields nothing.
    EXPECT_TRUE(script.Poll(0).empty());
}

}  // namespace
