// The shipped flying-elf levels played headless from the dealt queue: a way carved to the top
// frees the elf and wins, shots spent at the side lose with the elf where it started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

struct FlyLevelCase {
    const char* name;
    int level;
    const char* script;  // commands separated by "|"
    bool win;
    int elfRow, elfCol;  // where the elf ends
};

void PrintTo(const FlyLevelCase& c, std::ostream* os) {
    *os << c.name;
}

class FlyLevel : public ::testing::TestWithParam<FlyLevelCase> {};

std::string Lines(const std::string& s) {
    std::string out = s;
    for (char& ch : out)
        if (ch == '|') ch = '\n';
    return out + "\n";
}

std::string Repeat(const std::string& line, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += line + "|";
    return out;
}

TEST_P(FlyLevel, PlaysToItsEnd) {
    const FlyLevelCase& c = GetParam();
    LevelSession::Options o;
    const char* content = std::getenv("HEXPOP_CONTENT");
    o.content = content ? content : "build/content";
    o.seed = 1;
    o.level = c.level;
    const SimRun run = RunScript(o, Lines(c.script));
    ASSERT_FALSE(run.states.empty());
    EXPECT_TRUE(run.notes.empty()) << run.notes.front();
    const auto& f = run.final;
    EXPECT_EQ(f["won"], c.win) << f.dump();
    EXPECT_EQ(f["lost"], !c.win);
    EXPECT_EQ(f["goal"]["done"], c.win ? 1 : 0);
    EXPECT_EQ(f["elf"], nlohmann::json::array({c.elfRow, c.elfCol}));
    EXPECT_EQ(f["shots_left"], 0) << (c.win ? "the shots left went up as fireworks" : "every shot spent");
    if (c.win) {
        EXPECT_TRUE(f["board"].empty()) << "the win bonus clears the board";
        EXPECT_GT(f["stars"].get<int>(), 0);
    }
    // The same seed and script give the same game, the elf's flights included.
    if (c.win) {
        const SimRun again = RunScript(o, Lines(c.script));
        EXPECT_EQ(again.checksums, run.checksums);
    }
    // The elf never moves down and only moves between shots of the script.
    int row = 1 << 30;
    for (const auto& s : run.states) {
        EXPECT_LE(s["elf"][0].get<int>(), row);
        row = s["elf"][0].get<int>();
    }
}

const std::string kLose25 = Repeat("shoot 160", 22);
const std::string kLose29 = Repeat("shoot 160", 36);

INSTANTIATE_TEST_SUITE_P(
    Shipped, FlyLevel,
    ::testing::Values(
        FlyLevelCase{"Level25Won", 25,
                     "swap|shoot 26|shoot 23|shoot 20|swap|shoot 32|shoot 32|shoot 95|shoot 95|shoot 95|swap|"
                     "shoot 95|shoot 95",
                     true, 0, 5},
        FlyLevelCase{"Level25Lost", 25, kLose25.c_str(), false, 8, 5},
        FlyLevelCase{
            "Level29Won", 29,
            "swap|shoot 26|shoot 29|swap|shoot 50|swap|shoot 50|shoot 53|swap|shoot 98|shoot 23|swap|"
            "shoot 23|swap|shoot 116|shoot 122|shoot 20|shoot 20|shoot 20|swap|shoot 32|swap|shoot 59|"
            "swap|shoot 23|swap|shoot 68",
            true, 0, 9},
        FlyLevelCase{"Level29Lost", 29, kLose29.c_str(), false, 9, 4}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace hexpop::test
