// The board without the level flow above it (no HUD, no PassLevel, no BoardHooks installed), as a
// tool or a test of the board alone runs it: every rule that would tell the level flow plays on.
#include <gtest/gtest.h>

#include "game/board/BoardHooks.h"
#include "game/board/BoosterKeys.h"
#include "game/data/LevelManager.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

class BoardWithoutFlow : public RemoveHarness {
protected:
    // The game scene's board with the HUD and the level flow taken away.
    BubbleSpawner& StartAlone(const LevelSpec& spec) {
        BubbleSpawner& s = Start(spec);
        world().DestroyImmediate(world().Find("GameUI"));
        BoardHooks::Reset();
        EXPECT_EQ(GameUI::instance, nullptr);
        EXPECT_EQ(PassLevel::action, nullptr);
        return s;
    }
};

TEST_F(BoardWithoutFlow, AShotPopsAGroupDropsWhatHungFromItAndTheBoardSettles) {
    LevelSpec spec;
    // Seven A's pop in bulk (its text, the moods, the score popups); the D's below them fall into
    // the barrels (their score popups).
    spec.bubble = "A A A A A A . C\n D\nD";
    BubbleSpawner& s = StartAlone(spec);
    Land(0, 6, "A");
    ASSERT_TRUE(Settle());
    ExpectBoard(". . . . . . . C");
    EXPECT_EQ(s.Combo, 1);

    // The queue's swap and an in-level booster's conversion of the front shot.
    s.ChangeBubble();
    s.useSkill3();
    RunSeconds(0.5);
    ASSERT_NE(s.ready_1.get(), nullptr);
    EXPECT_EQ(s.ready_1->mBubbleData.key, BoosterKeys::kButtonKey[0]);

    // Out of shots: the end-of-shot check finds no lose window to open and stops.
    LevelManager::Instance().iBubbleCount = 0;
    s.isCheckMove = true;
    s.StartCheckMove();
    ASSERT_TRUE(RunUntil([&] { return !s.isCheckMove; }, 2));
}

}  // namespace
}  // namespace hexpop::test
