// A real shot from the launcher to a settled board: aimed straight up into a pair of its
// colour, it pops the three, and the bubble that hung from them falls into a barrel.
#include <gtest/gtest.h>

#include "game/bubbles/MuTong.h"
#include "game/bubbles/RemoveController.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/shooting/ReadyBubble.h"
#include "unit/game/shooting/ShotTestSupport.h"

namespace hexpop::test {
namespace {

class RemovalScenario : public SceneHarness {};

TEST_F(RemovalScenario, AShotUpIntoAPairPopsThreeAndDropsWhatHungFromThem) {
    Play(LevelSpec{.bubble = ". . . . . B B\n . . . D A A\n"});
    BubbleSpawner& s = board();
    const std::string a = s.ResolveKey("A");
    ReadyBubble* rb = Load(a);
    Release(Toward(rb, 90));
    ASSERT_TRUE(rb->move);
    ASSERT_TRUE(Land(rb, 3));
    ASSERT_TRUE(RunUntil(
        [&] {
            return !s.isCheckMove && !RemoveController::Instance->IsRemoving() &&
                   s.FallParent->ChildCount() == 0;
        },
        5));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < BubbleSpawner::cols; ++c) {
            const bool topB = r == 0 && (c == 5 || c == 6);
            EXPECT_EQ(s.GetBubble(r, c) != nullptr, topB) << "cell " << r << ", " << c;
        }
    }
    EXPECT_EQ(s.Combo, 1);
    EXPECT_EQ(PassLevel::action->iKillBubbleCount, 3);
    int caught = 0;
    for (const auto& b : MuTong::PowerUp) caught += b->mtScore;
    EXPECT_EQ(caught, 100) << "one bubble fell into a barrel";
    EXPECT_EQ(GameUI::instance->iSkillCountText, 3 * 10 + 100);
}

}  // namespace
}  // namespace hexpop::test
