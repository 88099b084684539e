#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/MapScene.h"
#include "game/play/AutoPlayer.h"
#include "game/play/GameScene.h"
#include "game/play/GameUI.h"
#include "game/profile/PayManager.h"
#include "game/ui/GameScenes.h"
#include "game/ui/RewardDisplay.h"
#include "game/ui/UIStacking.h"
#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

// Falls back to a path relative to the working directory when the variable is unset.
std::string Content() {
    const char* env = std::getenv("HEXPOP_CONTENT");
    return env ? env : "build/content";
}

struct Played {
    AutoPlayer::Result result;
    nlohmann::ordered_json final;
};

// One game of a shipped level by the bot, in-process; `after` runs once the bot is done, while
// the game scene is still there.
Played PlayLevel(int level, uint64_t seed, AutoPlayer::Mode mode,
                 const std::function<void(eng::World&, eng::App&)>& after = nullptr) {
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
        // What follows the game may change scenes.
        if (after) {
            GameScenes::Register();
            MapScene::Register();
        }
        session.Enter(world);
        ScriptRunner runner(
            {[&] { return loop.RunFrame(); }, [&](const eng::InputEvent& e) { loop.Inject(e); }}, seed);
        std::string why;
        if (!runner.WaitForPlay(why)) {
            ADD_FAILURE() << why;
            return p;
        }
        p.result = AutoPlayer(mode, seed).Play(runner);
        p.final = runner.State();
        if (after) after(world, loop);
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

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class AutoplayLevels : public ::testing::TestWithParam<Case> {};

// The win bot wins and the lose bot loses, each game ending without a fault: levels that teach
// plain elves, fire, hanging points, touch-pops and the flying elf, and generated levels of the
// later mechanics; random aims and swaps on the last hand-made level end too, and so do the casual
// player's games (its misses are aims it chose to fire, so the march still predicts every landing).
TEST_P(AutoplayLevels, EndsAsTheBotPlaysIt) {
    const Case& c = GetParam();
    const Played p = PlayLevel(c.level, c.seed, c.mode);
    EXPECT_EQ(p.result.fault, "") << p.result.script;
    EXPECT_GT(p.result.shots, 0);
    EXPECT_EQ(p.result.mispredicted, 0) << "the march the bot aims with is the launcher's own";
    if (c.mode == AutoPlayer::Mode::Random || c.mode == AutoPlayer::Mode::Human) {
        EXPECT_NE(p.result.won, p.result.lost) << p.final.dump();
        return;
    }
    if (LevelManager::IsBossLevel(c.level)) {
        ASSERT_TRUE(p.final.contains("boss")) << p.final.dump();
        EXPECT_LE(p.final["boss"]["hp"].get<int>(), 100);
        EXPECT_GT(p.final["boss"]["shots"].get<int>(), 0);
    }
    const bool win = c.mode == AutoPlayer::Mode::Win;
    EXPECT_EQ(p.result.won, win) << p.final.dump();
    EXPECT_EQ(p.result.lost, !win) << p.final.dump();
    EXPECT_EQ(p.final["won"], win);
    if (win) {
        EXPECT_EQ(p.final["goal"]["done"], p.final["goal"]["target"]);
        // A challenge level shows no star bar: its stars stay 0.
        if (!LevelManager::IsChallengeLevel(c.level)) {
            EXPECT_GE(p.final["stars"].get<int>(), 1);
        }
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
                                           Case{"Level30Random", 30, 4, AutoPlayer::Mode::Random},
                                           Case{"Level6FireHuman", 6, 2, AutoPlayer::Mode::Human},
                                           Case{"Level24BarrelsHuman", 24, 1, AutoPlayer::Mode::Human},
                                           Case{"Boss80004Human", 80004, 3, AutoPlayer::Mode::Human},
                                           // Generated levels: a fortress, the first spikes, the
                                           // four-barrel blast, a flying elf behind walls, chains
                                           // lost.
                                           Case{"Level35FortressWin", 35, 1, AutoPlayer::Mode::Win},
                                           Case{"Level36SpikesWin", 36, 3, AutoPlayer::Mode::Win},
                                           Case{"Level44FourBarrelBlastWin", 44, 1, AutoPlayer::Mode::Win},
                                           Case{"Level50FlyingElfWin", 50, 1, AutoPlayer::Mode::Win},
                                           Case{"Level41ChainsLose", 41, 1, AutoPlayer::Mode::Lose},
                                           // The first level of each later mechanic, and a
                                           // challenge level.
                                           Case{"Level51MirrorWin", 51, 3, AutoPlayer::Mode::Win},
                                           Case{"Level76ColourChangersWin", 76, 1, AutoPlayer::Mode::Win},
                                           Case{"Level81EnergyWin", 81, 3, AutoPlayer::Mode::Win},
                                           Case{"Level101IceBlocksWin", 101, 3, AutoPlayer::Mode::Win},
                                           Case{"Level126DoorsWin", 126, 1, AutoPlayer::Mode::Win},
                                           Case{"Level151SpiderWin", 151, 1, AutoPlayer::Mode::Win},
                                           Case{"Level301DyeWin", 301, 1, AutoPlayer::Mode::Win},
                                           Case{"Level451FillWin", 451, 1, AutoPlayer::Mode::Win},
                                           Case{"Level501DotsWin", 501, 1, AutoPlayer::Mode::Win},
                                           Case{"Level551GemBlocksWin", 551, 1, AutoPlayer::Mode::Win},
                                           Case{"Challenge10001Win", 10001, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80001Win", 80001, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80002Win", 80002, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80003Win", 80003, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80004Win", 80004, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80005Win", 80005, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80006Win", 80006, 2, AutoPlayer::Mode::Win},
                                           Case{"Boss80007Win", 80007, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80008Win", 80008, 2, AutoPlayer::Mode::Win},
                                           Case{"Boss80009Win", 80009, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80010Win", 80010, 1, AutoPlayer::Mode::Win},
                                           Case{"Boss80003Lose", 80003, 1, AutoPlayer::Mode::Lose},
                                           Case{"Boss80010Random", 80010, 4, AutoPlayer::Mode::Random}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game is the same game every time, and the script the bot reports (its waits for pushed
// bubbles and for the flying elf included) plays it again through the headless game; the casual
// player's misses come from its own stream, which the game never reads.
TEST(Autoplay, TheReportedScriptReplaysTheGame) {
    struct Game {
        int level;
        uint64_t seed;
        AutoPlayer::Mode mode;
    };
    for (const auto& [level, seed, mode] :
         {Game{25, 3, AutoPlayer::Mode::Win}, Game{29, 10, AutoPlayer::Mode::Win},
          Game{80005, 2, AutoPlayer::Mode::Win}, Game{17, 3, AutoPlayer::Mode::Human},
          Game{25, 1, AutoPlayer::Mode::Human}}) {
        const Played first = PlayLevel(level, seed, mode);
        const Played second = PlayLevel(level, seed, mode);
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

// A boss level ends through its reward: the "hua6" rewards are credited and shown together on the
// reward display over the HUD, and 2.5 s later the game leaves for the flower garden with the
// display still up (a run started in the level boots on the way, and lands on the map: the garden
// of its fresh profile is closed).
TEST(Autoplay, ABossWinCreditsItsRewardAndLeavesForTheGarden) {
    int before = 0, after = 0, firstBossWon = 0;
    std::string scene;
    RewardList shown;
    bool overHud = false, upAtTheChange = false;
    const auto wealth = [] {
        DataManager& dm = DataManager::Instance();
        int sum = dm.GetUserDataI("DB_GB") + dm.GetUserDataI("DB_GOLD");
        for (int type = 0; type <= 6; ++type) sum += PayManager::GetSkillCount(type);
        return sum;
    };
    const Played p = PlayLevel(80001, 1, AutoPlayer::Mode::Win, [&](eng::World& world, eng::App& loop) {
        before = wealth();
        for (int f = 0; f < 10 * 60 && world.sceneName() == GameScene::kName; ++f) {
            if (RewardDisplay* d = RewardDisplay::Current(); d && GameUI::instance) {
                if (shown.empty()) {
                    shown = d->shown();
                    overHud = d->node()->parent() == GameUI::instance->canvas.get() &&
                              UIStacking::OrderOf(d->node()) > 0;
                }
                upAtTheChange = !d->closing();
            }
            loop.RunFrame();
        }
        for (int f = 0; f < 60; ++f) loop.RunFrame();
        scene = world.sceneName();
        after = wealth();
        firstBossWon = DataManager::Instance().GetUserDataI("HuangchongbossFirst");
    });
    ASSERT_TRUE(p.result.won) << p.result.fault;
    EXPECT_GT(after, before) << "row 1 of hua6 always gives something";
    EXPECT_FALSE(shown.empty()) << "the reward display shows what was credited";
    EXPECT_TRUE(overHud) << "on the HUD's canvas, raised above it";
    EXPECT_TRUE(upAtTheChange) << "nobody closed it: the scene changed all the same";
    EXPECT_EQ(scene, "MapScene");
    EXPECT_EQ(firstBossWon, 1);
}

TEST(Autoplay, CommandPrintsOneLinePerGameAndRejectsBadRanges) {
    const std::string bin = std::getenv("HEXPOP_BINARY");
    // Returns the exit code, or -1 if the process did not exit normally. Standard error is
    // discarded, so out holds nothing but the report lines.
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
    // Takes newline-terminated lines only; a tail without a newline would be left out and show up
    // in the count below.
    for (size_t at = 0, nl; (nl = out.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(nlohmann::json::parse(out.substr(at, nl - at)));
    // Two levels times two seeds give four games, with the seed changing fastest: index 1 is level
    // 1 with seed 2, and index 3 is level 2.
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
    // Exit code 1 means a game failed to run, while the malformed arguments further down give 2.
    EXPECT_EQ(run("--level 9999", missing), 1) << missing;
    const auto fault = nlohmann::json::parse(missing.substr(0, missing.find('\n')));
    EXPECT_NE(fault["fault"].get<std::string>().find("Level_9999"), std::string::npos) << missing;
    EXPECT_FALSE(fault["won"]);
    EXPECT_FALSE(fault["lost"]);
    // In turn: a reversed range, a non-number, a range from zero, two conflicting options, an
    // unknown mode and no arguments.
    for (const char* bad :
         {"--levels 3-1", "--levels x", "--levels 0-2", "--level 1 --levels 1-2", "--mode draw", ""}) {
        std::string ignored;
        EXPECT_EQ(run(bad, ignored), 2) << bad;
    }
}

}  // namespace
}  // namespace hexpop::test
