#pragma once
// Helpers shared by the shooting tests: a plain child-order touch search to check the index
// against, and a harness that marches rays over a board written as text.
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/shooting/BallIndex.h"
#include "game/shooting/ShotMarch.h"
#include "support/BoardHarness.h"

namespace hexpop {
inline void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.row << ", " << c.col << ")";
}
}  // namespace hexpop

namespace hexpop::test {

// The touch search as the rule states it: every child of the board layer in order.
struct ChildScan {
    const eng::Node& ball;
    Touch First(eng::Vec2 q, bool arrow) const {
        for (size_t i = 0; i < ball.ChildCount(); ++i) {
            const eng::Node* ch = ball.Child(i);
            const BubbleObj* b = ch->GetComponent<BubbleObj>();
            if (!b) continue;
            const eng::Vec2 pos = ch->position().xy();
            if (!(eng::Vec2::Distance(q, pos) < ShotMarch::TouchRadius(q, b->mBubbleData))) continue;
            if (arrow) return {b, pos};
            const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(b->mBubbleData.key);
            if (k && k->attributes == 3) continue;
            return {b, pos};
        }
        return {};
    }
};

// Rows 0 .. n-1 left empty, as board text.
inline std::string Empty(int n) {
    std::string s;
    for (int r = 0; r < n; ++r) s += ".\n";
    return s;
}

// A board with one bubble of `key` at (row, col) and nothing else.
inline std::string One(int row, int col, const std::string& key = "A") {
    std::string s = Empty(row);
    for (int c = 0; c < col; ++c) s += ". ";
    return s + key + "\n";
}

inline eng::Vec3 Dir(float degrees) {
    const float r = degrees * eng::kDeg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

class ShotHarness : public BoardHarness {
protected:
    // The y of a cell's anchor.
    float RowY(int row) const { return board().GetSquare(row, 0)->position().y; }
    eng::Vec2 CellPos(int row, int col) const { return board().GetSquare(row, col)->position().xy(); }
    BubbleSpawner& board() const { return *BubbleSpawner::Instance; }
    eng::Node& ball() const { return *board().BallParent.get(); }

    // Marches a ray from `start` with the index (synced first) and checks that the plain scan
    // gives the same plan.
    ShotPlan March(eng::Vec3 start, eng::Vec3 dir, bool arrow = false, int mrow = 0) {
        index_.Sync(ball());
        const ShotMarch::Input in{start, dir, arrow, mrow, {}};
        ShotPlan a = ShotMarch::Run(board(), index_, in);
        ShotPlan b = ShotMarch::RunWith(board(), ChildScan{ball()}, in);
        EXPECT_EQ(a.steps, b.steps);
        EXPECT_EQ(a.touchedBubble, b.touchedBubble);
        EXPECT_EQ(a.cell, b.cell);
        return a;
    }

    BallIndex index_;
};

}  // namespace hexpop::test
