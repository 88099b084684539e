/*
 * Draws the aim line by marching a point from the launcher in small steps until it meets a
 * stopping bubble, the short line's limit or the last step. Start builds the dots and the tip;
 * Update then runs each frame through gates, redraw timer, colour, obstacle list and Draw. The
 * list in gameobj is kept between redraws and emptied on release or a colour change, so that the
 * following redraw fills it again. Draw leaves the point before the touch in oldmovepos, from
 * which PlaceTip works out the landing cell.
 */
#include "game/shooting/DrawLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/FindPath.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/shooting/BallIndex.h"
#include "game/shooting/ReadyBubble.h"
#include "game/shooting/ShotMarch.h"

namespace hexpop {

namespace {

constexpr int kLastColourType = 5;

eng::SpriteRenderer* RendererOf(const eng::Ref<eng::Node>& n) {
    eng::Node* node = n.get();
    return node ? node->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
}

// A dot or tip from its template; a bare sprite node when the template cannot be built, so that
// the line still works (the template's error is in the log).
eng::Node* MakeMarker(const std::string& path, eng::Node* parent) {
    if (eng::Node* n = eng::Instantiate(path, parent)) return n;
    eng::Node* n = eng::Node::Create(path.substr(path.rfind('/') + 1), parent);
    n->AddComponent<eng::SpriteRenderer>();
    return n;
}

}  // namespace

DrawLine::DrawLine() = default;

// The march length comes from the size of pointers, so no dot is drawn before this has run.
void DrawLine::Start() {
    gameobj.clear();
    pointers.clear();
    for (int i = 0; i < dotCount; ++i) {
        eng::Node* dot = MakeMarker(pointer, node());
        dot->SetLocalPosition({0, 0, 0});
        dot->SetLocalRotation(0);
        pointers.emplace_back(dot);
    }
    if (!tipPoint) tipPoint = MakeMarker(kTipTemplate, node());
    HideAll();
    index = 0;
}

bool DrawLine::DotShown(int i) const {
    if (i < 0 || i >= static_cast<int>(pointers.size())) return false;
    const eng::SpriteRenderer* r = RendererOf(pointers[i]);
    return r && r->enabled();
}

std::string DrawLine::DotSprite() const {
    const eng::SpriteRenderer* r = pointers.empty() ? nullptr : RendererOf(pointers[0]);
    return r && r->sprite() ? r->sprite()->path() : std::string();
}

void DrawLine::ShowDot(int i, bool on) {
    if (eng::SpriteRenderer* r = RendererOf(pointers[i])) r->SetEnabled(on);
}

void DrawLine::HideAll() {
    for (int i = 0; i < static_cast<int>(pointers.size()); ++i) ShowDot(i, false);
    if (eng::Node* tip = tipPoint.get()) tip->SetActive(false);
}

// Types 1 to 5 add their number to the picture path and higher ones take the neutral pictures;
// type 0, used for an unknown key, ends up at pointer0 too. The obstacle list is emptied as well,
// so the same redraw fills it again.
void DrawLine::SetColour(int type) {
    colorindex = type;
    const bool neutral = type > kLastColourType;
    const std::string dot = neutral ? kNeutralDot : kColourDot + std::to_string(type);
    const std::string tip = neutral ? kNeutralTip : kColourTip + std::to_string(type);
    for (const auto& p : pointers)
        if (eng::SpriteRenderer* r = RendererOf(p)) r->SetSprite(dot);
    if (eng::SpriteRenderer* r = RendererOf(tipPoint)) r->SetSprite(tip);
    gameobj.clear();
}

bool DrawLine::GatesOpen() const {
    if (!LevelManager::Instance().CheckBubble()) return false;
    if (Util::GetNowOpenUI()) return false;
    if (!style_.guideGates) return !DataManager::Instance().bUiIsOpen;
    if (BoardHooks::Ask(BoardHooks::Get().GuideHoldsShot, false)) return false;
    if (FindPath::bpath2 || FindPath::bpath) return false;
    return !ReadyBubble::WindowBlocksShooting();
}

// Draw calls this on each redraw whose aim cannot fire, so isDownAnim limits the hook to one call
// until a valid aim clears it.
void DrawLine::Cancelled() {
    if (isDownAnim) return;
    isDownAnim = true;
    isReadyAnim = false;
    BoardHooks::Call(BoardHooks::Get().CancelFireBubble);
}

void DrawLine::Update() {
    if (!GatesOpen()) {
        // A window or a lesson that closes the gates mid-aim (the keyboard's aim stays held
        // through a win) takes the drawn line away with it, instead of leaving it over the window.
        if (DotShown(0) || (tipPoint && tipPoint->activeSelf())) HideAll();
        return;
    }
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    const double now = eng::World::Current().time().time();
    // The pointer, or the keyboard's aim standing in for it.
    if (ReadyBubble::AimHeld() && now - time > kRedrawSeconds) {
        // Set before the checks below, so a redraw they put off also waits out the interval before
        // the next try.
        time = now;
        if (eng::Node* removing = board->RemoveParent.get(); removing && removing->ChildCount() > 0) return;
        if (MapMoveSpawner* view = MapMoveSpawner::Instance; view && !view->isMoveEnd) return;
        if (BubbleObj* front = board->ready_1.get()) {
            const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(front->mBubbleData.key);
            const int t = k ? k->type : 0;
            if (t != colorindex) SetColour(t);
        }
        // A false return skips only this redraw: the bubbles listed so far stay, so the next one
        // finds a filled list and draws.
        if (gameobj.empty() && !FillObstacles(*board)) return;
        Draw(*board, ReadyBubble::AimPointer());
    }
    if (ReadyBubble::AimReleased()) {
        HideAll();
        gameobj.clear();
        Cancelled();
    }
}

bool DrawLine::FillObstacles(const BubbleSpawner& board) {
    const MapMoveSpawner* view = MapMoveSpawner::Instance;
    const int lowest = view ? view->lowrow : 0;
    for (int r = BubbleSpawner::rows - 1; r >= 0; --r) {
        // With lowest at 20, the rows from the last up to 7 are listed and row 6 ends the fill
        // with false; with lowest at 13 or less no row is cut off and the result is true.
        if (r < lowest - kListRows) return false;
        for (int c = 0; c < BubbleSpawner::cols - (r % 2); ++c) {
            BubbleObj* b = board.GetBubble(r, c);
            if (b && !b->isFall) gameobj.emplace_back(b);
        }
    }
    return true;
}

void DrawLine::Draw(const BubbleSpawner& board, eng::Vec2 pointerPos) {
    eng::Node* start = readyBubbleParent.get();
    if (!start) return;
    const eng::Vec2 aim{pointerPos.x + style_.aimShiftX, pointerPos.y};
    direction = ReadyBubble::AimDirection(aim, start->position());
    if (!ReadyBubble::AimCanFire(direction, pointerPos)) {
        HideAll();
        Cancelled();
        return;
    }
    if (!isReadyAnim) {
        isReadyAnim = true;
        isDownAnim = false;
        BoardHooks::Call(BoardHooks::Get().BubbleReady);
    }

    const int n = static_cast<int>(pointers.size());
    const float dotZ = node()->position().z;
    // The obstacles as they stand this drawing, and the band of heights they cover: steps
    // outside it (most of the way up from the launcher) test nothing.
    struct Obstacle {
        const BubbleObj* bubble;
        eng::Vec2 pos;
    };
    std::vector<Obstacle> obstacles;
    obstacles.reserve(gameobj.size());
    float low = 0, high = 0;
    for (const eng::Ref<BubbleObj>& r : gameobj) {
        const BubbleObj* b = r.get();
        if (!b) continue;
        const eng::Vec2 pos = b->node()->position().xy();
        if (obstacles.empty() || pos.y < low) low = pos.y;
        if (obstacles.empty() || pos.y > high) high = pos.y;
        obstacles.push_back({b, pos});
    }
    // Widened by the farthest touch reach, so that a step outside the band cannot touch a bubble.
    // This holds only while a style's touchRadius is at most kMaxReach.
    low -= BallIndex::kMaxReach;
    high += BallIndex::kMaxReach;

    eng::Vec3 p = start->position();
    const BubbleObj* ref = nullptr;
    eng::Vec2 refPos;
    // With the defaults this is 30 * 10 = 300 steps, but the dots use only the first 150; the rest
    // look for the end, so the tip can appear beyond the last dot.
    const int steps = n * style_.stepsPerSlot;
    for (int k = 0; k < steps; ++k) {
        oldmovepos = eng::Vec3(oldmovepos2, 0);
        // p itself is never folded, so its x keeps growing past a wall and can be compared with
        // shortEndX; only q is folded, for the touch test.
        p += direction * style_.stepFraction;
        const eng::Vec2 q = ShotMarch::Fold(p).xy();
        oldmovepos2 = q;
        bool blocked = false;
        if (q.y >= low && q.y <= high) {
            for (const Obstacle& o : obstacles) {
                const float reach = style_.touchRadius > 0 ? style_.touchRadius
                                                           : ShotMarch::TouchRadius(q, o.bubble->mBubbleData);
                if (!(eng::Vec2::Distance(q, o.pos) < reach)) continue;
                ref = o.bubble;
                refPos = o.pos;
                // A kTouchPop bubble does not stop the line; the march goes on through it.
                if (ShotMarch::Attributes(*o.bubble) != ShotMarch::kTouchPop) blocked = true;
            }
        }
        const bool useLong = board.useyanchangxian;
        const bool ended = !useLong && (p.x > style_.shortEndX || p.x < -style_.shortEndX);
        if (blocked || ended) {
            if (style_.tip) {
                PlaceTip(board, ref, refPos);
            } else if (eng::Node* tip = tipPoint.get()) {
                tip->SetActive(false);
            }
            // The last dot placed is hidden too, as its crawl could carry it past the end:
            // stopping at k = 23 hides from (23 - 1) / 5 = 4, the dot of step 20, which can crawl
            // up to 4.9 steps.
            for (int i = std::max(0, (k - 1) / style_.stepsPerDot); i < n; ++i) ShowDot(i, false);
            break;
        }
        if (k % style_.stepsPerDot == 0 && k / style_.stepsPerDot < n) {
            // By default the crawl reaches at most 0.49 of the direction, just under the 0.5
            // between two dots, so the jump back to 0 looks like steady motion. Folding after the
            // shift lets a crawling dot turn at the wall.
            const eng::Vec2 at = ShotMarch::Fold(p + direction * (index / kCrawlDivisor)).xy();
            eng::Node* dot = pointers[k / style_.stepsPerDot].get();
            if (dot) dot->SetPosition({at.x, at.y, dotZ});
            ShowDot(k / style_.stepsPerDot, true);
        }
        // Hidden on each free step, so a march that uses up its steps leaves no tip.
        if (eng::Node* tip = tipPoint.get()) tip->SetActive(false);
    }
    index = (index + 1) % kCrawlSteps;
}

void DrawLine::PlaceTip(const BubbleSpawner& board, const BubbleObj* ref, eng::Vec2 refPos) {
    eng::Node* tip = tipPoint.get();
    if (!tip) return;
    if (!ref) {
        tip->SetActive(false);
        return;
    }
    const Cell touched{ref->mBubbleData.row, ref->mBubbleData.col};
    // oldmovepos is the point one step before the touch, so the cell is chosen from where the shot
    // came; a negative row means there is no cell to show.
    const Cell cell = ShotMarch::SideCell(board, touched, refPos, oldmovepos.xy());
    if (cell.row < 0) {
        tip->SetActive(false);
        return;
    }
    endpos = board.GetSquarePosition(cell.row, cell.col);
    tip->SetActive(true);
    tip->SetPosition({endpos.x, endpos.y, node()->position().z});
}

}  // namespace hexpop
