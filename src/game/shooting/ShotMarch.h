#pragma once
#include <algorithm>

#include "engine/core/Math.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/Cell.h"
#include "game/bubbles/BubbleObj.h"
#include "game/shooting/BallIndex.h"

namespace hexpop {

// Where a shot fired along a direction comes to rest, computed in one pass at firing: a ray
// marched from the launcher in steps of a tenth of the direction, folded at the side walls,
// until it touches a board bubble or passes the top row.
struct ShotPlan {
    bool stopped = false;  // the march ended (always, for a rising direction)
    bool hasCell = false;  // a landing cell was found
    Cell cell{-1, -1};     // the landing cell (row, col)
    Cell touched{-1, -1};  // the touched bubble's cell (_row, _col); -1, -1 for the top row
    const BubbleObj* touchedBubble = nullptr;
    eng::Vec3 p;            // unreflected ray point of the last step
    eng::Vec2 q;            // the same point folded into the field
    eng::Vec3 oldmovepos;   // folded point of the step before (z 0)
    eng::Vec2 oldmovepos2;  // folded point of the last step
    int steps = 0;
};

// A bubble found by a touch search, with the position the search measured.
struct Touch {
    const BubbleObj* bubble = nullptr;
    eng::Vec2 pos;
    explicit operator bool() const { return bubble != nullptr; }
};

class ShotMarch {
public:
    // Ray step as a fraction of the aim direction.
    static constexpr float kStepFraction = 0.1f;
    // Touch radius, and the wider one for the indented bubbles at the ends of odd rows while the
    // ray is beside a wall.
    static constexpr float kTouchRadius = 0.4f;
    static constexpr float kWallTouchRadius = 0.6f;
    static constexpr float kWallTouchX = 3.2f;
    // A magic arrow stops at a touch once its unreflected ray is beyond this x, or once it has
    // risen this many rows above the lowest bubble row.
    static constexpr float kArrowWallX = 3.4f;
    static constexpr int kArrowRows = 11;
    // Points closer than this give no angle.
    static constexpr float kSameSpot = 0.00001f;
    // Attributes of the touch-pop bubble, which neither stops the ray nor keeps a cell from a
    // shot.
    static constexpr int kTouchPop = 3;

    // The "attributes" of a bubble's key (0 for a key the table does not have).
    static int Attributes(const BubbleObj& b);

    struct Input {
        eng::Vec3 start;        // the launcher bubble's position
        eng::Vec3 direction;    // aim direction; must rise
        bool arrow = false;     // magic-arrow shot: pierces until the wall or height rule
        int mrow = 0;           // lowest bubble row (largest row number) at firing
        eng::Vec2 oldmovepos2;  // the launcher's previous folded point (the origin when new)
    };

    // The touch radius of a board bubble at ray point q.
    static float TouchRadius(eng::Vec2 q, const BUBBLEDATA& d) {
        if ((d.row & 1) && ((q.x < -kWallTouchX && d.col == 0) || (q.x > kWallTouchX && d.col == 9))) {
            return kWallTouchRadius;
        }
        return kTouchRadius;
    }

    // The board's wall fold, extended past its four reflections (where the board's fold gives
    // the origin) so that a long flat path keeps bouncing instead of jumping to the centre.
    static eng::Vec3 Fold(eng::Vec3 p);

    // The march over the bubbles `touch` finds. Finder: Touch First(eng::Vec2 q, bool arrow)
    // gives the first bubble in child order that stops the ray at q: any touched bubble for an
    // arrow, otherwise the first touched one that is not a touch-pop bubble.
    template <class Finder>
    static ShotPlan RunWith(const BubbleSpawner& board, Finder&& touch, const Input& in) {
        ShotPlan plan;
        plan.oldmovepos2 = in.oldmovepos2;
        if (!(in.direction.y > 0)) return plan;
        const eng::Vec3 s = in.direction * kStepFraction;
        const float topY = board.GetSquare(0, 0)->position().y;
        const float arrowY =
            board.GetSquare(std::clamp(in.mrow - kArrowRows, 0, BubbleSpawner::rows - 1), 0)->position().y;
        eng::Vec3 p = in.start;
        for (;;) {
            plan.oldmovepos = eng::Vec3(plan.oldmovepos2, 0);
            p += s;
            const eng::Vec2 q = Fold(p).xy();
            plan.oldmovepos2 = q;
            ++plan.steps;
            bool query = true;
            if (in.arrow) query = p.x >= kArrowWallX || p.x <= -kArrowWallX || q.y >= arrowY;
            if (query) {
                if (const Touch t = touch.First(q, in.arrow)) {
                    plan.p = p;
                    plan.q = q;
                    plan.stopped = true;
                    plan.touched = {t.bubble->mBubbleData.row, t.bubble->mBubbleData.col};
                    plan.touchedBubble = t.bubble;
                    if (!in.arrow) LandBeside(board, t, plan);
                    return plan;
                }
            }
            if (q.y > topY) {
                plan.p = p;
                plan.q = q;
                plan.stopped = true;
                LandTopRow(board, plan);
                return plan;
            }
        }
    }

    // The cell a shot takes beside the bubble at `t` when the ray comes from `from`, by the side
    // table alone (the guide's tip uses it without the nearest-free fallback): null cell (-1, -1)
    // when the preferred cell and its replacement are missing or taken.
    static Cell SideCell(const BubbleSpawner& board, Cell touched, eng::Vec2 bubblePos, eng::Vec2 from);
    // True when a shot may take the cell by the side rule: empty, or a touch-pop bubble.
    static bool SideFree(const BubbleSpawner& board, Cell c);

    // The march with the index of the bubbles under "-Ball" (the index must be in sync).
    static ShotPlan Run(const BubbleSpawner& board, const BallIndex& index, const Input& in);

private:
    static void LandBeside(const BubbleSpawner& board, const Touch& t, ShotPlan& plan);
    static void LandTopRow(const BubbleSpawner& board, ShotPlan& plan);
    // The nearest free cell to `to` in the first ring around `from` that has one.
    static bool NearestInRings(const BubbleSpawner& board, Cell from, eng::Vec2 to, Cell& out);
};

}  // namespace hexpop
