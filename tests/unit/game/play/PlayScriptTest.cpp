/*
 * Checks how a play script's text becomes commands, how bad lines are refused, and where the
 * runner releases the aim. PlayScript::Parse looks up bubble keys in the DataManager table, so the
 * Script fixture loads the shipped one before each parsing test. ReleasePoint is a plain
 * calculation and is tested without that fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "game/data/DataManager.h"
#include "game/play/PlayScript.h"
#include "game/play/ScriptRunner.h"
#include "support/BoardHarness.h"

namespace hexpop::test {
namespace {

class Script : public ::testing::Test {
protected:
    // The order matters: the reset gives a fresh DataManager, and the content root must be set
    // before LoadData reads the Bubble table from it.
    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        eng::Resources::SetRoot(ShippedContent());
        DataManager& dm = DataManager::Instance();
        dm.dBubble = dm.LoadData(DataManager::path, "Bubble");
    }
    // Keeps the loaded table from reaching the next test.
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
};

TEST_F(Script, CommandsCommentsAndBlankLines) {
    using T = PlayScript::Command::Type;
    const auto cs = PlayScript::Parse(
        "# opening\nshoot 90\n\nshoot 45.5 A  # with a key\nswap\nbarrel 5\nwait 1.25\n", "s.txt");
    // An assertion, since the lines below index up to cs[4].
    ASSERT_EQ(cs.size(), 5u);
    EXPECT_EQ(cs[0].type, T::Shoot);
    EXPECT_EQ(cs[0].line, 2);
    EXPECT_DOUBLE_EQ(cs[1].degrees, 45.5);
    EXPECT_EQ(cs[1].key, "A");
    EXPECT_EQ(cs[2].type, T::Swap);
    EXPECT_EQ(cs[3].barrel, 5);
    EXPECT_DOUBLE_EQ(cs[4].seconds, 1.25);
    EXPECT_EQ(cs[4].line, 7);
}

// A line that must be refused and a piece of the message that must explain why.
struct BadLine {
    const char* text;
    const char* says;
};
class BadScripts : public Script, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadScripts, NameTheLine) {
    const BadLine c = GetParam();
    try {
        PlayScript::Parse(std::string("shoot 90\n") + c.text + "\n", "s.txt");
        FAIL() << "accepted: " << c.text;
    } catch (const ScriptError& e) {
        // Just ScriptError is caught; an exception of another type fails the test.
        EXPECT_NE(std::string(e.what()).find("s.txt line 2: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, BadScripts,
                         ::testing::Values(BadLine{"jump", "unknown command"}, BadLine{"shoot", "shoot DEG"},
                                           BadLine{"shoot up", "not an angle"},
                                           BadLine{"shoot 90 NOPE", "Bubble"},
                                           BadLine{"shoot nan", "not an angle"},
                                           BadLine{"barrel 6", "1 to 5"}, BadLine{"barrel 2.5", "1 to 5"},
                                           BadLine{"booster 4", "1 to 3"}, BadLine{"wait -1", "wait SECONDS"},
                                           BadLine{"swap now", "no argument"}));

// The point must lie on the ray from s, within the 720 wide screen and below 95 % of its height,
// 1216. At 20 degrees the right edge is 360 away, which allows a length of 360 / cos 20, about
// 383, still above the 300 asked for. At 90 degrees the height is the limit, 1216 - 234 = 982.
TEST(ReleasePoint, KeepsTheAskedDirectionInsideTheScreen) {
    const eng::Vec2 s{360, 234};
    for (double deg : {20.0, 45.0, 90.0, 135.0, 160.0}) {
        const double r = deg * 3.14159265358979323846 / 180;
        const eng::Vec2 d{static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
        const eng::Vec2 p = ScriptRunner::ReleasePoint(s, d);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 720);
        EXPECT_LT(p.y, 0.95f * 1280);
        const eng::Vec2 v = (p - s).Normalized();
        EXPECT_NEAR(v.x, d.x, 1e-5) << deg;
        EXPECT_NEAR(v.y, d.y, 1e-5) << deg;
        EXPECT_GT((p - s).Length(), 300) << "far enough that the aim's depth does not matter";
    }
}

}  // namespace
}  // namespace hexpop::test
