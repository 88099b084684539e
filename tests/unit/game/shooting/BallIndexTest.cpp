// The shot's touch index must answer exactly what a scan of the board layer's children in order
// answers: same touched bubble, same landing cell, same number of steps, on random boards that
// change between shots the way boards do (bubbles nudged, popped, landed, destroyed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Rng.h"
#include "unit/game/shooting/ShotTestSupport.h"

namespace hexpop::test {
namespace {

class BallIndexTest : public ShotHarness, public ::testing::WithParamInterface<int> {
protected:
    // A board `depth` rows deep: mostly colours, with touch-pop bubbles, "G" blocks, stones and
    // holes mixed in.
    std::string RandomBoard(eng::Rng& rng, int depth) {
        const std::vector<std::string> keys{"A", "B", "C", "D", "E", KeyWith(3), "G", KeyWith(-1, 8)};
        std::string text;
        for (int r = 0; r < depth; ++r) {
            if (r & 1) text += ' ';
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
                const uint32_t k = rng.Below(20);
                text += k < 3 ? "." : (k < 15 ? keys[k % 5] : keys[5 + k % 3]);
                text += ' ';
            }
            text += '\n';
        }
        return text;
    }

    int LowestRow() const {
        int m = 0;
        for (size_t i = 0; i < ball().ChildCount(); ++i)
            if (const BubbleObj* b = ball().Child(i)->GetComponent<BubbleObj>())
                m = std::max(m, b->mBubbleData.row);
        return m;
    }

    // Many rays from below the board (and some from inside it); every plan must match the
    // plain scan's, field by field.
    void CompareRays(eng::Rng& rng, int count) {
        index_.Sync(ball());
        BallIndex fresh;
        fresh.Sync(ball());
        const int mrow = LowestRow();
        const float low = RowY(mrow);
        for (int k = 0; k < count; ++k) {
            ShotMarch::Input in;
            const bool inside = rng.Chance(0.2);
            in.start = {rng.Range(-3.2f, 3.2f),
                        inside ? rng.Range(low, RowY(0)) : low - rng.Range(1.0f, 6.0f), -20};
            in.direction = Dir(rng.Range(17.5f, 162.5f)) * rng.Range(0.995f, 1.0f);
            in.arrow = rng.Chance(0.2);
            in.mrow = mrow;
            const ShotPlan a = ShotMarch::Run(board(), index_, in);
            const ShotPlan b = ShotMarch::RunWith(board(), ChildScan{ball()}, in);
            const ShotPlan c = ShotMarch::Run(board(), fresh, in);
            SCOPED_TRACE("ray " + std::to_string(k));
            ASSERT_EQ(a.touchedBubble, b.touchedBubble);
            ASSERT_EQ(a.steps, b.steps);
            ASSERT_EQ(a.cell, b.cell);
            ASSERT_EQ(a.hasCell, b.hasCell);
            ASSERT_EQ(a.touched, b.touched);
            ASSERT_EQ(a.p, b.p);
            ASSERT_EQ(a.oldmovepos, b.oldmovepos);
            ASSERT_EQ(c.touchedBubble, b.touchedBubble);
            ASSERT_EQ(c.cell, b.cell);
        }
    }

    // What happens to a board between shots, at random.
    void Disturb(eng::Rng& rng) {
        eng::Node* remove = board().RemoveParent.get();
        std::vector<eng::Node*> kids;
        for (size_t i = 0; i < ball().ChildCount(); ++i) kids.push_back(ball().Child(i));
        for (eng::Node* n : kids) {
            BubbleObj* b = n->GetComponent<BubbleObj>();
            const uint32_t what = rng.Below(100);
            if (what < 15) {
                // Nudged off its cell (landing push, tween under way).
                const eng::Vec3 p = n->position();
                n->SetPosition({p.x + rng.Range(-0.3f, 0.3f), p.y + rng.Range(-0.3f, 0.3f), p.z});
            } else if (what < 22) {
                // Popped: off the grid and into the removal area.
                if (b) board().SetBubbleAt(b->mBubbleData.row, b->mBubbleData.col, nullptr);
                n->SetParent(remove, true);
            } else if (what < 25) {
                eng::Object::Destroy(n);
            } else if (what < 28 && b) {
                b->mBubbleData.key = rng.Chance(0.5) ? KeyWith(3) : "A";
            }
        }
        // Some come back at the end of the layer (landed shots are appended), some on top of
        // another bubble, and a child that is no bubble at all.
        std::vector<eng::Node*> out;
        for (size_t i = 0; i < remove->ChildCount(); ++i) out.push_back(remove->Child(i));
        for (eng::Node* n : out) {
            if (rng.Chance(0.3)) n->SetParent(board().BallParent.get(), true);
        }
        eng::Node::Create("marker", board().BallParent.get())->SetPosition({0, RowY(LowestRow()), -10});
    }
};

TEST_P(BallIndexTest, FindsWhatThePlainScanFindsOnChangingBoards) {
    eng::Rng rng(1000 + GetParam());
    const int depth = GetParam() == 0 ? BubbleSpawner::rows : 12 + static_cast<int>(rng.Below(130));
    Build(LevelSpec{.bubble = RandomBoard(rng, depth)});
    CompareRays(rng, 300);
    for (int round = 0; round < 4; ++round) {
        Disturb(rng);
        if (round & 1) world().Step();  // deferred destroys take effect
        CompareRays(rng, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(RandomBoards, BallIndexTest, ::testing::Range(0, 8));

TEST_F(ShotHarness, TheFirstBubbleInChildOrderWinsWhenTwoAreTouchedAtOnce) {
    Build(LevelSpec{.bubble = ".\n.\n.\n.\n.\n. . . . . A B\n"});
    // Put B exactly on A: both are touched in the same step; A was created first.
    BubbleObj* a = board().GetBubble(5, 5);
    BubbleObj* b = board().GetBubble(5, 6);
    b->node()->SetPosition(a->node()->position());
    ShotPlan plan = March({0, RowY(5) - 3, 0}, {0, 1, 0});
    EXPECT_EQ(plan.touchedBubble, a);
    // Re-entering the layer puts A last: now B is first.
    a->node()->SetParent(board().RemoveParent.get(), true);
    a->node()->SetParent(board().BallParent.get(), true);
    plan = March({0, RowY(5) - 3, 0}, {0, 1, 0});
    EXPECT_EQ(plan.touchedBubble, b);
}

}  // namespace
}  // namespace hexpop::test
