/*
 * Takes the board from a finished build into play and animates landing shots. Update steps through
 * the intro by flags: initEnd starts the view's move, and the end of that move leads to StartPlay,
 * which deals the queue and slides the launcher in. HitAnim settles a shot that stays on the board
 * and pushes the bubbles around it; checkMove polls until removals are over and then decides
 * whether the level is lost.
 */
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Input.h"
#include "engine/core/Tween.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"

namespace hexpop {

namespace {

// The launcher block is laid out for a view 7.2 units wide and 12.8 tall.
constexpr float kDesignWidth = 7.2f;
constexpr float kDesignHalfHeight = 6.4f;

// Landing: the shot overshoots to the flight's end point, then settles slightly in front of the
// board before taking its depth.
constexpr float kLandOvershootSeconds = 0.05f;
constexpr float kLandSettleSeconds = 0.15f;
constexpr float kLandDepthSeconds = 0.01f;
constexpr float kLandFrontZ = -11.0f;
constexpr double kLandWait = 0.2;
// Nudge of the rings around a landed shot: push distance per unit of elasticity.
constexpr float kNudge = 0.15f;

// Settling check: poll interval and the pause between counting and deciding.
constexpr double kSettlePoll = 0.1;
constexpr double kSettleCount = 0.08;

// True when the pointer is on the pause button (a touch there does not hurry the intro).
bool PointerOnPauseButton() {
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::Graphic* hit = es ? es->Raycast(eng::Input::mousePosition()) : nullptr;
    // The ray may hit a child of the button, so the parents are searched too.
    for (const eng::Node* n = hit ? hit->node() : nullptr; n; n = n->parent())
        if (n->name() == "PauseBtn") return true;
    return false;
}

}  // namespace

void BubbleSpawner::Update() {
    MapMoveSpawner* view = MapMoveSpawner::Instance;
    if (!view) return;
    if (initEnd && !initMoveLevelUp) {
        initMoveLevelUp = true;
        view->MoveLevelUp();
    }
    if (initMoveLevelUp && !initReady && !view->isMoveEnd && eng::Input::GetMouseButton(0) &&
        !PointerOnPauseButton()) {
        view->quickMove();
    }
    if (initMoveLevelUp && view->isMoveEnd && !initReady) StartPlay();
}

void BubbleSpawner::StartPlay() {
    // Keeps Update from coming here again and releases the booster coroutines that poll for a
    // dealt queue.
    initReady = true;
    BoardHooks::Call(BoardHooks::Get().showWindow, "ReadyGoWindow");
    initReadyBubble(false, false);

    if (eng::Node* block = moveObj.get()) {
        float y = kLauncherY;
        if (eng::Camera* cam = eng::Camera::main()) {
            const float half = cam->orthographicSize();
            // Multiplying by half first keeps the arithmetic in float. With half 7 on a 1080 by
            // 2340 screen the width is about 6.46, under 7.2, so y becomes 6.4 - 7 + kLauncherY,
            // which is 0.6 lower.
            const float width = 2 * half * eng::Screen::width() / eng::Screen::height();
            // A view narrower than the design width is taller: the block sits lower.
            if (width < kDesignWidth - 1e-4f) y = (kDesignHalfHeight - half) + kLauncherY;
        }
        eng::Ref<BubbleSpawner> self(this);
        eng::DOLocalMoveY(block, y, kLauncherSlideSeconds)->OnComplete([self] {
            if (BubbleSpawner* s = self.get()) s->MoveEnd();
        });
    } else {
        // Without a block there is no tween to call MoveEnd, and gameMove would stay true.
        MoveEnd();
    }

    RemoveController* rc = RemoveController::Instance;
    if (LevelManager::Instance().bflylevel && rc && rc->bMoveNextBubble) {
        RemoveController::bwhileturestart = true;
        BoardHooks::Call(BoardHooks::Get().ShowFlyBg, true);
        rc->MoveNextBubble();
    }
    IsWait = true;
}

void BubbleSpawner::MoveEnd() {
    gameMove = false;
    if (eng::Node* light = Par_emitter_light.get()) light->SetActive(true);
}

eng::Task BubbleSpawner::HitAnim(BubbleObj* obj, BUBBLEDATA data, eng::Vec3 endpos, std::string key) {
    // CheckRemove may destroy the shot, so afterwards it is reached through this reference, not
    // through obj.
    eng::Ref<BubbleObj> shot(obj);
    if (RemoveController* rc = RemoveController::Instance) rc->CheckRemove(obj, key);
    BubbleObj* b = shot.get();
    if (!b || b->node()->IsDestroying() || b->isFall || !key.empty()) co_return;

    const eng::Vec3 s = GetSquarePosition(data.row, data.col);
    eng::Node* n = b->node();
    eng::NewSequence()
        ->Append(eng::DOMove(n, endpos, kLandOvershootSeconds))
        ->Append(eng::DOMove(n, {s.x, s.y, kLandFrontZ}, kLandSettleSeconds))
        ->Append(eng::DOMove(n, {s.x, s.y, kBubbleZ}, kLandDepthSeconds))
        ->SetTarget(n);

    const Neighbours around = GetAround(data.row, data.col);
    std::vector<Cell> first(around.begin(), around.end());
    for (const Cell& c : first) {
        if (BubbleObj* nb = GetBubble(c.row, c.col)) PlayHitAnim(b, nb, 1.6f, 0.1f, 0.35f);
    }
    std::vector<Cell> second;
    GetAnimList(second, first, data.row, data.col);
    for (const Cell& c : second) {
        // The second ring is pushed half as far: 0.15 * 0.8 = 0.12 units against 0.15 * 1.6 = 0.24
        // for the first.
        if (BubbleObj* nb = GetBubble(c.row, c.col)) PlayHitAnim(b, nb, 0.8f, 0.12f, 0.3f);
    }
    co_await eng::Wait(kLandWait);
}

void BubbleSpawner::PlayHitAnim(BubbleObj* obj1, BubbleObj* obj2, float elasticity, float time1,
                                float time2) {
    if (!obj1 || !obj2 || obj2->isFall || obj2->isRemove) return;
    const eng::Vec3 p1 = obj1->node()->position();
    const eng::Vec3 p2 = obj2->node()->position();
    // The angle points from obj2 to obj1, so subtracting its cosine and sine moves obj2 away: with
    // the shot on the left the cosine is -1 and the bubble goes right.
    const float a = std::atan2(p1.y - p2.y, p1.x - p2.x);
    const BUBBLEDATA& d = obj2->mBubbleData;
    if (!IsValidPos(d.row, d.col)) return;
    // Targets start from the cell's position, not the bubble's current one, so overlapping nudges
    // do not add up to a drift.
    const eng::Vec3 s = GetSquarePosition(d.row, d.col);
    eng::Node* n = obj2->node();
    const float push = kNudge * elasticity;
    eng::NewSequence()
        ->Append(eng::DOMove(n, {s.x - std::cos(a) * push, s.y - std::sin(a) * push, kBubbleZ}, time1))
        ->Append(eng::DOMove(n, {s.x, s.y, kBubbleZ}, time2))
        ->SetTarget(n);
}

eng::Task BubbleSpawner::checkMove() {
    while (isCheckMove) {
        co_await eng::Wait(kSettlePoll);
        int count = 0;
        if (eng::Node* r = RemoveParent.get(); r && r->ChildCount() > 0) ++count;
        if (BoardHooks::Ask(BoardHooks::Get().ShotChangesShowing, false)) ++count;
        co_await eng::Wait(kSettleCount);
        if (count == 0) {
            // Clearing the flag ends the loop after one decision; while something is still being
            // removed the poll goes on, about every 0.18 seconds.
            isCheckMove = false;
            const BoardHooks& hooks = BoardHooks::Get();
            if (LevelManager::Instance().iBubbleCount < 1 && !BoardHooks::Ask(hooks.gameIsWin, false))
                BoardHooks::Call(hooks.showWindow, "LoseWindow");
        }
    }
}

// Starts the loop without setting isCheckMove; if the flag is still false when the coroutine first
// runs, it ends without deciding anything.
void BubbleSpawner::StartCheckMove() {
    StartCoroutine(checkMove());
}

}  // namespace hexpop
