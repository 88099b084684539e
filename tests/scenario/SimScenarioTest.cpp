/*
 * Checks scripted play at two levels: in-process through RunScript, and as the finished program
 * started by Sim with its `sim` command. The in-process tests compare the checksums and the final
 * report that RunScript hands back. The command tests look only at what a caller of the program
 * sees: exit code, standard output and standard error. Both kinds take their content directory
 * from Content() and mostly share one small fixture level, so their expected numbers depend on
 * that fixture.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

namespace fs = std::filesystem;

std::string Content() {
    const char* env = std::getenv("HEXPOP_CONTENT");
    return env ? env : "build/content";
}

// Leaves the rotation at its default; tests that need the keys as written must set it themselves.
LevelSession::Options SmallLevel(uint64_t seed) {
    LevelSession::Options o;
    o.content = Content();
    o.seed = seed;
    o.level = 2;
    o.levelFile = Fixture("play/small_level.json");
    return o;
}

constexpr const char* kScript = "shoot 90\nshoot 60\nshoot 120 B\nswap\nwait 0.5\nshoot 75\n";

TEST(SimDeterminism, TheSameSeedAndScriptGiveTheSameBoards) {
    const SimRun a = RunScript(SmallLevel(11), kScript);
    const SimRun b = RunScript(SmallLevel(11), kScript);
    // RunScript returns an empty run when the level cannot be opened, and two empty runs would
    // compare equal, so an empty list must stop the test here.
    ASSERT_FALSE(a.checksums.empty());
    EXPECT_EQ(a.checksums, b.checksums);
    EXPECT_EQ(a.final, b.final);
    EXPECT_EQ(a.final["seed"], 11);
}

TEST(SimReport, HasEveryField) {
    const SimRun r = RunScript(SmallLevel(3), "wait 0.1\n");
    for (const char* key : {"level", "seed", "shots_left", "score", "stars", "combo", "nokill", "won", "lost",
                            "goal", "queue", "launcher", "board", "last_shot"})
        EXPECT_TRUE(r.final.contains(key)) << key;
    EXPECT_EQ(r.final["level"], 2);
    EXPECT_EQ(r.final["goal"]["target"], 2);
    EXPECT_EQ(r.final["shots_left"], 12);
    // Fatal on purpose: the lines below index cell 0, which an empty board would not have.
    ASSERT_EQ(r.final["board"].size(), 42u);
    const auto& first = r.final["board"][0];
    EXPECT_EQ(first["row"], 0);
    EXPECT_EQ(first["col"], 0);
}

TEST(SimReport, ForcedRotationZeroKeepsTheKeysAsWritten) {
    LevelSession::Options o = SmallLevel(5);
    o.rotation = 0;
    const SimRun r = RunScript(o, "wait 0.1\n");
    EXPECT_EQ(r.final["board"][0]["key"], "A");
    EXPECT_EQ(r.final["board"][2]["key"], "B");
    // The same options are used again, so the two runs differ in the rotation alone: cell 0 is "A"
    // with 0 and "B" with 1.
    o.rotation = 1;
    const SimRun s = RunScript(o, "wait 0.1\n");
    EXPECT_EQ(s.final["board"][0]["key"], "B") << "A turned one colour on";
}

// The program itself.
struct Cmd {
    int code;
    std::string out, err;
};

// Runs the program through the shell with its three standard streams tied to files. HEXPOP_BINARY
// must be set, as there is no default for it. The directory is named after the process id, so test
// processes running side by side keep apart, while calls within one process use it in turn.
Cmd Sim(const std::string& args, const std::string& stdinText = "") {
    const fs::path dir = fs::temp_directory_path() / ("hexpop-sim-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "stdin", out = dir / "out", err = dir / "err";
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // child opens it.
    std::ofstream(in) << stdinText;
    const std::string cmd = std::string(std::getenv("HEXPOP_BINARY")) + " sim --content " + Content() + " " +
                            args + " <" + in.string() + " >" + out.string() + " 2>" + err.string();
    const int status = std::system(cmd.c_str());
    auto slurp = [](const fs::path& p) {
        std::ifstream f(p);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // Both files are read here, before the directory is removed. A child that did not exit
    // normally gives -1, which no real exit code (0 to 255) can match.
    Cmd c{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    fs::remove_all(dir);
    return c;
}

TEST(SimCommand, PrintsTheStateAsOneJsonLine) {
    const Cmd c =
        Sim("--level-file " + Fixture("play/small_level.json") + " --seed 4 --script -", "wait 0.2\n");
    ASSERT_EQ(c.code, 0) << c.err;
    EXPECT_EQ(std::count(c.out.begin(), c.out.end(), '\n'), 1) << c.out;
    const auto j = nlohmann::json::parse(c.out);
    EXPECT_EQ(j["seed"], 4);
    EXPECT_EQ(j["level"], 2);
}

TEST(SimCommand, AsNumbersTheDocument) {
    const Cmd c = Sim("--level-file " + Fixture("play/small_level.json") + " --as 7");
    ASSERT_EQ(c.code, 0) << c.err;
    // Without --as the same file reports level 2, so the 7 can only come from the option.
    EXPECT_EQ(nlohmann::json::parse(c.out)["level"], 7);
}

TEST(SimCommand, AShippedLevelPlays) {
    const Cmd c = Sim("--level 1 --seed 9");
    ASSERT_EQ(c.code, 0) << c.err;
    const auto j = nlohmann::json::parse(c.out);
    EXPECT_EQ(j["level"], 1);
    EXPECT_GT(j["board"].size(), 10u);
}

// One rejected command line: `script` is fed to standard input and `says` must occur in the error
// text. `name` becomes part of the test's name, so it must be unique and hold only characters
// GoogleTest accepts there.
struct BadRun {
    const char* name;
    std::string args, script, says;
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BadRun& b, std::ostream* os) {
    *os << b.name;
}
class SimFailures : public ::testing::TestWithParam<BadRun> {};

TEST_P(SimFailures, ExitWithTwoAndSayWhy) {
    const BadRun b = GetParam();
    const Cmd c = Sim(b.args, b.script);
    EXPECT_EQ(c.code, 2) << c.err;
    EXPECT_NE(c.err.find(b.says), std::string::npos) << c.err;
    // A failed run must leave standard output empty, so that a reader expecting JSON never gets
    // half a report.
    EXPECT_TRUE(c.out.empty()) << c.out;
}

// In ScriptLine the first command is valid and the second is not: the message counts lines from 1,
// and the empty output shows that the bad line is refused before a state is printed.
INSTANTIATE_TEST_SUITE_P(Runs, SimFailures,
                         ::testing::Values(BadRun{"ScriptLine", "--level 1 --script -", "shoot 90\nfly 3\n",
                                                  "line 2: unknown command"},
                                           BadRun{"NoLevel", "--script -", "", "--level or --level-file"},
                                           BadRun{"MissingLevelFile", "--level-file /nonexistent/level.json",
                                                  "", "cannot be read"},
                                           BadRun{"BrokenLevelFile",
                                                  "--level-file " + Fixture("play/broken_level.json"), "",
                                                  "broken_level.json"},
                                           BadRun{"BothLevels", "--level 1 --level-file x", "", "excludes"},
                                           BadRun{"BadRotation", "--level 1 --rotation 5", "", "--rotation"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace hexpop::test
