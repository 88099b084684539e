/*
 * Checks how a level ends and what a shot reports, on tiny boards written inside the tests. Level
 * turns rows of keys into a JSON level document, Options wraps that text with a fixed seed and no
 * rotation, and RunScript plays the scripted shots. The assertions then read the reported states,
 * one for each shot played.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "scenario/SimHarness.h"

namespace hexpop::test {
namespace {

std::string Content() {
    const char* env = std::getenv("HEXPOP_CONTENT");
    return env ? env : "build/content";
}

// A level document: rows of keys ("." empty), shots and the number of elves to rescue.
std::string Level(std::initializer_list<const char*> rows, int shots, int elves) {
    nlohmann::json cells = nlohmann::json::array();
    int r = 0;
    for (const char* row : rows) {
        // Keys are split on whitespace, so the column counts tokens: in ". . AJ" the AJ gets
        // column 2. A "." uses up a column without adding a cell. In the document x is the row and
        // y the column.
        std::istringstream in(row);
        std::string k;
        for (int c = 0; in >> k; ++c)
            if (k != ".") cells.push_back({{"key", k}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
        ++r;
    }
    nlohmann::json doc = {{"BallNumber", shots},
                          {"Star", {{"star1", 100}, {"star2", 200}, {"star3", 300}}},
                          {"ReadyBubble", {{"R1", 1}, {"R2", 1}, {"R3", 1}, {"R4", 1}}},
                          {"Gang", {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 1}, {"Gang4", 1}, {"Gang5", 1}}},
                          {"LevelType", {{"Type", 1}, {"Number", elves}}},
                          {"ObjChance", {{{"Key", "A"}, {"P", 1}}, {{"Key", "B"}, {"P", 1}}}},
                          {"bubble", cells},
                          {"sub", nlohmann::json::array()},
                          {"down", nlohmann::json::array()},
                          {"jysub", nlohmann::json::array()}};
    return doc.dump();
}

// Rotation 0 keeps the keys as written, so the colours named in the scripts match the board.
LevelSession::Options Options(const std::string& text, uint64_t seed = 3) {
    LevelSession::Options o;
    o.content = Content();
    o.seed = seed;
    o.level = 2;
    o.levelText = text;
    o.rotation = 0;
    return o;
}

TEST(LevelEnd, ShootingFreeTheLastElfWinsAndFiresTheShotsLeft) {
    // The script uses two of the eight shots, so a final count of zero shows that the win spent
    // the rest.
    const std::string level = Level({". . . . A AJ A . . . .", ". . . . B B . . . ."}, 8, 1);
    const SimRun run = RunScript(Options(level), "shoot 120 A\nshoot 60 A\n");
    ASSERT_FALSE(run.states.empty());
    EXPECT_TRUE(run.final["won"]) << run.final.dump();
    EXPECT_FALSE(run.final["lost"]);
    EXPECT_EQ(run.final["goal"]["done"], 1);
    EXPECT_EQ(run.final["shots_left"], 0) << "the shots left went up as fireworks";
    EXPECT_TRUE(run.final["board"].empty()) << "the win bonus clears the board";
    EXPECT_GT(run.final["score"].get<int>(), 100);
}

TEST(LevelEnd, RunningOutOfShotsLoses) {
    const std::string level = Level({". . . . . AJ . . . . .", ". . . . B B . . . ."}, 3, 1);
    // Four shots are scripted for a level of three; the last must be ignored, which is why three
    // states are expected.
    const SimRun run = RunScript(Options(level), "shoot 60 A\nshoot 120 A\nshoot 90 A\nshoot 90 A\n");
    EXPECT_TRUE(run.final["lost"]) << run.final.dump();
    EXPECT_FALSE(run.final["won"]);
    EXPECT_EQ(run.final["shots_left"], 0);
    EXPECT_EQ(run.states.size(), 3u) << "the level is over after the third shot";
}

TEST(LevelEnd, EveryShotReportsWhereItLanded) {
    // Column 5 is the middle of the 11-wide top row, so a vertical shot touches it. Row 1 is
    // indented by half a cell, leaving columns 4 and 5 on either side of the middle; the shot
    // settles in 4. An A among Bs matches nothing, so it stays.
    const std::string level = Level({"B B B B B B B B B B B"}, 10, 1);
    const SimRun run = RunScript(Options(level), "shoot 90 A\n");
    ASSERT_EQ(run.states.size(), 1u);
    const auto& shot = run.states[0]["last_shot"];
    EXPECT_EQ(shot["landed"], nlohmann::json::array({1, 4}));
    EXPECT_EQ(shot["touched"], nlohmann::json::array({0, 5}));
    EXPECT_EQ(shot["popped"], 0);
    // Straight up is a unit direction with y equal to 1.
    EXPECT_FLOAT_EQ(shot["dir"][1].get<float>(), 1.0f);
}

}  // namespace
}  // namespace hexpop::test
