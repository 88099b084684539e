// Fill bubbles: each shows one of the level's barrels (1, 2, 4, 5 shown as 1..4), picks again
// after every shot, and when popped sends a token to the barrel it shows.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "engine/core/Animator.h"
#include "game/bubbles/ObstacleFx.h"
#include "unit/game/bubbles/ObstacleHarness.h"

namespace hexpop::test {
namespace {

// The fixture puts a single fill bubble between an A and a B in row 0, so a shot landed at 1,1
// touches it and matches neither plain neighbour.
class FillTest : public ObstacleHarness {
protected:
    // gang: the level flags G1..G5.
    BubbleObj* StartFill(std::array<int, 5> gang) {
        LevelSpec spec;
        spec.bubble = "A Fill B";
        for (int i = 0; i < 5; ++i) spec.gang[i] = gang[i];
        Start(spec);
        return At(0, 1);
    }
    // Looks through the direct children of the moving view and takes the first live token. A token
    // already marked for destruction can still be listed as a child, so it is skipped.
    eng::Node* Token() {
        eng::Node* view = MapMoveSpawner::Instance->node();
        for (size_t i = 0; i < view->ChildCount(); ++i)
            if (view->Child(i)->name() == "tianchongfly1" && !view->Child(i)->IsDestroying())
                return view->Child(i);
        return nullptr;
    }
};

// Flags G2 and G5 are set. G2 shows as 2 and G5 as 4, because the numbering skips the third flag.
// The skin is checked on each draw, since it must follow the index.
TEST_F(FillTest, OnlyTheLevelsBarrelsAreShown) {
    BubbleObj* fill = StartFill({0, 1, 0, 0, 1});
    EXPECT_EQ(fill->ganList, (std::vector<int>{2, 4}));
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        fill->tianchongRandom();
        seen.insert(fill->iTianChongIndex);
        EXPECT_EQ(fill->fx_tianchong_obj->GetComponent<eng::Animator>()->skin(),
                  std::to_string(fill->iTianChongIndex));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
}

// Shown as 4, the token goes to the fourth barrel (the fifth booster's number shares it).
TEST_F(FillTest, APoppedFillBubbleSendsItsTokenToItsBarrel) {
    BubbleObj* fill = StartFill({0, 1, 0, 0, 1});
    // Overrides the random pick before the shot lands, because the pop reads this number. Shown
    // numbers start at 1 and PowerUp at 0, so 4 means PowerUp[3].
    fill->iTianChongIndex = 4;
    const int charge = MuTong::PowerUp[3]->mtScore;
    Land(1, 1, "C");
    EXPECT_EQ(PassLevel::action->idiaoluoCount, 1);
    // The reference turns false once the node is destroyed, which both the wait and the later
    // check rely on.
    eng::Ref<eng::Node> token(Token());
    ASSERT_TRUE(token) << "no token under the view";
    const eng::Vec3 barrel = MuTong::PowerUp[3]->node()->localPosition();
    EXPECT_TRUE(RunUntil(
        [&] {
            return token && std::hypot(token->localPosition().x - barrel.x,
                                       token->localPosition().y - barrel.y) < 0.01f;
        },
        3))
        << "the token never reached barrel 4";
    RunSeconds(0.5);
    EXPECT_FALSE(token) << "the token rests a moment and goes";
    ASSERT_TRUE(Settle());
    ExpectBoard("A . B", "the fill bubble took the shot with it");
    EXPECT_EQ(MuTong::PowerUp[3]->mtScore, charge) << "the token does not charge the barrel";
}

TEST_F(FillTest, WithoutBarrelsNothingIsShownOrSent) {
    BubbleObj* fill = StartFill({0, 0, 1, 0, 0});
    EXPECT_TRUE(fill->ganList.empty()) << "the third barrel's flag is not read";
    EXPECT_EQ(fill->iTianChongIndex, 0);
    Land(1, 1, "C");
    EXPECT_EQ(PassLevel::action->idiaoluoCount, 0);
    EXPECT_EQ(Token(), nullptr);
}

}  // namespace
}  // namespace hexpop::test
