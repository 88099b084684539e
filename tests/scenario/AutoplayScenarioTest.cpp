#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/play/AutoPlayer.h"
#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

std::string Content() {
    const char* env = std::getenv("HEXPOP_CONTENT");
    return env ? env : "build/content";
}

struct Played {
    AutoPlayer::Result result;
    nlohmann::ordered_json final;
};

// One game of a shipped level by the bot, in-process.
Played PlayLevel(int level, uint64_t seed, AutoPlayer::Mode mode) {
    GameRuntime::Reset();
    Played p;
    {
        LevelSession session;
        LevelSession::Options o;
        o.content = Content();
        o.seed = seed;
        o.level = level;
        std::string error;
        if (session.Open(o, error) != LevelSession::Result::Ok) {
            ADD_FAILURE() << error;
            return p;
        }
        eng::World world;
        eng::NullPlatform platform;
        eng::App loop(world, platform);
        session.Enter(world);
        ScriptRunner runner(
            {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, seed);
        std::string why;
        if (!runner.WaitForPlay(why)) {
            ADD_FAILURE() << why;
            return p;
        }
        p.result = AutoPlayer(mode).Play(runner);
        p.final = runner.State();
    }
    GameRuntime::Reset();
    return p;
}

struct Case {
    const char* name;
    int level;
    uint64_t seed;
    AutoPlayer::Mode mode;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class AutoplayLevels : public ::testing::TestWithParam<Case> {};

// The win bot wins and the lose bot loses, each game ending without a fault: levels that teach
// plain elves, fire, hanging points, touch-pops and the flying elf; random aims and swaps on the
// last level end too.
TEST_P(AutoplayLevels, EndsAsTheBotPlaysIt) {
    const Case& c = GetParam();
    const Played p = PlayLevel(c.level, c.seed, c.mode);
    EXPECT_EQ(p.result.fault, "") << p.result.script;
    EXPECT_GT(p.result.shots, 0);
    EXPECT_EQ(p.result.mispredicted, 0) << "the march the bot aims with is the launcher's own";
    if (c.mode == AutoPlayer::Mode::Random) {
        EXPECT_NE(p.result.won, p.result.lost) << p.final.dump();
        return;
    }
    const bool win = c.mode == AutoPlayer::Mode::Win;
    EXPECT_EQ(p.result.won, win) << p.final.dump();
    EXPECT_EQ(p.result.lost, !win) << p.final.dump();
    EXPECT_EQ(p.final["won"], win);
    if (win) {
        EXPECT_EQ(p.final["goal"]["done"], p.final["goal"]["target"]);
        EXPECT_GE(p.final["stars"].get<int>(), 1);
    } else {
        EXPECT_EQ(p.final["shots_left"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayLevels,
                         ::testing::Values(Case{"Level1Win", 1, 1, AutoPlayer::Mode::Win},
                                           Case{"Level1Lose", 1, 2, AutoPlayer::Mode::Lose},
                                           Case{"Level6FireWin", 6, 3, AutoPlayer::Mode::Win},
                                           Case{"Level8HangingPointsWin", 8, 1, AutoPlayer::Mode::Win},
                                           Case{"Level13TouchPopLose", 13, 1, AutoPlayer::Mode::Lose},
                                           Case{"Level25FlyingElfWin", 25, 1, AutoPlayer::Mode::Win},
                                           Case{"Level30Random", 30, 4, AutoPlayer::Mode::Random}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game is the same game every time, and the script the bot reports (its waits for pushed
// bubbles and for the flying elf included) plays it again through the headless game.
TEST(Autoplay, TheReportedScriptReplaysTheGame) {
    for (const auto& [level, seed] : {std::pair{25, 3}, std::pair{29, 10}}) {
        const Played first = PlayLevel(level, seed, AutoPlayer::Mode::Win);
        const Played second = PlayLevel(level, seed, AutoPlayer::Mode::Win);
        ASSERT_EQ(first.result.fault, "") << "level " << level;
        EXPECT_EQ(first.result.script, second.result.script) << "level " << level;
        EXPECT_EQ(first.final, second.final) << "level " << level;

        LevelSession::Options o;
        o.content = Content();
        o.seed = seed;
        o.level = level;
        const SimRun replay = RunScript(o, first.result.script);
        EXPECT_EQ(replay.final["won"], first.final["won"]) << "level " << level << "\n"
                                                           << first.result.script;
        EXPECT_EQ(replay.final["score"], first.final["score"]) << "level " << level;
        EXPECT_EQ(replay.final["board"], first.final["board"]) << "level " << level;
    }
}

TEST(Autoplay, CommandPrintsOneLinePerGameAndRejectsBadRanges) {
    const std::string bin = std::getenv("HEXPOP_BINARY");
    auto run = [&](const std::string& args, std::string& out) {
        FILE* p =
            popen((bin + " autoplay --content " + Content() + " " + args + " 2>/dev/null").c_str(), "r");
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        const int status = pclose(p);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string out;
    ASSERT_EQ(run("--levels 1-2 --seeds 2 --mode lose", out), 0) << out;
    std::vector<nlohmann::json> lines;
    for (size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(nlohmann::json::parse(out.substr(at, nl - at)));
    ASSERT_EQ(lines.size(), 4u) << out;
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[1]["seed"], 2);
    EXPECT_EQ(lines[3]["level"], 2);
    for (const auto& l : lines) {
        EXPECT_TRUE(l["lost"]) << l.dump();
        EXPECT_TRUE(l["fault"].is_null()) << l.dump();
        for (const char* k : {"won", "shots", "score", "stars", "mode"}) EXPECT_TRUE(l.contains(k)) << k;
    }
    // A game that cannot be played is a fault line, and the run fails.
    std::string missing;
    EXPECT_EQ(run("--level 9999", missing), 1) << missing;
    const auto fault = nlohmann::json::parse(missing.substr(0, missing.find('\n')));
    EXPECT_NE(fault["fault"].get<std::string>().find("Level_9999"), std::string::npos) << missing;
    EXPECT_FALSE(fault["won"]);
    EXPECT_FALSE(fault["lost"]);
    for (const char* bad :
         {"--levels 3-1", "--levels x", "--levels 0-2", "--level 1 --levels 1-2", "--mode draw", ""}) {
        std::string ignored;
        EXPECT_EQ(run(bad, ignored), 2) << bad;
    }
}

}  // namespace
}  // namespace hexpop::test
