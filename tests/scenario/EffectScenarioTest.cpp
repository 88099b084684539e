// Effect bubbles in the headless game: real shots from the launcher set them off, and the
// chains, pops, falls and scores that follow are read from the game's own report.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

LevelSession::Options Level(const std::string& fixture) {
    LevelSession::Options o;
    const char* env = std::getenv("HEXPOP_CONTENT");
    o.content = env ? env : "build/content";
    o.seed = 7;
    o.level = 2;
    o.levelFile = Fixture(fixture);
    o.rotation = 0;  // keys as the fixture writes them
    return o;
}

// The first `rows` rows of a reported board, odd rows indented, "." for an empty cell.
std::string Rows(const nlohmann::ordered_json& state, int rows) {
    std::map<std::pair<int, int>, std::string> keys;
    for (const auto& c : state["board"]) keys[{c["row"].get<int>(), c["col"].get<int>()}] = c["key"];
    std::string out;
    for (int r = 0; r < rows; ++r) {
        if (r & 1) out += ' ';
        for (int c = 0; c < 11 - (r & 1); ++c) {
            auto it = keys.find({r, c});
            out += (it == keys.end() ? "." : it->second) + (c + 1 < 11 - (r & 1) ? " " : "");
        }
        out += '\n';
    }
    return out;
}

// A shot straight up lands under a fire bubble and goes with it. The fire's outer ring holds a
// lightning bubble, which clears its whole row; the row below loses its hold and drops.
TEST(EffectScenario, AShotIntoFireSetsOffTheLightningInItsReach) {
    const SimRun run = RunScript(Level("play/effects_level.json"), "shoot 90 D\n");
    const auto& s = run.final;
    EXPECT_EQ(Rows(s, 8),
              "A B C D E A B C D E A\n"
              " D E A B C D E A B C\n"
              "B C D E A B C D E A B\n"
              " E A B C D E A B C D\n"
              "C D E A . . . E A B C\n"
              " . . . . . . . . . .\n"
              ". . . . . . . . . . .\n"
              " . . . . . . . . . .\n");
    EXPECT_EQ(s["last_shot"]["touched"], nlohmann::json::array({6, 5}));
    // The fire bubble, the shot, 4 + 7 fire victims (the lightning among them), 6 more in the
    // lightning's row; the 6 left in the fire's row fall.
    EXPECT_EQ(s["last_shot"]["popped"], 19);
    EXPECT_EQ(s["last_shot"]["fell"], 6);
    // 250 for each effect bubble and effect victim, 10 for the shot, 100 for each caught bubble.
    EXPECT_EQ(s["score"], 250 + 10 + 11 * 250 + 6 * 250 + 6 * 100);
    EXPECT_EQ(s["combo"], 0) << "an effect shot that matched nothing leaves the combo alone";
    EXPECT_EQ(s["nokill"], 0);
}

// A bomb that hangs only from the group a shot pops is cut off and explodes in place: the bubble
// that hung from it is blown up (250 at once) instead of falling into a barrel.
TEST(EffectScenario, ABombCutOffExplodesAndTakesWhatHungFromIt) {
    const SimRun run = RunScript(Level("play/effects_bomb_level.json"), "shoot 90 D\n");
    const auto& s = run.final;
    EXPECT_EQ(Rows(s, 4),
              "A B C D E A B C D E A\n"
              " . . . . . . . . . .\n"
              ". . . . . . . . . . .\n"
              " . . . . . . . . . .\n");
    EXPECT_EQ(s["last_shot"]["popped"], 5) << "three of the group, the bomb and its victim";
    EXPECT_EQ(s["last_shot"]["fell"], 0);
    EXPECT_EQ(s["score"], 3 * 10 + 10 + 250);
    EXPECT_EQ(s["combo"], 1);
}

}  // namespace
}  // namespace hexpop::test
