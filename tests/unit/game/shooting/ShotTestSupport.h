#pragma once
// Helpers shared by the shooting tests: a plain child-order touch search to check the index
// against, and a harness that marches rays over a board written as text.
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/FindPath.h"
#include "game/features/GameGuide.h"
#include "game/play/PassLevel.h"
#include "game/shooting/BallIndex.h"
#include "game/shooting/ReadyBubble.h"
#include "game/shooting/ShotMarch.h"
#include "game/ui/BasePanel.h"
#include "game/ui/UI.h"
#include "support/BoardHarness.h"

namespace hexpop {
inline void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.row << ", " << c.col << ")";
}
}  // namespace hexpop

namespace hexpop::test {

using Ev = eng::InputEvent;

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

// The game scene with play started: a front bubble in the launcher slot, and the pointer.
class SceneHarness : public ShotHarness {
public:
    using ShotHarness::world;

protected:
    void TearDown() override {
        FindPath::bpath = FindPath::bpath2 = false;
        UI::LoadTemplate = UI::DefaultLoader();
        ShotHarness::TearDown();
    }

    // Panels open at once as bare nodes under a "Canvas".
    void UsePlainPanels() {
        eng::Node::Create("Canvas");
        UI::LoadTemplate = [](const std::string& path, eng::Node* parent) -> eng::Node* {
            eng::Node* n = eng::Node::Create(path.substr(path.rfind('/') + 1), parent);
            n->AddComponent<BasePanel>();
            return n;
        };
    }

    // Builds the board, lets the start of play finish and opens shooting.
    void Play(const LevelSpec& spec) {
        Build(spec);
        ASSERT_TRUE(RunUntil([&] { return board().initReady && !board().gameMove; }, 30));
        // What the start banner's end does: shooting on, the level's guide started.
        PassLevel::action->bGameStart = true;
        if (GameGuide* guide = GameGuide::Instance) guide->initGuide();
    }

    // The queue's front bubble made `key`, carrying the launcher behaviour, once the queue has
    // stopped moving. An empty front slot, or a shot that has not been replaced (an ice-booster
    // shot), gives way to a new deal first.
    ReadyBubble* Load(const std::string& key) {
        BubbleSpawner& s = board();
        const BubbleObj* f = s.ready_1.get();
        if (!f || f->node()->GetComponent<ReadyBubble>()->move) {
            s.ready_1.reset();
            s.initReadyBubble(false, false);
        }
        EXPECT_TRUE(RunUntil([&] { return !s.isReadyMove; }, 1)) << "the queue is still moving";
        BubbleObj* b = s.SetReadyKey(key);
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        ReadyBubble* rb = b->node()->GetComponent<ReadyBubble>();
        world().Step();
        return rb;
    }

    static BubbleObj* ShotOf(ReadyBubble* rb) { return rb->node()->GetComponent<BubbleObj>(); }

    // A screen point `px` layout pixels from the launcher in the direction `deg`.
    static eng::Vec2 Toward(ReadyBubble* rb, float deg, float px = 300) {
        const eng::Vec2 s = eng::Camera::main()->WorldToScreenPoint(rb->node()->position());
        const float r = deg * eng::kDeg2Rad;
        return {s.x + std::cos(r) * px, s.y + std::sin(r) * px};
    }
    void Release(eng::Vec2 p) {
        world().Step({Ev{Ev::Type::PointerDown, p.x, p.y}});
        world().Step({Ev{Ev::Type::PointerUp, p.x, p.y}});
    }
    // Presses at p and keeps the pointer held there for `frames` frames.
    void Hold(eng::Vec2 p, int frames = 3) {
        world().Step({Ev{Ev::Type::PointerDown, p.x, p.y}});
        for (int f = 1; f < frames; ++f) world().Step({Ev{Ev::Type::PointerMove, p.x, p.y}});
    }
    void Up(eng::Vec2 p) { world().Step({Ev{Ev::Type::PointerUp, p.x, p.y}}); }
    // Runs until the launcher has landed its shot and switched itself off.
    bool Land(ReadyBubble* rb, double seconds = 5) {
        eng::Ref<ReadyBubble> r(rb);
        return RunUntil([&] { return !r || !r->enabled(); }, seconds);
    }
    int Shots() const { return LevelManager::Instance().iBubbleCount; }
};

}  // namespace hexpop::test
