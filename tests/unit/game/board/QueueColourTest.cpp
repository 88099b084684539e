// The queue's colours: the draw from the bottom of the board, the anti-repeat rule, the
// weighted replacement, the fallback to the level's list, and the re-colour after falls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/bubbles/BubbleObjKinds.h"
#include "unit/game/board/QueueHarness.h"

namespace hexpop::test {
namespace {

// Colour letters are those of the level document; the board rotates them, so the tests read
// every expectation through QueueHarness::Rot.
struct DrawCase {
    const char* name;
    const char* board;
    // Pairs of a colour letter and its weight, in list order. The order matters: the fallback to
    // the list leaves out its last entry, and with zero weights the first other colour is taken.
    std::vector<std::pair<std::string, int>> colours;
    const char* readykey;  // "" or a letter
    // Counter before the draw. In the cases below a draw from the board adds one, even when the
    // drawn colour is replaced, while a draw from the list leaves it as it was.
    int readyindex;
    char drawn;
    const char* readykeyAfter;
    int readyindexAfter;
};

class QueueDrawTest : public QueueHarness, public ::testing::WithParamInterface<DrawCase> {
protected:
    // An empty string stays empty, so a case can start or end without a previous key; otherwise
    // only the first letter is read and rotated.
    std::string RotKey(const char* letters) const { return *letters ? Rot(letters[0]) : ""; }
};

TEST_P(QueueDrawTest, NextKey) {
    const DrawCase& c = GetParam();
    LevelSpec spec;
    spec.bubble = c.board;
    spec.colours = c.colours;
    BubbleSpawner& s = Play(spec);
    // The previous key and its counter are overwritten after Play, so the single draw starts from
    // the case's state and not from what the start of play left behind.
    s.readykey = RotKey(c.readykey);
    s.readyindex = c.readyindex;
    EXPECT_EQ(s.GetBubbleRandomKey(), Rot(c.drawn));
    EXPECT_EQ(s.readykey, RotKey(c.readykeyAfter));
    EXPECT_EQ(s.readyindex, c.readyindexAfter);
}

// Row 0 holds B and C; the only bubbles near the bottom are two A in rows 12 and 13.
constexpr const char* kFarBC = "B C\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\nA\n A";
// An A in row 0 and a stone in row 20: nothing of a colour near the bottom.
constexpr const char* kFarA = "A\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\nStone";

// Each case is built to have one possible result, so a single random draw is enough.
// RepeatIsReplaced: of [A, B] only A can be drawn, it equals the previous A, so B comes out and
// the counter goes from 1 to 2. ReplacementFollowsTheWeights: the two low A give A again, and
// among the others B weighs 0 and C weighs 3, so C is certain.
INSTANTIATE_TEST_SUITE_P(
    Draws, QueueDrawTest,
    ::testing::Values(
        // Bottom rows [A, B] in scan order: r is drawn in 0 .. count - 2, so only A.
        DrawCase{"BottomPairGivesItsFirst", "A B", {{"A", 1}, {"B", 1}}, "", 0, 'A', "A", 1},
        DrawCase{"RepeatIsReplaced", "A B", {{"A", 1}, {"B", 1}}, "A", 1, 'B', "B", 2},
        DrawCase{
            "RunCounterStaysSoTheNextRepeatIsReplacedToo", "B A", {{"A", 1}, {"B", 1}}, "B", 2, 'A', "A", 3},
        DrawCase{"ALoneColourRepeats", "A A", {{"A", 1}, {"B", 1}}, "A", 1, 'A', "A", 2},
        DrawCase{"FamilyKeysCountAsTheirColour", "AJ A1 B", {{"A", 1}, {"B", 1}}, "", 0, 'A', "A", 1},
        DrawCase{"ReplacementFollowsTheWeights", kFarBC, {{"A", 1}, {"B", 0}, {"C", 3}}, "A", 1, 'C', "C", 2},
        DrawCase{"ZeroWeightsTakeTheFirstOther", kFarBC, {{"A", 1}, {"B", 0}, {"C", 0}}, "A", 1, 'B', "B", 2},
        DrawCase{
            "NothingNearTheBottomDrawsTheListButItsLast", kFarA, {{"B", 1}, {"A", 1}}, "A", 1, 'B', "A", 1},
        DrawCase{"AOneColourListGivesIt", "Stone Stone", {{"C", 1}}, "", 0, 'C', "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class QueueColourTest : public QueueHarness {};

// D and E carry the largest weights but are not on the board, so a draw that went by the level's
// list would soon return one of them.
TEST_F(QueueColourTest, DrawsComeFromTheBoardsColoursAndNeverRepeat) {
    LevelSpec spec;
    spec.bubble = "C C C C\n A B A B\nB A B A\n A C B A";
    spec.colours = {{"A", 3}, {"B", 2}, {"C", 1}, {"D", 5}, {"E", 5}};
    BubbleSpawner& s = Play(spec);
    const std::set<std::string> onBoard{Rot('A'), Rot('B'), Rot('C')};
    std::set<std::string> seen;
    // Starting from the key left by the start of play makes the first draw subject to the
    // no-repeat check as well.
    std::string last = s.readykey;
    for (int k = 0; k < 300; ++k) {
        const std::string key = s.GetBubbleRandomKey();
        EXPECT_TRUE(onBoard.count(key)) << "draw " << k << " gave " << key << ", not on the board";
        EXPECT_NE(key, last) << "draw " << k << " repeats";
        last = key;
        seen.insert(key);
    }
    // Set equality also demands that each of the three colours turned up, which the membership
    // check in the loop cannot tell.
    EXPECT_EQ(seen, onBoard);
}

TEST_F(QueueColourTest, FallingBubblesAreNotOnTheBoard) {
    LevelSpec spec;
    spec.bubble = "A B";
    spec.colours = {{"A", 1}, {"B", 1}};
    BubbleSpawner& s = Play(spec);
    // Only the flag is set and the bubble is not moved, so the flag alone must take A out of both
    // the draw and the list of shown colours.
    s.GetBubble(0, 0)->isFall = true;
    s.readykey.clear();
    for (int k = 0; k < 10; ++k) EXPECT_EQ(s.GetBubbleRandomKey(), Rot('B'));
    s.GetBubbleShow();
    ASSERT_EQ(s.gameBubbleShow.size(), 1u);
    EXPECT_EQ(s.gameBubbleShow[0], (BubbleShow{Rot('B'), true, 1}));
}

TEST_F(QueueColourTest, ColourChangerTakesAnotherPresentColour) {
    LevelSpec spec;
    spec.bubble = "A B";
    spec.colours = {{"A", 1}, {"B", 1}};
    BubbleSpawner& s = Play(spec);
    s.GetBubbleShow();
    // With A and B present the only other colour is B, so twenty equal results rule out a draw
    // that sometimes returns the changer's own colour. The suffix has to survive the change.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(s.GetBubbleRandomKeyStep2(Rot('A') + "1"), Rot('B') + "1");
    s.GetBubble(0, 1)->isFall = true;
    s.GetBubbleShow();
    EXPECT_EQ(s.GetBubbleRandomKeyStep2(Rot('A') + "1"), Rot('A') + "1") << "with one colour it stays";
}

TEST_F(QueueColourTest, AfterAFallQueuedColoursThatLeftTheBoardAreRedrawn) {
    LevelSpec spec;
    spec.bubble = "A B C";
    spec.colours = {{"A", 1}, {"B", 1}, {"C", 1}};
    BubbleSpawner& s = Play(spec);
    s.GetBubble(0, 2)->isFall = true;  // the last C has gone
    struct Case {
        std::string key;
        bool kept;
    };
    std::vector<Case> cases{{Rot('A'), true}, {Rot('C'), false}, {KeyWith(30), false}};
    for (int a : {10, 11, 12, 13, 14, 15, 20}) cases.push_back({KeyWith(a), true});
    for (const Case& c : cases) {
        for (int slot : {0, 1}) {
            // A fresh deal for each case and slot, so that a key forced or redrawn in the previous
            // round cannot influence this one.
            Deal(2, 9);
            BubbleObj* q = (slot == 0 ? s.ready_1 : s.ready_2).get();
            q->mBubbleData.key = c.key;
            s.ChangeRandom(false);
            const std::string& now = q->mBubbleData.key;
            const std::string why = c.key + " in slot " + std::to_string(slot);
            if (c.kept) {
                EXPECT_EQ(now, c.key) << why;
            } else {
                // Two colours remain and the redraw is random, so either is accepted; the type
                // must then agree with whichever key came out.
                EXPECT_TRUE(now == Rot('A') || now == Rot('B')) << why << " became " << now;
                EXPECT_EQ(q->mType, BubbleObjKinds::Instance().Get(now).type) << why;
            }
        }
    }
}

TEST_F(QueueColourTest, AfterAFallColourChangersChangeOncePerShotAndDoorsToggleOnlyWhenAsked) {
    LevelSpec spec;
    // The plain A in the third cell keeps that colour present after the changer has turned to B;
    // without it there would be nothing for the changer to turn back to at the end.
    spec.bubble = "A1 B A";
    spec.sub = ". Men";
    spec.colours = {{"A", 1}, {"B", 1}};
    BubbleSpawner& s = Play(spec);
    BubbleObj* changer = s.GetBubble(0, 0);
    BubbleObj* door = s.GetBubble(0, 1);
    ASSERT_TRUE(door->HasDoor());
    const bool closed = door->bMenOpen;
    s.ChangeRandom(false);
    EXPECT_EQ(changer->mBubbleData.key, Rot('B') + "1");
    EXPECT_TRUE(changer->isCheck);
    EXPECT_EQ(door->bMenOpen, closed) << "a fall without opendoor leaves doors";
    s.ChangeRandom(true);
    EXPECT_EQ(changer->mBubbleData.key, Rot('B') + "1") << "changed once until the next removal check";
    EXPECT_NE(door->bMenOpen, closed);
    // Clears the mark that held the changer still in the second call, so the third one turns B1
    // back into A1 and toggles the door a second time, to its starting state.
    s.SetBubbleCheck();
    s.ChangeRandom(true);
    EXPECT_EQ(changer->mBubbleData.key, Rot('A') + "1");
    EXPECT_EQ(door->bMenOpen, closed);
}

}  // namespace
}  // namespace hexpop::test
