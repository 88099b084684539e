// Clouds and spider webs: what clears them (a shot landing next to them, a pop next to them)
// and what a web blocks (the match); a "G" block never loses its web.
#include <gtest/gtest.h>

#include "unit/game/bubbles/ObstacleHarness.h"

namespace hexpop::test {
namespace {

struct ClearCase {
    const char* name;
    const char* bubble;
    const char* sub;
    const char* webs;  // cells that get a spider web before the shot
    int row, col;
    const char* key;
    const char* after;
    const char* clouds;
    const char* websAfter;
};

const ClearCase kCases[] = {
    // The shot at 1,1 touches 0,1 and 0,2: their cloud and web go, the cloud at 0,0 stays.
    {"AShotClearsWhatItTouches", "A B C D", "S S", "0,2", 1, 1, "E", "A B C D\n . E", "0,0", ""},
    // 0,2 touches the popped 0,1 only; 0,3 touches nothing that pops.
    {"APopClearsTheCloudsAroundIt", "A A B C", ". . S S", "0,3", 1, 0, "A", ". . B C", "0,3", "0,3"},
    // The web is cleared by the shot's contact, after the match has been decided.
    {"AWebbedBubbleDoesNotMatch", "A A B", "", "0,1", 1, 0, "A", "A A B\n A", "", ""},
    {"AGBlockKeepsItsWeb", "G B", "", "0,0", 1, 0, "C", "G B\n C", "", "0,0"},
    // A cloud blocks nothing: the clouded bubble pops with its group.
    {"ACloudedBubbleMatches", "A A B", ". S", "", 1, 0, "A", ". . B", "", ""},
};

void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.name;
}

class ClearTest : public ObstacleHarness, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearTest, CloudsAndWebsGoAsTheRulesSay) {
    const ClearCase& c = GetParam();
    LevelSpec spec;
    spec.bubble = c.bubble;
    spec.sub = c.sub;
    Start(spec);
    for (const Cell& w : CellList(c.webs)) At(w.row, w.col)->AddTop();
    Shoot(c.row, c.col, c.key);
    ExpectBoard(c.after);
    EXPECT_EQ(Text(Clouds()), c.clouds);
    EXPECT_EQ(Text(Webs()), c.websAfter);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ClearTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::test
