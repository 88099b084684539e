/*
 * Gives LevelChecker a sound level document, then copies with one thing broken, and compares the
 * faults it returns with the expected text; an empty list means that the content is sound.
 * LevelRules supplies the parsed Bubble table that the level checks need, and BossRules adds boss
 * placements and file names as parameters. Other cases cover the boss rewards, the bubble table
 * and a whole content folder. The last one runs the game's own command and needs HEXPOP_BINARY and
 * HEXPOP_CONTENT in the environment.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "game/data/LevelChecker.h"
#include "game/data/TableReader.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

using nlohmann::json;

// In a level document "x" is the row and "y" the column, the reverse of the usual reading. An "i"
// of 1 marks a hidden part of a seven-cell bubble.
json Cell(const std::string& key, int row, int col, int i = 0) {
    return {{"key", key}, {"x", row}, {"y", col}, {"s", 0}, {"i", i}};
}

// A seven-cell bubble: the centre and its six hidden parts.
void AddSevenCell(json& doc, const std::string& key, int row, int col) {
    // The centre goes in first, so its index is the length of the list before the call. The
    // expected fault paths rely on this.
    doc["bubble"].push_back(Cell(key, row, col));
    // The rows above and below touch the centre at col and at one more column, which depends on
    // the parity of the row: col + 1 for odd rows, col - 1 for even ones. A centre at (1, 4) has
    // parts at (1, 3), (1, 5), (0, 4), (2, 4), (0, 5) and (2, 5).
    const int c2 = row % 2 ? col + 1 : col - 1;
    for (auto [r, c] : std::vector<std::pair<int, int>>{
             {row, col - 1}, {row, col + 1}, {row - 1, col}, {row + 1, col}, {row - 1, c2}, {row + 1, c2}}) {
        doc["bubble"].push_back(Cell(key, r, c, 1));
    }
}

// The base document that each case changes. The expected faults depend on its layout: four
// bubbles, so the first one added becomes /bubble/4; the entries of "sub" and "down" lie on cells
// that have a bubble; and the goal of one elf is just met, so asking for two is a fault.
json SoundLevel() {
    return {{"BallNumber", 20},
            {"Star", {{"star1", 1000}, {"star2", 5000}, {"star3", 20000}}},
            {"ReadyBubble", {{"R1", 0}, {"R2", 0}, {"R3", 0}, {"R4", 0}}},
            {"Gang", {{"Gang1", 0}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 0}, {"Gang5", 0}}},
            {"LevelType", {{"Type", 1}, {"Number", 1}}},
            {"ObjChance", json::array({{{"Key", "A"}, {"P", "50"}}, {{"Key", "B"}, {"P", "50"}}})},
            {"bubble", json::array({Cell("A", 0, 0), Cell("AJ", 0, 1), Cell("@", 1, 0), Cell("GD", 3, 3)})},
            {"sub", json::array({Cell("S", 0, 0)})},
            {"jysub", json::array()},
            {"down", json::array({Cell("MF2", 0, 1)})}};
}

class LevelRules : public test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // No TempContent is in place, so the table comes from the root the resources already have.
        // The level checks look their keys up in it.
        bubble = TableReader::Parse("Bubble", eng::Resources::LoadText("Data/Bubble"), "Data/Bubble");
    }
    std::vector<std::string> Check(const json& doc) {
        // The path is part of the input: each fault starts with it, and the level number in it
        // decides whether a boss is allowed.
        return LevelChecker::CheckLevel("Data/level/Level_9.txt", doc.dump(), bubble);
    }
    ConfigTable bubble;
};

TEST_F(LevelRules, ASoundLevelHasNoFault) {
    EXPECT_EQ(Check(SoundLevel()), std::vector<std::string>{});
}

// One fault per case, reported with the file and the cell or path.
TEST_F(LevelRules, EachFaultIsOneLineNamingFileAndCell) {
    struct Case {
        const char* name;
        std::function<void(json&)> breakIt;
        std::string fault;
    };
    const std::string f = "Data/level/Level_9.txt: ";
    // Each case breaks one rule at its edge where it can. A star3 equal to star2 is a fault, so
    // the thresholds must strictly increase; column 10 is already outside in row 1; and the
    // underlay moved to row 7 keeps its valid key but has no bubble above it. "A" is a valid
    // bubble key and still not an overlay.
    const Case cases[] = {
        {"unknown key", [](json& d) { d["bubble"][0]["key"] = "Zz"; },
         f + "/bubble/0 (row 0, col 0): key \"Zz\" is missing from \"Bubble\""},
        {"outside the grid (odd row)", [](json& d) { d["bubble"].push_back(Cell("A", 1, 10)); },
         f + "/bubble/4 (row 1, col 10): cell outside the grid"},
        {"outside the grid (row)", [](json& d) { d["bubble"].push_back(Cell("A", 150, 0)); },
         f + "/bubble/4 (row 150, col 0): cell outside the grid"},
        {"duplicated in one list", [](json& d) { d["bubble"].push_back(Cell("B", 0, 0)); },
         f + "/bubble/4 (row 0, col 0): cell already listed at /bubble/0"},
        {"overlay on an empty cell", [](json& d) { d["sub"].push_back(Cell("L", 5, 5)); },
         f + "/sub/1 (row 5, col 5): overlay on an empty cell"},
        {"underlay on an empty cell", [](json& d) { d["down"][0]["x"] = 7; },
         f + "/down/0 (row 7, col 1): underlay on an empty cell"},
        {"unknown overlay", [](json& d) { d["sub"][0]["key"] = "A"; },
         f + "/sub/0 (row 0, col 0): \"A\" is not an overlay key (S, L, Suo, YunDian, Men, Men1)"},
        {"star not positive", [](json& d) { d["Star"]["star1"] = 0; },
         f + "/Star: star thresholds must be positive and increasing (0, 5000, 20000)"},
        {"star not increasing", [](json& d) { d["Star"]["star3"] = 5000; },
         f + "/Star: star thresholds must be positive and increasing (1000, 5000, 5000)"},
        {"G3 set", [](json& d) { d["Gang"]["Gang3"] = 1; },
         f + "/Gang/Gang3: G3 is set (barrel 3 has no booster)"},
        {"empty colour list", [](json& d) { d["ObjChance"] = json::array(); },
         f + "/ObjChance: empty (the shot queue and \"@\" cells draw from it)"},
        {"non-colour in the colour list", [](json& d) { d["ObjChance"][1]["Key"] = "Stone"; },
         f + "/ObjChance/1/Key: key \"Stone\" is not a colour (type 8)"},
        {"too few elves", [](json& d) { d["LevelType"]["Number"] = 2; },
         f + "/LevelType/Number: goal of 2 elves but only 1 trapped elves on the board"},
        {"string where a number is required", [](json& d) { d["BallNumber"] = "20"; },
         f + "/BallNumber: key \"BallNumber\" must be a number, got string \"20\""},
        {"bad cell value", [](json& d) { d["bubble"][2]["y"] = "x"; },
         f + "/bubble/2/y: not a decimal integer: \"x\""},
    };
    for (const Case& c : cases) {
        // Built anew for each case so that the faults do not add up.
        json doc = SoundLevel();
        c.breakIt(doc);
        // Comparing the whole list also rules out follow-up faults: the unknown key at (0, 0) must
        // not make the overlay on that cell count as lying on an empty one.
        EXPECT_EQ(Check(doc), std::vector<std::string>{c.fault}) << c.name;
    }
}

struct BossCase {
    const char* name;
    const char* file;
    std::vector<std::pair<int, int>> bosses;  // centres
    std::string fault;                        // "" for a sound level
};

// Inherits the Bubble table and helpers of LevelRules and adds the parameter that TEST_P reads.
class BossRules : public LevelRules, public ::testing::WithParamInterface<BossCase> {};

// A boss is never removed before its level is won: only its own cells in row 0 can hold it.
TEST_P(BossRules, OneBossHeldByRowZeroOnBossLevelsOnly) {
    const BossCase& c = GetParam();
    json doc = SoundLevel();
    for (auto [r, col] : c.bosses) AddSevenCell(doc, "HBoss", r, col);
    // Calls CheckLevel directly because Check always passes Level_9, and here the file name is
    // part of the case.
    const auto faults = LevelChecker::CheckLevel(std::string("Data/level/") + c.file, doc.dump(), bubble);
    if (c.fault.empty()) {
        EXPECT_EQ(faults, std::vector<std::string>{});
    } else {
        // The count is asserted before the first element is read, and a failure prints the whole
        // list.
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_EQ(faults[0], std::string("Data/level/") + c.file + ": " + c.fault);
    }
}

// A centre at (1, 4) is sound because its parts (0, 4) and (0, 5) lie in row 0; one at (6, 6)
// reaches only rows 5 to 7. At (5, 3) the boss touches the base level's cell (3, 3) through its
// parts in row 4, which does not count as support. The second boss is at index 11: four base cells
// plus the seven of the first boss. The case names become part of the test names, so they may hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Boss, BossRules,
    ::testing::Values(
        BossCase{"Sound", "Level_80001.txt", {{1, 4}}, ""},
        BossCase{"Loose",
                 "Level_80001.txt",
                 {{6, 6}},
                 "/bubble/4 (row 6, col 6): the boss could fall: none of its cells is in row 0 (it is never "
                 "removed before the win, so nothing else can be trusted to hold it)"},
        // A shot landing beside a hanging point removes it.
        BossCase{"OnAHangingPointOnly",
                 "Level_80002.txt",
                 {{5, 3}},
                 "/bubble/4 (row 5, col 3): the boss could fall: none of its cells is in row 0 (it is never "
                 "removed before the win, so nothing else can be trusted to hold it)"},
        BossCase{"Two",
                 "Level_80001.txt",
                 {{1, 4}, {1, 8}},
                 "/bubble/11 (row 1, col 8): a second boss (a level has one boss at most)"},
        BossCase{"None", "Level_80003.txt", {}, "/bubble: a boss level without a boss (\"HBoss\")"},
        BossCase{"OnAnOrdinaryLevel",
                 "Level_9.txt",
                 {{1, 4}},
                 "/bubble/4 (row 1, col 4): a boss on level 9 (bosses belong to levels 80000 and above)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BossRewardTable, TheShippedTableIsSoundAndEachBrokenRowIsNamed) {
    EXPECT_EQ(LevelChecker::CheckBossRewards(test::TempContent::ShippedRoot()), std::vector<std::string>{});
    test::TempContent content;
    // "F" separates the entries of sReward and "|" the code from the amount, so row 1 has four
    // entries and is sound, and its inumber of 0 is still in range. Row 2 has three entries, row 3
    // goes one above 100, row 4 has an unknown code in its second entry, and row 5 is left out.
    content.Write("Data/hua6.txt",
                  "boss rewards\nid,inumber,sReward,\n1,0,2|100F2|200F3|5F17|1,\n2,50,4|1F5|1F6|1,\n"
                  "3,101,8|1F9|1F3|10F2|300,\n4,80,1|1F99|2F2|500F3|20,\n");
    EXPECT_EQ(
        LevelChecker::CheckBossRewards(content.Dir()),
        (std::vector<std::string>{
            "Data/hua6: row \"2\": column \"sReward\" has 3 entries, the reward picks one of the first four",
            "Data/hua6: row \"3\": column \"inumber\" must be a whole number 0..100",
            "Data/hua6: row \"4\": column \"sReward\" entry 2 \"99|2\" is not a reward code the game credits "
            "with a positive amount",
            "Data/hua6: row \"5\": missing (the boss reward draws rows 1 to 5)"}));
}

TEST_F(LevelRules, SevenCellBubblesNeedAllTheirParts) {
    json doc = SoundLevel();
    AddSevenCell(doc, "Big", 5, 6);
    // This bubble hangs free of row 0 and of the other cells and is still sound; the rule about
    // row 0 is for bosses.
    EXPECT_EQ(Check(doc), std::vector<std::string>{});
    // The last entry is the part at (6, 7). The fault is reported at the centre (5, 6), not at the
    // missing cell.
    doc["bubble"].erase(doc["bubble"].size() - 1);
    const auto faults = Check(doc);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("(row 5, col 6): seven-cell \"Big\""), std::string::npos) << faults[0];
}

TEST_F(LevelRules, MalformedJsonNamesTheLine) {
    const auto faults =
        LevelChecker::CheckLevel("Data/level/Level_9.txt", "{\n\"BallNumber\": 3,\n]", bubble);
    ASSERT_EQ(faults.size(), 1u);
    // A search for the text at position 0 tests the prefix alone, leaving the rest of the message
    // open.
    EXPECT_EQ(faults[0].rfind("Data/level/Level_9.txt line 3, column 1: not valid JSON", 0), 0u) << faults[0];
}

TEST_F(LevelRules, TheShippedBubbleTableFitsTheGameRules) {
    EXPECT_EQ(LevelChecker::CheckBubbleTable(bubble, "Data/Bubble"), std::vector<std::string>{});
    // Each row breaks one thing: A pairs colour 1 with img 2, Q has an img beyond 65, and R has a
    // type that is not a number. Leaving out B and M tests the two kinds of missing key.
    ConfigTable bad = TableReader::Parse(
        "Bubble", "h\nkey,type,img,attributes,shape,down,\nA,1,2,0,0,0,\nQ,9,99,0,0,0,\nR,x,1,0,0,0,\n",
        "Data/Bubble");
    const auto faults = LevelChecker::CheckBubbleTable(bad, "Data/Bubble");
    // Looks for whole lines but does not count them, because a table of three rows lacks other
    // keys too.
    auto has = [&](const std::string& s) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f == s; });
    };
    EXPECT_TRUE(
        has("Data/Bubble: row \"A\": colour 1 with img 2 does not fit its family (the colour rotation "
            "expects key \"A\" with img 1)"));
    EXPECT_TRUE(has("Data/Bubble: row \"Q\": img 99 is outside the sprite list 1..65"));
    EXPECT_TRUE(has("Data/Bubble: row \"R\": column \"type\" is not a decimal integer: \"x\""));
    EXPECT_TRUE(has("Data/Bubble: row \"B\": missing (a colour family key the game uses)"));
    EXPECT_TRUE(has("Data/Bubble: row \"M\": missing (a key the game uses)"));
}

TEST_F(LevelRules, ContentWithFaultsFailsTheWholeCheck) {
    test::TempContent content(true);
    // The document itself is sound, so what is tested is the name: the loader reads Level_3 for
    // level 3 and would never open this file.
    content.Write("Data/level/Level_3_1.txt", SoundLevel().dump());
    content.Write("Data/Bubble.txt", "h\nkey,type,\nA,1,\nA,1,\n");
    content.Remove("Data/Signin_7.txt");
    // One file with several faults: X is listed twice, Y has an empty English cell, and X has no
    // row in the shipped style table. Each must be reported, so the check may not stop at the
    // first.
    content.Write("Data/Language.txt", "h\nkey|English|Simplified_Chinese|\nX|x|x|\nX|y|y|\nY||y|\n");
    const auto faults = LevelChecker().CheckContent(content.Dir());
    // Compares beginnings, unlike the helper of the same name in the test above, so the expected
    // strings may leave out the end of a line.
    auto has = [&](const std::string& s) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.rfind(s, 0) == 0; });
    };
    EXPECT_TRUE(has("Data/level/Level_3_1.txt: not a name the level loader reads (level 3 loads Level_3)"));
    EXPECT_TRUE(has("Data/Bubble line 4: duplicate row key \"A\""));
    EXPECT_TRUE(has("Data/Signin_7: missing table"));
    EXPECT_TRUE(has("Data/Language line 4: duplicate row key \"X\""));
    EXPECT_TRUE(has("Data/Language: row \"Y\": no English text"));
    EXPECT_TRUE(has("Data/LanguageStyle_Simplified_Chinese: row \"X\": missing"));
    EXPECT_TRUE(has("Data/level/Level_1.txt: /bubble/")) << "levels are checked against the (broken) table";
}

// The shipped content passes the command, run as a player would run it.
TEST(LevelsCommand, ShippedContentIsClean) {
    const char* binary = std::getenv("HEXPOP_BINARY");
    const char* content = std::getenv("HEXPOP_CONTENT");
    // Without both variables the test fails here; it is not skipped.
    ASSERT_TRUE(binary && content);
    // The process id keeps test processes that run at the same time from writing to one log.
    const std::string log = "/tmp/hexpop-levels-check-" + std::to_string(getpid()) + ".txt";
    const std::string cmd =
        std::string(binary) + " levels check --content " + content + " > " + log + " 2>&1";
    const int rc = std::system(cmd.c_str());
    // An unreadable log becomes empty text, which the search for the success message below then
    // reports as a failure.
    const std::string out = eng::Resources::ReadFile(log).value_or("");
    // Removed before the checks, so a failing run leaves no file behind; the output is already in
    // memory.
    std::remove(log.c_str());
    // The result of std::system is 0 only when the command ran and exited with 0.
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find(" level documents are sound"), std::string::npos) << out;
}

}  // namespace
}  // namespace hexpop
