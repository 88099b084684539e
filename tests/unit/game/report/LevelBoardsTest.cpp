#include <gtest/gtest.h>

#include <string>

#include "game/report/LevelBoards.h"

namespace hexpop::test {
namespace {

std::string Document(const std::string& bubble, const std::string& down = "") {
    return R"({"BallNumber": 20, "Star": {"star1": 1, "star2": 2, "star3": 3},
  "ReadyBubble": {"R1": 0, "R2": 0, "R3": 0, "R4": 0},
  "Gang": {"Gang1": 0, "Gang2": 0, "Gang3": 0, "Gang4": 0, "Gang5": 0},
  "LevelType": {"Type": 1, "Number": 1}, "ObjChance": [{"Key": "A", "P": "50"}],
  "bubble": [)" +
           bubble + R"(], "sub": [], "jysub": [], "down": [)" + down + "]}";
}

// Two documents are the same board when they lay out the same cells, in whatever order and
// whatever their other keys; a cell of another kind, place or list is another board.
TEST(LevelBoards, TheSameCellsInAnyOrderAreTheSameBoard) {
    const std::string a = R"({"key":"A","x":0,"y":0,"s":0,"i":0})",
                      b = R"({"key":"B","x":0,"y":1,"s":0,"i":0})";
    const std::string board = LevelBoards::Fingerprint(Document(a + "," + b), "one");
    EXPECT_EQ(LevelBoards::Fingerprint(Document(b + "," + a), "two"), board);
    EXPECT_NE(LevelBoards::Fingerprint(Document(a), "three"), board);
    EXPECT_NE(LevelBoards::Fingerprint(Document(a + "," + R"({"key":"C","x":0,"y":1,"s":0,"i":0})"), "four"),
              board);
    EXPECT_NE(LevelBoards::Fingerprint(Document(a, b), "five"), board);
    EXPECT_EQ(LevelBoards::Budget(Document(a), "six"), 20);
}

}  // namespace
}  // namespace hexpop::test
