// Boosters in the headless game: a tap on an in-level button turns the front shot, the shot
// fired afterwards goes off as that booster, and an empty stock opens the purchase panel.
#include <gtest/gtest.h>

#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

LevelSession::Options Level(int bombs) {
    LevelSession::Options o;
    const char* env = std::getenv("HEXPOP_CONTENT");
    o.content = env ? env : "build/content";
    o.seed = 7;
    o.level = 2;
    o.levelFile = Fixture("play/small_level.json");
    o.rotation = 0;
    o.profileEntries = {{"168DB_SkillOpen_4", int32_t{1}}, {"168DB_Skill_Count_4", int32_t{bombs}}};
    return o;
}

TEST(BoosterScenario, TheBombButtonTurnsTheNextShotAndItGoesOffAsABomb) {
    const SimRun run = RunScript(Level(1), "booster 1\nshoot 90\n");
    ASSERT_EQ(run.states.size(), 2u);
    ASSERT_TRUE(run.notes.empty()) << run.notes.front();
    const auto& turned = run.states[0];
    EXPECT_EQ(turned["queue"][0], "BB");
    const int shots = turned["shots_left"];
    const auto& fired = run.states[1];
    EXPECT_EQ(fired["shots_left"].get<int>(), shots - 1) << "the tap itself fired nothing";
    EXPECT_LT(fired["board"].size(), turned["board"].size());
    EXPECT_NE(fired["queue"][0], "BB");
}

TEST(BoosterScenario, WithNoStockTheButtonLeavesTheShotAsItIs) {
    const SimRun run = RunScript(Level(0), "booster 1\n");
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_NE(run.states[0]["queue"][0], "BB");
}

}  // namespace
}  // namespace hexpop::test
