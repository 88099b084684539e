/*
 * Checks what LevelManager makes of a JSON level document: the fields it fills, the file it picks
 * for a level number, the help it grants after losses, and the message it leaves when a document
 * is unusable. Most cases take the document from BaseLevel, change the part they test, write it
 * with Put and load it by number. The results are then read from the LevelManager and DataManager
 * singletons, which outlive a load, so the order of loads within a test matters. The cell test
 * skips the files and calls LevelDocument on text directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/data/DataManager.h"
#include "game/data/LevelDocument.h"
#include "game/data/LevelManager.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

using nlohmann::json;
using test::TempContent;

// "x" carries the row and "y" the column, the reverse of what the letters suggest: Cell("AJ", 0,
// 1) is row 0, column 1.
json Cell(const std::string& key, int row, int col) {
    return {{"key", key}, {"x", row}, {"y", col}, {"s", 0}, {"i", 0}};
}

// A small sound level document; cases change what they test.
json BaseLevel() {
    // The tests count on these numbers: 30 shots, a first star at 1000, three bubbles and two
    // chances. The two "P" weights differ in form on purpose, one text and one number, so each
    // load of this document goes through both ways of reading a weight.
    return {{"BallNumber", 30},
            {"Star", {{"star1", 1000}, {"star2", 2000}, {"star3", 3000}}},
            {"ReadyBubble", {{"R1", 1}, {"R2", 0}, {"R3", 0}, {"R4", 2}}},
            {"Gang", {{"Gang1", 0}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 0}, {"Gang5", 0}}},
            {"LevelType", {{"Type", 1}, {"Number", 2}}},
            {"ObjChance", json::array({{{"Key", "A"}, {"P", "60"}}, {{"Key", "B"}, {"P", 40}}})},
            {"bubble", json::array({Cell("A", 0, 0), Cell("AJ", 0, 1), Cell("B", 1, 0)})},
            {"sub", json::array({Cell("S", 0, 0)})},
            {"jysub", json::array()},
            {"down", json::array({Cell("MF1", 1, 0)})}};
}

class LevelLoad : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The flag and the hooks are static, so a value set by an earlier test would still hold
        // here.
        LevelManager::bWwwDataFlag = false;
        LevelManager::Hooks = {};
        // A fixed seed makes the random draws, such as the boss level, the same on each run.
        eng::Random::SeedAll(7);
    }
    void TearDown() override {
        // The hooks set by the tests capture local variables by reference. They must go before
        // another load can call them, since those locals end with the test body.
        LevelManager::Hooks = {};
        DataTest::TearDown();
    }
    // A second Put for the same level overwrites the first, which is how a test changes a document
    // between two loads.
    void Put(int n, const json& doc) { content.Write("Data/level/" + FileFor(n) + ".txt", doc.dump()); }
    // Mirrors the naming rule of the loader: plain names below 102, from 10001 to 19999 and from
    // 80000 up, and the suffix "_1" for the rest. So 101 gives Level_101, but 102 gives
    // Level_102_1.
    static std::string FileFor(int n) {
        if (n >= 80000 || (n >= 10001 && n <= 19999) || n < 102) return "Level_" + std::to_string(n);
        return "Level_" + std::to_string(n) + "_1";
    }
    // Returns the singleton, so the references from two calls are the same object. Check the
    // outcome of one load before starting the next.
    LevelManager& Load(int n) {
        LevelManager& lm = LevelManager::Instance();
        lm.LoadLevelData(n);
        return lm;
    }
    TempContent content;
};

TEST_F(LevelLoad, FillsEveryFieldFromTheDocument) {
    json doc = BaseLevel();
    // The row comes as text and the column as a number, and they differ, so both forms are read
    // and a swap of row and column would show.
    doc["bubble"][0] = {{"key", "A"}, {"x", "2"}, {"y", 7}, {"s", 0}, {"i", 0}};
    // The fraction is dropped, not rounded: 2000.9 is expected as 2000.
    doc["Star"]["star2"] = 2000.9;
    Put(5, doc);
    LevelManager& lm = Load(5);
    ASSERT_TRUE(lm.bLoadOver) << lm.sLoadError;
    EXPECT_EQ(lm.iBubbleCount, 30);
    EXPECT_EQ(std::tie(lm.star1, lm.star2, lm.star3), std::make_tuple(1000, 2000, 3000));
    EXPECT_EQ(std::tie(lm.R1, lm.R2, lm.R3, lm.R4), std::make_tuple(1, 0, 0, 2));
    EXPECT_TRUE(lm.GetGangSkill(2));
    EXPECT_FALSE(lm.GetGangSkill(1));
    // Barrels are numbered from 1 to 5; the numbers just outside, 0 and 6, answer false.
    EXPECT_FALSE(lm.GetGangSkill(0));
    EXPECT_FALSE(lm.GetGangSkill(6));
    EXPECT_EQ(std::tie(lm.iLevelType, lm.iLevelCount), std::make_tuple(1, 2));
    const std::vector<LevelManager::LevelObject> chance = {{"A", 60}, {"B", 40}};
    EXPECT_EQ(lm.gemSpawnChance, chance);
    ASSERT_EQ(lm.LTbubble.size(), 3u);
    EXPECT_EQ(lm.LTbubble[0], (BUBBLEDATA{"A", 2, 7, 0, 0})) << "x is the row, y the column";
    EXPECT_EQ(lm.LTsub.size(), 1u);
    EXPECT_EQ(lm.LTDown.size(), 1u);
    EXPECT_FALSE(lm.bflylevel);
    EXPECT_FALSE(lm.bBossHuang);
    EXPECT_TRUE(lm.LTbubbleBoss.empty());
    // This one is not reset by a load: the first leaves 1, and a second load of the same level
    // leaves 2, as the replacement test below expects.
    EXPECT_EQ(lm.iFailureAll, 1);
    EXPECT_EQ(lm.ijiesuanScore, 1000);
    EXPECT_TRUE(lm.isNew);
    EXPECT_TRUE(DataManager::Instance().bFirstLose);
    EXPECT_EQ(DataManager::Instance().iDareBushu, 30);
}

TEST_F(LevelLoad, FileNamesByRange) {
    struct Case {
        int level;
        const char* file;
    };
    // The levels sit on both sides of each border: 101 and 102, 10000 and 10001, 19999 and 20000.
    // The names are written out, not built with FileFor, so that the helper's copy of the rule is
    // not what gets tested.
    const Case cases[] = {{1, "Level_1"},         {101, "Level_101"},       {102, "Level_102_1"},
                          {600, "Level_600_1"},   {10000, "Level_10000_1"}, {10001, "Level_10001"},
                          {12345, "Level_12345"}, {19999, "Level_19999"},   {20000, "Level_20000_1"}};
    for (const Case& c : cases) {
        content.Write(std::string("Data/level/") + c.file + ".txt", BaseLevel().dump());
        EXPECT_TRUE(Load(c.level).bLoadOver)
            << c.level << " should load " << c.file << ": " << LevelManager::Instance().sLoadError;
    }
}

TEST_F(LevelLoad, ShotBudgetOverrideAndMinimum) {
    struct Case {
        const char* name;
        int ballNumber;
        int stored;  // "DB_Level" + N, 0 = not stored
        int expected;
    };
    // The minimum of three applies last, whichever source gave the number: a stored 2 first
    // replaces the document's 30 and is then raised to 3.
    const Case cases[] = {{"document", 30, 0, 30},
                          {"raised to three", 1, 0, 3},
                          {"zero raised to three", 0, 0, 3},
                          {"stored override wins", 30, 25, 25},
                          {"override below three is raised", 30, 2, 3}};
    for (const Case& c : cases) {
        // Each case starts afresh, so that a number stored for one case does not decide the next.
        ResetWorld();
        json doc = BaseLevel();
        doc["BallNumber"] = c.ballNumber;
        Put(7, doc);
        if (c.stored) DataManager::Instance().SaveUserDate("DB_Level7", c.stored);
        EXPECT_EQ(Load(7).iBubbleCount, c.expected) << c.name;
    }
}

TEST_F(LevelLoad, FirstBossLoadAdvancesByOneLaterOnesByOneToTen) {
    // File 80011 lies past the range that may be drawn. With it present, a step too far would load
    // normally and show up in the index checks.
    for (int n = 80001; n <= 80011; ++n) Put(n, BaseLevel());
    LevelManager& lm = LevelManager::Instance();
    lm.iNowSelectLevelIndex = 80000;
    int checks = 0;
    LevelManager::Hooks.CheckBossLevel = [&] { ++checks; };
    // -1 asks for the level in iNowSelectLevelIndex. From 80000, the first such load goes to 80001
    // without a draw and stores DB_FirstInHuangchong, which marks the later loads as no longer the
    // first.
    lm.LoadLevelData(-1);
    EXPECT_EQ(lm.iNowSelectLevelIndex, 80001);
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_FirstInHuangchong"), 1);
    ASSERT_TRUE(lm.bLoadOver) << lm.sLoadError;
    EXPECT_TRUE(lm.bBossHuang);
    // A boss load keeps the bubbles in a second list too; an ordinary load leaves that list empty.
    EXPECT_EQ(lm.LTbubbleBoss, lm.LTbubble);
    EXPECT_EQ(checks, 1);
    for (int k = 0; k < 20; ++k) {
        // From the garden (80000), and as a restart of the level just played: the step counts
        // from the start of the range, so a restart never walks past the last boss level.
        if (k % 2 == 0) lm.iNowSelectLevelIndex = 80000;
        lm.LoadLevelData(-1);
        EXPECT_GE(lm.iNowSelectLevelIndex, 80001);
        EXPECT_LE(lm.iNowSelectLevelIndex, 80010);
        EXPECT_TRUE(lm.bLoadOver) << lm.sLoadError;
        EXPECT_EQ(lm.LTbubbleBoss.size(), lm.LTbubble.size()) << "replaced, not appended";
    }
    // A development run that names a boss level lands on it.
    LevelManager::iDevBossLevel = 80007;
    lm.LoadLevelData(-1);
    // Put back before any check: the member is static, and while it is set it overrides the draw.
    LevelManager::iDevBossLevel = 0;
    EXPECT_EQ(lm.iNowSelectLevelIndex, 80007);
}

TEST_F(LevelLoad, FlyingLayerFromJysub) {
    json doc = BaseLevel();
    Put(3, doc);
    // Starts as true, so that the later check for false can pass only if the hook was really
    // called.
    bool fly = true;
    LevelManager::Hooks.GoalIcons = [&](bool f) { fly = f; };
    EXPECT_FALSE(Load(3).bflylevel);
    EXPECT_FALSE(fly);
    // A single cell in "jysub" is enough to make the level a flying one.
    doc["jysub"] = json::array({Cell("JY", 5, 5)});
    Put(3, doc);
    EXPECT_TRUE(Load(3).bflylevel);
    EXPECT_TRUE(fly);
}

TEST_F(LevelLoad, EveryLoadReplacesTheListsAndResetsTheCounters) {
    Put(4, BaseLevel());
    LevelManager& lm = Load(4);
    // Values such as a played level could leave behind, all different from what a load sets, so
    // each check below proves a reset.
    lm.iNowStar = 2;
    lm.RBubbleSum = 9;
    lm.bstartbubble = true;
    lm.ijiesuanScore = 5000;
    lm.bExit = lm.bRstart = lm.bLastWin = lm.bLoseGame = lm.bGoNextMap = lm.bFirstInMap = true;
    lm.isNew = false;
    lm.LoadLevelData(4);
    // Lists that were appended to would hold six bubbles and four chances after the second load.
    EXPECT_EQ(lm.LTbubble.size(), 3u);
    EXPECT_EQ(lm.gemSpawnChance.size(), 2u);
    EXPECT_EQ(lm.iNowStar, 0);
    EXPECT_EQ(lm.RBubbleSum, 0);
    EXPECT_FALSE(lm.bstartbubble);
    EXPECT_EQ(lm.ijiesuanScore, 1000);
    EXPECT_FALSE(lm.bExit || lm.bRstart || lm.bLastWin || lm.bLoseGame || lm.bGoNextMap || lm.bFirstInMap);
    EXPECT_TRUE(lm.isNew);
    EXPECT_EQ(lm.iFailureAll, 2);
}

TEST_F(LevelLoad, HooksRunInOrderWhenComponentsExist) {
    Put(2, BaseLevel());
    std::vector<std::string> calls;
    LevelManager::Hooks.GoalIcons = [&](bool) { calls.push_back("icons"); };
    LevelManager::Hooks.InitMubiao = [&] { calls.push_back("mubiao"); };
    LevelManager::Hooks.ClearPlay = [&] { calls.push_back("clearplay"); };
    LevelManager::Hooks.InitStarData = [&] {
        // The entry depends on bLoadOver at the moment of the call, so the one comparison below
        // checks both the order of the hooks and that the flag is set before the star data is
        // initialised.
        calls.push_back(LevelManager::Instance().bLoadOver ? "stars after load" : "stars too early");
    };
    Load(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"icons", "mubiao", "clearplay", "stars after load"}));
}

TEST_F(LevelLoad, ChallengeLevelsTakeTheCarriedShotsAndDrawBoosters) {
    json doc = BaseLevel();
    // With all barrels off in the document, a barrel found on after the load must have been drawn.
    doc["Gang"] = {{"Gang1", 0}, {"Gang2", 0}, {"Gang3", 0}, {"Gang4", 0}, {"Gang5", 0}};
    Put(10005, doc);
    LevelManager& lm = LevelManager::Instance();
    DataManager& dm = DataManager::Instance();
    // Indexed by barrel number, so slots 0 and 3 stay unused; barrel 3 takes no part in the draw.
    int counts[6] = {};
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // A new seed for each load gives 300 different draws that still repeat exactly from run to
        // run.
        eng::Random::SeedAll(seed);
        // At index 0 the shots come from the document and are also written to iDareBushu; at a
        // later index, as below with 2, the carried number is used instead.
        lm.dareIndex = 0;
        lm.LoadLevelData(10005);
        ASSERT_TRUE(lm.bLoadOver) << lm.sLoadError;
        EXPECT_EQ(dm.iDareBushu, 30);
        EXPECT_EQ(lm.G3, 0);
        EXPECT_TRUE(lm.G1 || lm.G2 || lm.G4 || lm.G5) << "seed " << seed << ": at least one barrel";
        counts[1] += lm.G1;
        counts[2] += lm.G2;
        counts[4] += lm.G4;
        counts[5] += lm.G5;
    }
    // Chances of about 15 %, 35 %, 35 %, 35 % plus the fallback draw.
    EXPECT_GT(counts[1], 30);
    // 15 % of 300 loads is 45. By these chances no barrel comes up in 0.85 × 0.65 × 0.65 × 0.65,
    // about 23 % of loads, so some 70 loads reach the fallback draw and lift the counts; the
    // bounds leave room for that.
    EXPECT_LT(counts[1], 90);
    // 35 % of 300 is 105 before the fallback adds to it.
    for (int g : {2, 4, 5}) EXPECT_GT(counts[g], 90) << g;
    dm.iDareBushu = 11;
    lm.dareIndex = 2;
    lm.LoadLevelData(10005);
    EXPECT_EQ(lm.iBubbleCount, 11);
    EXPECT_EQ(dm.iDareBushu, 11);
    // The index lives in the singleton, so it is put back for whatever loads next.
    lm.dareIndex = 0;
}

TEST_F(LevelLoad, FailureAssistanceByLevelAndLosses) {
    struct Case {
        int level;
        int losses;
        int extraShots;
        std::vector<int> granted;  // free boosters k of "DB_Skill_SelectNew_" + k
    };
    // Help depends on the level's range and grows with the losses, up to a limit: level 50 gets
    // the same after seven losses as level 10 after two. For example, level 60 with three losses
    // starts with 30 + 5 shots and boosters 0 and 1. A negative count gives nothing, like zero.
    const Case cases[] = {
        {10, 0, 0, {}},      {10, 1, 5, {1}},    {10, 2, 8, {1, 2}},  {50, 7, 8, {1, 2}}, {60, 1, 3, {}},
        {60, 2, 3, {1}},     {60, 3, 5, {0, 1}}, {150, 4, 5, {0, 1}}, {151, 1, 3, {}},    {160, 2, 3, {1}},
        {200, 3, 3, {1, 2}}, {201, 3, 3, {}},    {10, -2, 0, {}},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Put(c.level, BaseLevel());
        DataManager& dm = DataManager::Instance();
        if (c.losses) dm.SaveUserDate("UserLevelGamelose" + std::to_string(c.level), c.losses);
        LevelManager& lm = LevelManager::Instance();
        lm.iNowSelectLevelIndex = c.level;
        // For an ordinary level, -1 loads the selected index unchanged; only the boss range steps
        // on from it.
        lm.LoadLevelData(-1);
        const std::string label =
            "level " + std::to_string(c.level) + ", " + std::to_string(c.losses) + " losses";
        ASSERT_TRUE(lm.bLoadOver) << label << ": " << lm.sLoadError;
        EXPECT_EQ(lm.iBubbleCount, 30 + c.extraShots) << label;
        const bool flags[4] = {lm.Skill_Select_0_Gamelose, lm.Skill_Select_1_Gamelose,
                               lm.Skill_Select_2_Gamelose, lm.Skill_Select_3_Gamelose};
        // All four boosters are checked, not just the granted ones, so a booster given by mistake
        // fails too. Each grant must show twice: in the flag and in the stored count.
        for (int k = 0; k < 4; ++k) {
            const bool want = std::find(c.granted.begin(), c.granted.end(), k) != c.granted.end();
            EXPECT_EQ(flags[k], want) << label << ", booster " << k;
            EXPECT_EQ(dm.GetUserDataI("DB_Skill_SelectNew_" + std::to_string(k)), want ? 1 : 0)
                << label << ", " << k;
        }
    }
}

TEST_F(LevelLoad, ThirdLossOnAMiddleLevelEnablesOneMoreBarrel) {
    json doc = BaseLevel();
    // Gang3 is off as well but is never chosen, so Gang4 is the single candidate and the result
    // does not depend on the seed.
    doc["Gang"] = {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 0}, {"Gang5", 1}};
    Put(70, doc);
    DataManager::Instance().SaveUserDate("UserLevelGamelose70", 3);
    LevelManager& lm = LevelManager::Instance();
    lm.iNowSelectLevelIndex = 70;
    lm.LoadLevelData(-1);
    EXPECT_EQ(lm.G4, 1) << "the only barrel that was off";
    doc["Gang"] = {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 1}, {"Gang5", 1}};
    Put(70, doc);
    // The stored three losses still apply, but now no barrel is left to switch on: the load must
    // cope with an empty choice, and Gang3 must stay off.
    lm.LoadLevelData(70);
    EXPECT_TRUE(lm.Skill_Select_0_Gamelose) << "granted even when every barrel is on";
    EXPECT_EQ(lm.G3, 0);
}

// A document that cannot be used fails the load (bLoadOver stays false) with a message that
// names the file, the JSON path and the key.
TEST_F(LevelLoad, BadDocumentsFailTheLoadNamingFilePathAndKey) {
    struct Case {
        const char* name;
        // Receives a sound document and damages one place, so that the message can only be about
        // that place.
        std::function<void(json&)> breakIt;
        const char* message;
    };
    // Paths count array elements from 0, so /bubble/1/y is in the second cell. What is accepted
    // depends on the member: "BallNumber" refuses the text "30", while cells and weights take
    // decimal text but refuse a fraction such as 1.5. 5000000000 fails because it is beyond a
    // 32-bit integer.
    const Case cases[] = {
        {"string shot count", [](json& d) { d["BallNumber"] = "30"; },
         "Data/level/Level_9: /BallNumber: key \"BallNumber\" must be a number, got string \"30\""},
        {"missing key", [](json& d) { d.erase("Gang"); }, "Data/level/Level_9: /Gang: missing key \"Gang\""},
        {"missing nested key", [](json& d) { d["Star"].erase("star3"); },
         "Data/level/Level_9: /Star/star3: missing key \"star3\""},
        {"not a decimal", [](json& d) { d["bubble"][1]["y"] = "7a"; },
         "Data/level/Level_9: /bubble/1/y: not a decimal integer: \"7a\""},
        {"real cell value", [](json& d) { d["bubble"][2]["x"] = 1.5; },
         "Data/level/Level_9: /bubble/2/x: not a decimal integer: \"1.5\""},
        {"negative weight text", [](json& d) { d["ObjChance"][1]["P"] = "4 0"; },
         "Data/level/Level_9: /ObjChance/1/P: not a decimal integer: \"4 0\""},
        {"cell key missing", [](json& d) { d["sub"][0].erase("i"); },
         "Data/level/Level_9: /sub/0/i: missing key \"i\""},
        {"list not an array", [](json& d) { d["down"] = 3; },
         "Data/level/Level_9: /down: expected an array, got number"},
        {"weight not decimal", [](json& d) { d["ObjChance"][0]["P"] = "x"; },
         "Data/level/Level_9: /ObjChance/0/P: not a decimal integer: \"x\""},
        {"key not text", [](json& d) { d["bubble"][0]["key"] = json::array(); },
         "Data/level/Level_9: /bubble/0/key: expected text, got array"},
        {"number out of range", [](json& d) { d["LevelType"]["Number"] = 5000000000LL; },
         "Data/level/Level_9: /LevelType/Number: number out of range: 5000000000"},
    };
    for (const Case& c : cases) {
        json doc = BaseLevel();
        c.breakIt(doc);
        Put(9, doc);
        // Made anew for each case, so the message must have been logged by this load.
        eng::Log::Capture log;
        LevelManager& lm = Load(9);
        EXPECT_FALSE(lm.bLoadOver) << c.name;
        EXPECT_EQ(lm.sLoadError, c.message) << c.name;
        EXPECT_TRUE(log.Contains(c.message)) << c.name;
    }
}

// Cell members are matched by their whole name: names that share a length or first letter
// with one are other members, and a repeated one counts as its last.
TEST(LevelCell, MembersAreMatchedByTheirWholeName) {
    struct Case {
        const char* cell;
        const char* read;  // key row col s i, or the error
    };
    // The cells are raw text because a json object could not hold a repeated name or keep the
    // order of its members. 2147483647, the largest 32-bit integer, is accepted, and one more is
    // refused.
    const Case cases[] = {
        {R"({"key":"A","x":1,"y":2,"s":3,"i":4})", "A 1 2 3 4"},
        {R"({"i":4,"s":3,"y":2,"x":1,"key":"B"})", "B 1 2 3 4"},
        {R"({"k":9,"ke":9,"keys":9,"kez":9,"X":9,"xx":9,"":9,"key":"C","x":1,"y":2,"s":3,"i":4})",
         "C 1 2 3 4"},
        {R"({"key":"D","x":9,"x":1,"y":2,"s":3,"i":4,"key":"E"})", "E 1 2 3 4"},
        {R"({"key":7,"x":"1","y":2.0,"s":-3,"i":2147483647})", "7 1 2 -3 2147483647"},
        {R"({"kez":"A","x":1,"y":2,"s":3,"i":4})", "L: /bubble/0/key: missing key \"key\""},
        {R"({"key":"A","X":1,"y":2,"s":3,"i":4})", "L: /bubble/0/x: missing key \"x\""},
        {R"({"key":"A","x":1,"y":2,"s":3,"i":2147483648})",
         "L: /bubble/0/i: not a decimal integer: \"2147483648\""},
        {R"({"key":"A","x":1,"y":2,"s":true,"i":0})", "L: /bubble/0/s: expected text, got boolean"},
        {R"(["key","A"])", "L: /bubble/0: expected an object, got array"},
    };
    const std::string source = "L";
    for (const Case& c : cases) {
        // Wraps the cell as the only element of "bubble", which is why the expected errors name
        // /bubble/0.
        const std::string text = std::string("{\"bubble\":[") + c.cell + "]}";
        const JsonDocument json = LevelDocument::Parse(text, source);
        const LevelDocument doc(json, source);
        // Holds either the values or the error text, so sound and broken cells share one
        // comparison.
        std::string read;
        try {
            const BUBBLEDATA d = doc.Cell(doc.At(doc.Array("bubble"), 0), "bubble", 0);
            read = d.key + " " + std::to_string(d.row) + " " + std::to_string(d.col) + " " +
                   std::to_string(d.s) + " " + std::to_string(d.i);
        } catch (const LevelError& e) {
            read = e.what();
        }
        EXPECT_EQ(read, c.read) << c.cell;
    }
}

TEST_F(LevelLoad, NumbersTakeTheirIntegerPart) {
    json doc = BaseLevel();
    doc["BallNumber"] = 12.9;
    // Cut towards zero, not rounded down: -2.7 becomes -2, not -3.
    doc["LevelType"]["Number"] = -2.7;
    doc["bubble"][0]["key"] = 5;
    // Cells refuse fractions, but a real number without one passes: 2.0 reads as 2, and 1e1 as 10.
    doc["bubble"][1]["x"] = 2.0;
    doc["bubble"][1]["y"] = 1e1;
    Put(6, doc);
    LevelManager& lm = Load(6);
    ASSERT_TRUE(lm.bLoadOver) << lm.sLoadError;
    EXPECT_EQ(lm.iBubbleCount, 12);
    EXPECT_EQ(lm.iLevelCount, -2);
    EXPECT_EQ(lm.LTbubble[0].key, "5");
    EXPECT_EQ(lm.LTbubble[1].row, 2) << "an integral real reads as its digits";
    EXPECT_EQ(lm.LTbubble[1].col, 10);
}

TEST_F(LevelLoad, TextThatIsNotAJsonObjectNamesTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Text that does not parse is reported by line and column, counted from 1: in the first case
    // "oops" follows one space on the fourth line. The array parses, so its message has a JSON
    // path instead.
    const Case cases[] = {
        {"{\r\n\"BallNumber\": 30,\r\n\"Star\": {\r\n oops }",
         "Data/level/Level_8 line 4, column 2: not valid JSON"},
        {"[1, 2]", "Data/level/Level_8: /: the document must be a JSON object, not array"},
        {"", "Data/level/Level_8 line 1, column 1: not valid JSON"},
    };
    for (const Case& c : cases) {
        content.Write("Data/level/Level_8.txt", c.text);
        LevelManager& lm = Load(8);
        EXPECT_FALSE(lm.bLoadOver);
        // rfind from position 0 tests for a prefix, so details may follow the expected text.
        EXPECT_EQ(lm.sLoadError.rfind(c.message, 0), 0u) << lm.sLoadError;
    }
    content.Remove("Data/level/Level_8.txt");
    EXPECT_FALSE(Load(8).bLoadOver);
    EXPECT_NE(LevelManager::Instance().sLoadError.find("Data/level/Level_8"), std::string::npos);
}

TEST_F(LevelLoad, CrLfPairsAreRemovedBeforeParsing) {
    // The indent makes dump break the text into lines; without it there would be no line ends to
    // turn into CR LF.
    std::string text = BaseLevel().dump(1);
    std::string crlf;
    for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    content.Write("Data/level/Level_12.txt", crlf);
    EXPECT_TRUE(Load(12).bLoadOver) << LevelManager::Instance().sLoadError;
}

}  // namespace
}  // namespace hexpop
