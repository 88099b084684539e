/*
 * Turns the board into a graph of nodes for the path search and carries the elf along the path
 * that search stores. IEUpdate refreshes the nodes before a search, and updatePath turns a found
 * way into world points held in statics, together with its last cell. The take-off then runs from
 * FlyReady through Fly2 to FlyGrid, and ResUpdate closes the flight by seating the elf, telling
 * the view and lowering the FindPath flags. Update reads those flags each frame to turn the
 * figure.
 */
#include "game/bubbles/Grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/Tween.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/FindPath.h"
#include "game/bubbles/RemoveSound.h"

namespace hexpop {

namespace {

constexpr float kRadToDeg = 57.29577951308232f;
// Below this distance the guide gives no heading.
constexpr float kMinHeading = 1e-5f;

void ReframeView() {
    if (MapMoveSpawner* view = MapMoveSpawner::Instance) view->MoveLevelUp();
}

void TellView(int row, int col) {
    if (MapMoveSpawner* view = MapMoveSpawner::Instance) {
        view->BubbleFlyObjrow = row;
        view->BubbleFlyObjcol = col;
        view->MoveLevelUp();
    }
}

}  // namespace

void Grid::Awake() {
    action = this;
    // The flight lives in statics, which outlast a scene, so a new Grid must drop the path of the
    // previous one.
    Twaypoints.clear();
    Tx = Ty = -1;
    TCount = 0;
    for (int r = 0; r < w; ++r)
        for (int c = 0; c < h; ++c) {
            NodeItem& n = grid[r][c];
            n = NodeItem{};
            // On a node x is the row and y the column, so pos also carries the row first; it is
            // not a place in the world.
            n.x = r;
            n.y = c;
            n.pos = {static_cast<float>(r), static_cast<float>(c), NodeItem::kDepth};
        }
}

void Grid::OnDestroy() {
    // Only the published Grid clears the pointer, so one destroyed late cannot wipe out its
    // successor.
    if (action == this) action = nullptr;
}

float Grid::GuideSeconds(int points) {
    // Tween time runs in whole engine ticks, where the two rates round to the same duration
    // on short flights: the guide is kept at least a tick ahead.
    const float tick = 1.0f / static_cast<float>(eng::GameTime::kTicksPerSecond);
    // The two rates differ by just 0.0001 s per point, 0.001 s over 10 points, so the tick term is
    // the smaller one unless the path is long enough for that gap to exceed a tick.
    return std::min(points * kGuideSecondsPerPoint, points * kSecondsPerPoint - tick);
}

BubbleObj* Grid::Elf() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    return board ? board->BubbleFlyObj.get() : nullptr;
}

bool Grid::IEUpdate() {
    const BubbleSpawner* board = BubbleSpawner::Instance;
    bool same = true;
    for (int r = 0; r < w; ++r) {
        for (int c = 0; c < h; ++c) {
            NodeItem& n = grid[r][c];
            // Without a board only the invalid cells become walls.
            const bool wall = !BubbleSpawner::IsValidPos(r, c) || (board && board->GetBubble(r, c));
            // The comparison has to precede the assignment below. The scan goes on after a
            // difference, because every node still needs its wall, costs and parent reset.
            if (hasSnapshot_ && n.isWall != wall) same = false;
            n.isWall = wall;
            n.gCost = n.hCost = 0;
            n.parent = nullptr;
        }
    }
    hasSnapshot_ = true;
    return same;
}

Grid::Neighbourhood Grid::getNeibourhood(const NodeItem& node) {
    const int r = node.x;
    const int c = node.y;
    // The two cells that touch (r, c) in the rows above and below start at column `left`.
    const int left = (r & 1) ? c : c - 1;
    // For (4, 5) left is 4, so rows 3 and 5 give columns 4 and 5; for (3, 5) left is 5, so rows 2
    // and 4 give columns 5 and 6.
    const int cand[6][2] = {{r - 1, left}, {r - 1, left + 1}, {r, c - 1},
                            {r, c + 1},    {r + 1, left},     {r + 1, left + 1}};
    Neighbourhood out;
    // Only the array's bounds are tested here. The last column of an odd row can be returned, and
    // IEUpdate's wall mark is what closes it.
    for (const auto& p : cand)
        if (p[0] >= 0 && p[0] < w && p[1] >= 0 && p[1] < h) out.items[out.count++] = &grid[p[0]][p[1]];
    return out;
}

void Grid::updatePath(const std::vector<NodeItem*>& lines, bool btest) {
    // An early return leaves the flight stored before, and its flag, as they were.
    if (btest || lines.empty()) return;
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    // The points are the anchors' places in the world, where the elf's layer shows the cells
    // (the board's notch shift included).
    Twaypoints.clear();
    for (const NodeItem* n : lines) Twaypoints.push_back(board->GetSquarePosition(n->x, n->y));
    Tx = lines.back()->x;
    Ty = lines.back()->y;
    TCount = static_cast<int>(lines.size());
    FindPath::bpath = true;
}

