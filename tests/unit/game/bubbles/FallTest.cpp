// Connectivity to the top row and to hanging points, and the falling body (the leftover shots
// of a won level: play/FireworksTest.cpp).
#include <gtest/gtest.h>

#include "engine/core/CircleCollider2D.h"
#include "engine/core/Rigidbody2D.h"
#include "game/bubbles/BubbleFall.h"
#include "game/data/LevelManager.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

// The connectivity tests call the controller's searches directly on a board that stands still,
// while the falling tests call FallBubble on one bubble and then step the world to watch its body
// move.
class FallTest : public RemoveHarness {
protected:
    // Disabling the controller stops its own updates but leaves its methods callable, so the board
    // keeps the given layout until a test changes it.
    BubbleSpawner& StartBoard(const std::string& bubble) {
        LevelSpec spec;
        spec.bubble = bubble;
        BubbleSpawner& s = Start(spec);
        rc().SetEnabled(false);  // the searches alone, without the fall watcher
        return s;
    }
    // Gives a braced list a concrete vector type; bare braces inside EXPECT_EQ would be split at
    // their commas by the preprocessor.
    static std::vector<Cell> Cells(std::initializer_list<Cell> c) { return c; }
};

TEST_F(FallTest, TheDetachedSetIsWhatHangsFromNeitherTopNorHangingPoint) {
    StartBoard(R"(
        A  B  .  .  .  .  .  .  C
         A  .  .  .  .  D
        .  A  .  .  .  GD .  E
         .  .  B  .  .  D  .  E
    )");
    // (1,0) and (2,1) hang from (0,0); (3,2) is alone; the GD cluster hangs from nothing but
    // itself; (2,7) and (3,7) are alone below an empty cell.
    EXPECT_EQ(rc().checkFallBubble(), Cells({{1, 5}, {2, 5}, {2, 7}, {3, 2}, {3, 5}, {3, 7}}))
        << "row by row, left to right";
    // The second search filters the first one's result: (1,5), (2,5) and (3,5) touch each other
    // and include the hanging point, so six cells shrink to three.
    EXPECT_EQ(rc().checkFallBubbleGuadian(rc().checkFallBubble()), Cells({{2, 7}, {3, 2}, {3, 7}}));
    // With the flag set the filter hands its input back, so even (2,5), the hanging point itself,
    // stays in the list.
    rc().isFallBubbleCheck = true;
    EXPECT_EQ(rc().checkFallBubbleGuadian(Cells({{3, 2}, {2, 5}})), Cells({{3, 2}, {2, 5}}))
        << "unchanged while a fall check is due";
}

TEST_F(FallTest, ABubbleBeingRemovedNoLongerHoldsAnything) {
    BubbleSpawner& s = StartBoard("A\n B\nC");
    s.GetBubble(0, 0)->isRemove = true;
    EXPECT_EQ(rc().checkFallBubble(), Cells({{0, 0}, {1, 0}, {2, 0}}))
        << "row 0 holds nothing that stays, so every cell that holds a bubble drops";
    s.GetBubble(0, 0)->isRemove = false;
    // The break now sits one row lower: (2,0) loses its only link to row 0, while the marked
    // bubble in (1,0) is not listed itself.
    s.GetBubble(1, 0)->isRemove = true;
    EXPECT_EQ(rc().checkFallBubble(), Cells({{2, 0}}));
}

TEST_F(FallTest, AHangingPointJoinedToTheTopChangesNothing) {
    StartBoard("A B\n GD\nC D");
    EXPECT_TRUE(rc().DetachedBubbles().empty());
}

TEST_F(FallTest, AFallingBubbleIsABox2DBodyWithTheFallValues) {
    BubbleSpawner& s = StartBoard("A B C");
    BubbleObj* b = s.GetBubble(0, 1);
    b->FallBubble(false);
    eng::Node* n = b->node();
    // This reference turns null once the node is destroyed, which the last check relies on; the
    // raw pointers b and n would dangle by then.
    eng::Ref<eng::Node> alive(n);
    EXPECT_TRUE(b->isFall);
    EXPECT_EQ(s.GetBubble(0, 1), nullptr) << "the cell is cleared";
    EXPECT_EQ(n->parent(), s.FallParent.get());
    EXPECT_EQ(n->layer(), 9);
    EXPECT_FLOAT_EQ(n->position().z, -8);
    auto* rb = n->GetComponent<eng::Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 11);
    EXPECT_FLOAT_EQ(rb->mass(), 0.5f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.3f);
    EXPECT_FALSE(rb->freezeRotation());
    EXPECT_EQ(rb->sharedMaterial(), s.fallPhysicsMaterial2D);
    auto* circle = n->GetComponent<eng::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius(), 0.3f);
    EXPECT_FALSE(circle->isTrigger());
    ASSERT_NE(n->GetComponent<BubbleFall>(), nullptr);
    // The sideways start speed is checked as a range, the vertical one exactly: the drop begins
    // from rest.
    EXPECT_LE(std::fabs(rb->velocity().x), 1.0f);
    EXPECT_EQ(rb->velocity().y, 0);

    const float y0 = n->position().y;
    RunSeconds(0.1);
    EXPECT_LT(n->position().y, y0 - 0.3f) << "falls under eleven times gravity";
    EXPECT_TRUE(RunUntil([&] { return !alive; }, 2)) << "lands in a barrel";
}

TEST_F(FallTest, OnAFlyingElfLevelADroppedBubbleLiftsFirst) {
    BubbleSpawner& s = StartBoard("A B C");
    BubbleObj* b = s.GetBubble(0, 1);
    eng::Ref<eng::Node> n(b->node());
    // Taken before the fall starts, so both later heights are measured from the bubble's resting
    // place.
    const float y0 = n->position().y;
    b->FallBubble(true);
    RunSeconds(0.2);
    EXPECT_NEAR(n->position().y, y0 + 1.5f, 0.05f);
    EXPECT_LE(std::fabs(n->GetComponent<eng::Rigidbody2D>()->velocity().x), 4.0f);
    // Now 0.5 s after the drop: the 1.5 lift seen at 0.2 s must be used up and the bubble below
    // its old cell.
    RunSeconds(0.3);
    EXPECT_LT(n->position().y, y0) << "then falls";
}

}  // namespace
}  // namespace hexpop::test
