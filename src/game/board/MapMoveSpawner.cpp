/*
 * Scrolls the view's node so that the lowest bubbles stay in sight. MoveMap works out the target
 * height lineY from the bubbles under BallParent and starts a tween that ends in MoveEnd or
 * MoveEnd2. MoveCamera first shows a given height and then returns through ForcedWait to MoveMap,
 * while quickMove replaces the running scroll with a faster one to the same lineY. They share a
 * single tween, scroll_, and isMoveEnd tells whether the view has arrived.
 */
#include "game/board/MapMoveSpawner.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Task.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"

namespace hexpop {

namespace {

bool IsElfAttribute(int a) {
    return a == 100 || a == 101;
}

eng::Task ForcedWait(MapMoveSpawner* self) {
    co_await eng::Wait(MapMoveSpawner::kForcedWait);
    // delayTime is read after the first wait, so a value set during that half second still counts;
    // a delayTime of 1 gives 1.5 seconds in total.
    co_await eng::Wait(self->delayTime);
    self->MoveMap(true);
}

}  // namespace

void MapMoveSpawner::Awake() {
    Instance = this;
}

void MapMoveSpawner::OnDestroy() {
    // Clears the pointer only when it still names this object, so a successor that has already
    // registered is kept.
    if (Instance == this) Instance = nullptr;
}

float MapMoveSpawner::ViewY() const {
    return node()->position().y;
}

void MapMoveSpawner::StopScroll() {
    if (scroll_) scroll_->Kill();
    scroll_.reset();
}

void MapMoveSpawner::MoveMap(bool isFallBubble) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* ball = board ? board->BallParent.get() : nullptr;
    lowrow = 0;
    lineY = FLT_MAX;
    if (ball) {
        for (size_t i = 0; i < ball->ChildCount(); ++i) {
            eng::Node* n = ball->Child(i);
            BubbleObj* b = n->GetComponent<BubbleObj>();
            if (!b || n->position().y >= lineY) continue;
            const BUBBLEDATA& d = b->mBubbleData;
            if (!BubbleSpawner::IsValidPos(d.row, d.col)) continue;
            lineY = board->GetSquarePosition(d.row, d.col).y;
            if (d.row > lowrow) lowrow = d.row;
        }
    }
    const bool flyLevel = board && board->BubbleFlyObj && RemoveController::bwhileturestart;
    if (flyLevel) {
        // Holds the view back to six rows below the elf: with the elf in row 4 and the lowest
        // bubble in row 15, lineY comes from row 10.
        if (BubbleFlyObjrow != -1 && lowrow > BubbleFlyObjrow + kElfRows &&
            BubbleSpawner::IsValidPos(BubbleFlyObjrow + kElfRows, BubbleFlyObjcol)) {
            lineY = board->GetSquarePosition(BubbleFlyObjrow + kElfRows, BubbleFlyObjcol).y;
        }
        if (BubbleFlyObjrow != -1 && BubbleFlyObjrow <= kElfRows) lineY = kTopY;
    } else if (lowrow <= kTopRows) {
        lineY = kTopY;
    }

    const eng::Vec3 view = node()->position();
    if (view.y == lineY) {
        if (RemoveController* rc = RemoveController::Instance) rc->Playzhizhu();
        return;
    }
    if (lineY != kTopY) lineY -= kBelowLowest;
    // The old tween must go first, or two tweens would pull the same node to different heights.
    StopScroll();
    const float d = std::fabs(view.y - lineY);
    // A distance of 3 takes 1 second and one of 0.5 takes 0.25 seconds; a re-frame after a fall
    // ignores both.
    float seconds = d > kSlowDistance ? d / kFollowSpeed : d * kSlowSecondsPerUnit;
    if (isFallBubble) seconds = kFallSeconds;
    isMoveEnd = false;
    eng::Ref<MapMoveSpawner> self(this);
    scroll_ = eng::DOMove(node(), {view.x, lineY, view.z}, seconds)->OnComplete([self, isFallBubble] {
        if (MapMoveSpawner* m = self.get()) isFallBubble ? m->MoveEnd2() : m->MoveEnd();
    });

    isHaveElf = false;
    if (ball) {
        const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
        for (size_t i = 0; i < ball->ChildCount() && !isHaveElf; ++i) {
            eng::Node* n = ball->Child(i);
            BubbleObj* b = n->GetComponent<BubbleObj>();
            // Measured from the target lineY, not from where the view is now, so the answer fits
            // the end of the scroll.
            if (!b || n->position().y >= lineY + kElfSight) continue;
            const BubbleObjKinds::Kind* k = kinds.Find(b->mBubbleData.key);
            isHaveElf = k && IsElfAttribute(k->attributes);
        }
    }
}

void MapMoveSpawner::MoveEnd() {
    isMoveEnd = true;
    if (RemoveController* rc = RemoveController::Instance) rc->Playzhizhu();
}

void MapMoveSpawner::MoveEnd2() {
    MoveEnd();
    if (RemoveController* rc = RemoveController::Instance) rc->isFallBubbleCheck = true;
}

void MapMoveSpawner::MoveCamera(float posY) {
    const float target = posY - kForcedOffset;
    isMoveEnd = false;
    // A target at or above the top needs no scroll: posY 5 gives 1.0, past 0.64, and ends at once.
    // posY 2 gives -2, so the view scrolls there and waits.
    if (target >= kTopY) {
        MoveEnd2();
        return;
    }
    StopScroll();
    const eng::Vec3 view = node()->position();
    const float seconds = std::fabs(view.y - target) / kQuickSpeed;
    eng::Ref<MapMoveSpawner> self(this);
    scroll_ = eng::DOMove(node(), {view.x, target, view.z}, seconds)->OnComplete([self] {
        if (MapMoveSpawner* m = self.get()) m->StartCoroutine(ForcedWait(m));
    });
}

void MapMoveSpawner::quickMove() {
    // Works once per instance, since quickStarted_ stays set, and does nothing when no scroll is
    // pending.
    if (quickStarted_ || isMoveEnd) return;
    quickStarted_ = true;
    isQuick = true;
    StopScroll();
    const eng::Vec3 view = node()->position();
    const float seconds = std::fabs(view.y - lineY) / kQuickSpeed;
    eng::Ref<MapMoveSpawner> self(this);
    scroll_ = eng::DOMove(node(), {view.x, lineY, view.z}, seconds)->OnComplete([self] {
        if (MapMoveSpawner* m = self.get()) m->MoveEnd();
    });
}

float MapMoveSpawner::GetTime(float y) const {
    return std::fabs(ViewY() - y) / kQuickSpeed;
}

}  // namespace hexpop