// Fly2 follows at once when there is no elf or its FlyReady returns false; otherwise it is left to
// the callback handed over, which does nothing if this Grid is gone by then.
void Grid::FlyReady() {
    BubbleObj* elf = Elf();
    eng::Ref<Grid> self(this);
    auto next = [self] {
        if (Grid* g = self.get()) g->Fly2();
    };
    if (!elf || !elf->FlyReady(next)) next();
}

void Grid::Fly2() {
    eng::Log::Debug("Fly2");
    if (BubbleObj* elf = Elf()) elf->Fly2();
    if (FindPath* f = FindPath::action) {
        f->FlyGrid();
    } else {
        FlyGrid();
    }
}

void Grid::FlyGrid() {
    BubbleObj* elf = Elf();
    if (!obj && elf) obj = elf->fx_flyobj_;
    eng::Node* figure = obj.get();
    // The arrival must run even without a flight, since ResUpdate is what lowers FindPath::bpath2.
    if (!figure || Twaypoints.empty()) {
        // Nothing to fly: the elf is where the flight would take it.
        ResUpdate();
        return;
    }
    if (!objS) {
        eng::Node* guide = eng::Node::Create("objS", figure->parent());
        guide->SetLocalPosition(figure->localPosition());
        objS = guide;
    }
    // The stored points carry the board's depth; the figure keeps its own for the whole flight.
    const float z = figure->position().z;
    std::vector<eng::Vec3> points = Twaypoints;
    for (eng::Vec3& p : points) p.z = z;

    const float seconds = TCount * kSecondsPerPoint;
    eng::DOPath(objS.get(), points, GuideSeconds(TCount), false, kPathResolution)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(objS.get());
    eng::Ref<Grid> self(this);
    eng::DOPath(figure, points, seconds, false, kPathResolution)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(figure)
        ->OnComplete([self] {
            if (Grid* g = self.get()) g->ResUpdate();
        });
    // A flight to the top row wins at take-off: no shot may follow it.
    if (Tx == 0) BoardHooks::Call(BoardHooks::Get().SetWin);
    StartCoroutine(IEupMove(TCount * kGuideSecondsPerPoint));
}

// Flights of up to four points (0.44 s) land before this wait ends, so ResUpdate has then told the
// view already.
eng::Task Grid::IEupMove(float ftime) {
    eng::Log::Debug("IEupMove ftime=" + std::to_string(ftime));
    co_await eng::Wait(kViewDelay);
    TellView(Tx, Ty);
}

void Grid::SettleAt(BubbleObj* elf, int row, int col) {
    elf->mBubbleData.row = row;
    elf->mBubbleData.col = col;
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || !BubbleSpawner::IsValidPos(row, col)) return;
    const eng::Vec3 at = board->GetSquarePosition(row, col);
    eng::Node* n = elf->node();
    n->SetPosition({at.x, at.y, n->position().z});
    // Children move along with the elf's node, so the offset they gained in flight would be added
    // to its new place. Their tweens are stopped first, then x and y return to zero while the
    // depth stays.
    for (eng::Node* part : {obj.get(), objS.get()}) {
        if (!part || part->parent() != n) continue;
        eng::KillTweens(part);
        part->SetLocalPosition({0, 0, part->localPosition().z});
    }
}

void Grid::ResUpdate() {
    BubbleObj* elf = Elf();
    if (elf) {
        elf->BubbleFlyAnimationFlyStop();
        SettleAt(elf, Tx, Ty);
    }
    TellView(Tx, Ty);
    RemoveSound(kLandingVoice + std::to_string(eng::Random::Fx().RangeInclusive(1, kLandingVoices)),
                kLandingVoiceInterval);
    if (Tx == 0) {
        const BoardHooks& hooks = BoardHooks::Get();
        // A real flight has already called this at take-off; an arrival that FlyGrid runs directly
        // has not.
        BoardHooks::Call(hooks.SetWin);
        BoardHooks::Call(hooks.FlyOver);
        BoardHooks::Call(hooks.CreateFlyBubbleObj2);
        BoardHooks::Call(hooks.ShowFlyBg, false);
    }
    FindPath::bpath2 = false;
    // This comes after SetWin so that a win made just above is seen and keeps bpath raised.
    if (!BoardHooks::Ask(BoardHooks::Get().bWin, false)) FindPath::bpath = false;
}

void Grid::Update() {
    BubbleObj* elf = Elf();
    eng::Node* figure = obj ? obj.get() : (elf ? elf->fx_flyobj_.get() : nullptr);
    if (!figure) return;
    if (!FindPath::bpath2) {
        if (figure->rotation() != 0) figure->SetRotation(0);
        return;
    }
    if (eng::Node* guide = objS.get()) {
        const eng::Vec3 d = guide->position() - figure->position();
        // Angles count from the x axis while the figure is drawn pointing up, hence the 90: a
        // guide straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90. When both
        // coincide the last rotation stays.
        if (std::hypot(d.x, d.y) > kMinHeading) figure->SetRotation(std::atan2(d.y, d.x) * kRadToDeg - 90.0f);
    }
    ReframeView();
}

}  // namespace hexpop
