// Chains and locks: a chain lasts while chained neighbours connect it to a bubble that still
// has its lock; the lock check a moment after every shot breaks the others, and the bubbles
// stay to match from the next shot on.
#include <gtest/gtest.h>

#include "unit/game/bubbles/ObstacleHarness.h"

namespace hexpop::test {
namespace {

struct Shot {
    int row, col;
    const char* key;
};

struct LockCase {
    const char* name;
    const char* bubble;
    const char* sub;
    std::vector<Shot> shots;
    const char* after;   // the settled board after the last shot
    const char* chains;  // cells still chained
    const char* locks;   // cells still locked
};

const LockCase kCases[] = {
    // The chain at 0,4 reaches the lock through two other chained bubbles; a miss elsewhere
    // leaves them all.
    {"AChainHeldThroughOtherChainsStays",
     "A A B C D E",
     ". Suo L L L",
     {{1, 5, "E"}},
     "A A B C D E\n . . . . . E",
     "0,2 0,3 0,4",
     "0,1"},
    // The locked bubble pops with the shot's group: every chain of its cluster breaks.
    {"PoppingTheLockFreesItsChains", "A A B B D E", ". Suo L L L", {{1, 0, "A"}}, ". . B B D E", "", ""},
    // Once free, the two Bs match the next shot.
    {"FreedBubblesMatchFromTheNextShot",
     "A A B B D E",
     ". Suo L L L",
     {{1, 0, "A"}, {1, 2, "B"}},
     ". . . . D E",
     "",
     ""},
    // While chained, the same shot only lands.
    {"ChainedBubblesDoNotMatch",
     "A A B B D E",
     ". Suo L L L",
     {{1, 2, "B"}},
     "A A B B D E\n . . B",
     "0,2 0,3 0,4",
     "0,1"},
    // A chain that touches no lock and no held chain breaks after the first shot.
    {"AChainWithoutALockBreaks", "A B C D E", ". . . . L", {{1, 0, "C"}}, "A B C D E\nC", "", ""},
    // Chains held by one lock stay even when a chain of another cluster breaks.
    {"OnlyUnheldClustersBreak",
     "A B C D E A B",
     "Suo L . . L",
     {{1, 6, "C"}},
     "A B C D E A B\n . . . . . . C",
     "0,1",
     "0,0"},
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class LockTest : public ObstacleHarness, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, ChainsLastWhileALockHoldsThem) {
    const LockCase& c = GetParam();
    LevelSpec spec;
    spec.bubble = c.bubble;
    spec.sub = c.sub;
    Start(spec);
    for (const Shot& s : c.shots) Shoot(s.row, s.col, s.key);
    ExpectBoard(c.after);
    EXPECT_EQ(Text(Chains()), c.chains);
    EXPECT_EQ(Text(Locks()), c.locks);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, LockTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class LockTimingTest : public ObstacleHarness {};

// The chains break 0.1 s after the check that popped their lock, not before.
TEST_F(LockTimingTest, ChainsBreakATenthOfASecondAfterTheCheck) {
    LevelSpec spec;
    spec.bubble = "A A B B D E";
    spec.sub = ". Suo L L L";
    Start(spec);
    Land(1, 0, "A");
    ASSERT_EQ(rc().shootIndex, 1);
    RunSeconds(0.08);
    EXPECT_EQ(Text(Chains()), "0,2 0,3 0,4") << "broken too early";
    RunSeconds(0.04);
    EXPECT_EQ(Text(Chains()), "") << "not broken 0.12 s after the check";
    ASSERT_TRUE(Settle());
    ExpectBoard(". . B B D E");
}

// A dot that lands on the only lock left opens it but leaves its bubble; the chain it held
// lasts until the lock check of the next shot. The colour changer on the same board changes
// once per shot although the dot adds a fall resolution of its own.
TEST_F(LockTimingTest, ALockOpenedByADotFreesItsChainAtTheNextShot) {
    LevelSpec spec;
    spec.colours = {{"A", 1}, {"B", 1}};
    spec.bubble = "A A A1 B B";
    spec.sub = "YunDian . Men L Suo";
    Start(spec);
    const std::string changer = At(0, 2)->mBubbleData.key;

    Shoot(1, 0, "A");
    ExpectBoard(". . B1 B B", "the dot takes the lock, not the bubble; the changer turned");
    EXPECT_EQ(Text(Locks()), "");
    EXPECT_EQ(Text(Chains()), "0,3") << "the lock check of this shot ran before the dot landed";
    EXPECT_NE(At(0, 2)->mBubbleData.key, changer) << "two colours: every change flips the changer";

    Shoot(1, 3, "A");
    EXPECT_EQ(Text(Chains()), "") << "the next shot's lock check finds no lock";
    ASSERT_NE(At(0, 3), nullptr);
    EXPECT_EQ(At(0, 2)->mBubbleData.key, changer) << "changed once more, with the second shot";
}

}  // namespace
}  // namespace hexpop::test
