/*
 * Checks how the guide tables become a GuideScript and what happens to rows that do not read.
 * Small tables written as text go through TableReader::Parse and GuideScript::Compile, which
 * returns the script and fills a list of faults. A script is then asked by level and step for its
 * actions, or by event for its hook rules. The ShippedGuide tests read the real tables through
 * GuideBook instead and compare the lessons with the level documents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/data/DataManager.h"
#include "game/data/TableReader.h"
#include "game/rules/GuideBook.h"
#include "game/rules/GuideScript.h"
#include "support/BoardHarness.h"

namespace hexpop::test {
namespace {

// A title line, then the column names. Test rows are appended directly, so each must follow this
// column order and end with a comma and a line break.
constexpr const char* kStepsHead = "steps\nid,level,step,do,\n";
constexpr const char* kHooksHead = "hooks\nid,event,level,step,next,run,do,\n";

// The path given here is what fault texts begin with, so the expected texts below can start with
// Data/GameGuide.
ConfigTable Table(const char* name, const std::string& text) {
    return TableReader::Parse(name, text, std::string("Data/") + name);
}

// Without a language table the text keys are not checked, so steps may name T1 or T2 freely.
GuideScript Compile(const std::string& steps, const std::string& hooks, std::vector<std::string>& faults,
                    const ConfigTable* language = nullptr) {
    return GuideScript::Compile(Table(GuideScript::kStepTable, kStepsHead + steps),
                                Table(GuideScript::kHookTable, kHooksHead + hooks), language, 3, faults);
}

TEST(GuideScript, ReadsEachClauseOfAStep) {
    std::vector<std::string> faults;
    // One do cell holds all nine clauses, split by semicolons. The string literals join into a
    // single row, and the actions must come out in the written order.
    const GuideScript s = Compile(
        "7_1,7,1,small T1; big T2 2; arrow -1.5 2 turned add3; barrelfinger show 0 4; fill 1 3; maxguide; "
        "step 3; later 2.5; shoot on,\n",
        "", faults);
    ASSERT_TRUE(faults.empty()) << faults.front();
    const std::vector<GuideAction>* a = s.Step(7, 1);
    ASSERT_NE(a, nullptr);
    using Op = GuideAction::Op;
    std::vector<Op> ops;
    for (const GuideAction& x : *a) ops.push_back(x.op);
    EXPECT_EQ(ops, (std::vector<Op>{Op::Small, Op::Big, Op::Arrow, Op::BarrelFinger, Op::Fill, Op::MaxGuide,
                                    Op::Step, Op::Later, Op::Shoot}));
    EXPECT_EQ((*a)[1].key, "T2");
    // Index 1 is the clause "big T2 2": T2 is the text key and 2 the picture.
    EXPECT_EQ((*a)[1].number, 2);
    EXPECT_FLOAT_EQ((*a)[2].at.x, -1.5f);
    // The word "turned" in the arrow clause becomes a rotation of 180 degrees.
    EXPECT_FLOAT_EQ((*a)[2].rotation, 180.0f);
    EXPECT_TRUE((*a)[2].add3);
    EXPECT_EQ((*a)[3].barrels, (std::vector<int>{0, 4}));
    EXPECT_DOUBLE_EQ((*a)[7].seconds, 2.5);
    // Callers must expect null here, even for a level that has other steps.
    EXPECT_EQ(s.Step(7, 2), nullptr) << "a step without a row does nothing";
    EXPECT_FALSE(s.HasScript(8));
}

// A cell that cannot be read names its file, row and column, and takes its whole level's script
// (steps and hooks) with it; the other levels keep theirs.
struct BrokenCase {
    const char* name;
    // Rows added to the sound ones in the test, and a part of the one fault they must cause.
    std::string steps, hooks, expect;
};

class GuideScriptFaults : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(GuideScriptFaults, NameTheCellAndDropTheLevel) {
    const BrokenCase& c = GetParam();
    std::vector<std::string> faults;
    // Levels 2 and 3 each start with a sound step and a sound swap hook, and the case adds one bad
    // row to level 3. Dropping level 3 must therefore take its good rows along, while level 2
    // keeps its own.
    const GuideScript s = Compile("2_1,2,1,shoot on,\n3_1,3,1,shoot off,\n" + c.steps,
                                  "1,swap,3,1,2,1,,\n2,swap,2,1,2,1,,\n" + c.hooks, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(c.expect), std::string::npos) << faults[0];
    EXPECT_FALSE(s.HasScript(3)) << "level 3 is played unguided";
    EXPECT_EQ(s.brokenLevels(), std::vector<int>{3});
    EXPECT_TRUE(s.HasScript(2));
    for (const GuideHookRule& r : s.Rules(GuideHookRule::Event::Swap)) EXPECT_NE(r.level, 3);
    // Of the two sound swap hooks only level 2's is left. The count also keeps the loop above from
    // passing on an empty list.
    EXPECT_EQ(s.Rules(GuideHookRule::Event::Swap).size(), 1u);
}

// Each bad row still has a readable level 3, so the fault can be tied to that level. StepTwice
// repeats step 1, which the sound row 3_1 already holds. The names become test names, so they must
// be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tables, GuideScriptFaults,
    ::testing::Values(
        BrokenCase{"UnknownAction", "3_2,3,2,shoot on; wiggle,\n", "",
                   "Data/GameGuide row \"3_2\" column \"do\": \"wiggle\": unknown action"},
        BrokenCase{"PictureOutOfRange", "3_2,3,2,big T1 9,\n", "", "row \"3_2\" column \"do\": \"big T1 9\""},
        BrokenCase{"BarrelOutOfRange", "3_2,3,2,fill 5,\n", "", "row \"3_2\" column \"do\": \"fill 5\""},
        BrokenCase{"BadStep", "3_2,3,x,shoot on,\n", "",
                   "row \"3_2\" column \"step\": \"x\" is not a whole number"},
        BrokenCase{"StepTwice", "3_2,3,1,shoot on,\n", "",
                   "row \"3_2\" column \"step\": level 3 has step 1 twice"},
        BrokenCase{"BadArrow", "3_2,3,2,arrow 1 up,\n", "",
                   "row \"3_2\" column \"do\": \"up\" is not a number"},
        BrokenCase{"UnknownEvent", "", "3,jump,3,1,2,1,,\n", "Data/GameGuideHook row \"3\" column \"event\""},
        BrokenCase{"BadNext", "", "3,shoot,3,1,two,1,,\n", "Data/GameGuideHook row \"3\" column \"next\""},
        BrokenCase{"BadRun", "", "3,shoot,3,*,+1,yes,,\n", "Data/GameGuideHook row \"3\" column \"run\""}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(GuideScript, TextsMustBeInBothLanguages) {
    // T1 is complete, T2 lacks its Chinese text and T3 has no row. Levels 4, 5 and 6 use one key
    // each, and only T3 gives a fault here.
    const ConfigTable lang = TableReader::Parse(
        "Language", "h\nkey|English|Simplified_Chinese|\nT1|One|一|\nT2|Two||\n", "Data/Language");
    std::vector<std::string> faults;
    const GuideScript s =
        Compile("4_1,4,1,small T1,\n5_1,5,1,small T2,\n6_1,6,1,small T3,\n", "", faults, &lang);
    EXPECT_TRUE(s.HasScript(4));
    EXPECT_FALSE(s.HasScript(6)) << "T3 has no row";
    ASSERT_EQ(faults.size(), 1u) << "an empty cell is the language check's to report, a missing row is ours";
    EXPECT_NE(faults[0].find("\"T3\" has no English text"), std::string::npos) << faults[0];
}

// The shipped tables read without a fault, every text in both languages.
class ShippedGuide : public BoardHarness {};

TEST_F(ShippedGuide, TablesReadWithoutFaults) {
    // Read takes nothing but the fault list, so the static tables are loaded before it is called.
    DataManager::Instance().LocalStaticLoadData();
    std::vector<std::string> faults;
    const GuideScript s = GuideBook::Read(faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    for (int level : {1,  3,  4,  5,  6,  11, 12, 14, 16,  18,  21,  24,  25,  27,  28,
                      36, 41, 44, 46, 51, 56, 76, 81, 101, 126, 151, 301, 451, 501, 551})
        EXPECT_TRUE(s.HasScript(level)) << level;
    // A level without a script, so that a HasScript answering true for every level would fail.
    EXPECT_FALSE(s.HasScript(2));
}

// The one-page lessons of the later maps teach what their level brings first: the lesson's text
// and picture, and a bubble or overlay of that kind on the level's board.
TEST_F(ShippedGuide, EachLaterLessonTeachesWhatItsLevelBrings) {
    DataManager::Instance().LocalStaticLoadData();
    std::vector<std::string> faults;
    const GuideScript s = GuideBook::Read(faults);
    struct Lesson {
        int level;
        const char* text;
        int picture;
        const char* kind;  // a key the level's document places
    };
    // For level 126, step 1 must show text GuideTip27 with picture 18, and Level_126_1 must
    // contain "Men". The quotes belong to the search text: they make "H" match a whole quoted key
    // instead of any letter H.
    for (const Lesson& l : {Lesson{126, "GuideTip27", 18, "\"Men\""}, Lesson{151, "GuideTip29", 20, "\"GR\""},
                            Lesson{301, "GuideTip30", 21, "\"Dye\""}, Lesson{451, "GuideTip31", 22, "\"Fill\""},
                            Lesson{501, "GuideTip28", 19, "\"YunDian\""}, Lesson{551, "GuideTip32", 23, "\"H\""}}) {
        const std::vector<GuideAction>* step = s.Step(l.level, 1);
        ASSERT_NE(step, nullptr) << l.level;
        // Without this flag a step that has no Big action would pass, as the loop would compare
        // nothing.
        bool big = false;
        for (const GuideAction& a : *step)
            if (a.op == GuideAction::Op::Big) {
                big = true;
                EXPECT_EQ(a.key, l.text) << l.level;
                EXPECT_EQ(a.number, l.picture) << l.level;
            }
        EXPECT_TRUE(big) << l.level;
        // The document is searched as plain text, so the key may stand anywhere in it.
        const std::string doc = eng::Resources::LoadText("Data/level/Level_" + std::to_string(l.level) + "_1");
        EXPECT_NE(doc.find(l.kind), std::string::npos) << "level " << l.level << " has no " << l.kind;
    }
}

}  // namespace
}  // namespace hexpop::test
