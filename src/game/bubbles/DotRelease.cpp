/*
 * Picks a landing bubble for the dot of a popped bubble, flies the dot there and applies the hit.
 * Release narrows Candidates with Targets, falls back to the whole candidate list when nothing is
 * left, and draws one entry at random. Bubbles and the flyer can go during the waits, so they are
 * held as Refs and looked up again afterwards.
 */
#include "game/bubbles/DotRelease.h"

#include <memory>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Tween.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/ObstacleFx.h"
#include "game/bubbles/RemoveController.h"

namespace hexpop {

namespace {

int AttributesOf(const BubbleObj* b) {
    // A key without a kind counts as attribute 0, which Candidates lets through and Targets treats
    // as plain.
    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(b->mBubbleData.key);
    return k ? k->attributes : 0;
}

bool HasUnderlay(const BubbleObj* b) {
    return b->iDownType != 0 && b->DownBubble_energy_glowObj;
}

// A bubble the dot can still act on: alive and neither removing nor falling.
BubbleObj* OnBoard(const eng::Ref<BubbleObj>& ref) {
    BubbleObj* b = ref.get();
    if (!b || b->IsDestroying() || b->node()->IsDestroying() || b->isRemove || b->isFall) return nullptr;
    return b;
}

void FallResolution() {
    if (RemoveController* rc = RemoveController::Instance) rc->FallBubble(false);
}

eng::Task FallLater(float seconds) {
    co_await eng::Wait(seconds);
    FallResolution();
}

}  // namespace

std::vector<BubbleObj*> DotRelease::Candidates(const BubbleSpawner& board) {
    std::vector<BubbleObj*> out;
    const eng::Node* ball = board.BallParent.get();
    if (!ball) return out;
    const int lowest = ObstacleFx::LowestRow(board);
    for (size_t i = 0; i < ball->ChildCount(); ++i) {
        BubbleObj* b = ball->Child(i)->GetComponent<BubbleObj>();
        // Row numbers grow downward and the bound is inclusive, so the lowest row and the kLowRows
        // rows above it qualify.
        if (!b || b->isRemove || b->mBubbleData.row < lowest - ObstacleFx::kLowRows) continue;
        if (b->HasDoor() || b->mBubbleData.key == "H" || b->fx_lian_obj) continue;
        switch (AttributesOf(b)) {
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 8:
            case 9:
                continue;
            default:
                out.push_back(b);
        }
    }
    return out;
}

std::vector<BubbleObj*> DotRelease::Targets(const std::vector<BubbleObj*>& candidates, uint32_t b,
                                            bool poppedUnderlay) {
    // The draw equal to kPreferSpecial is on the special side: 0..50 prefer special bubbles,
    // 51..99 plain ones. After an underlay pop the draw makes no difference in the end, since the
    // empty list returned below makes Release use all candidates too.
    if (b <= kPreferSpecial && poppedUnderlay) return candidates;
    std::vector<BubbleObj*> out;
    if (b > kPreferSpecial && poppedUnderlay) return out;
    for (BubbleObj* c : candidates) {
        const int a = AttributesOf(c);
        bool take;
        if (b <= kPreferSpecial) {
            // A lock or an underlay makes even a plain bubble special, so the two sides overlap: a
            // locked bubble with attribute 0 can be taken by either draw.
            take = c->mBubbleData.key == "BBB" || (a >= 10 && a <= 13) || a == 31 || a == 100 || a == 7 ||
                   HasUnderlay(c) || c->fx_suo_obj;
        } else {
            take = a == 0 || a == 1;
        }
        if (take) out.push_back(c);
    }
    return out;
}

eng::Task DotRelease::Release(eng::Ref<BubbleObj> popped, eng::Vec3 from, int poppedDownType) {
    co_await eng::Wait(ObstacleFx::kDotStartWait);
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) co_return;
    eng::Rng& rng = eng::Random::Game();

    const std::vector<BubbleObj*> candidates = Candidates(*board);
    std::vector<BubbleObj*> targets = Targets(candidates, rng.Below(100), poppedDownType != 0);
    if (targets.empty()) {
        for (BubbleObj* c : candidates)
            eng::Log::Debug("add SelectObj = attributes = " + std::to_string(AttributesOf(c)));
        targets = candidates;
    }
    // Runs on its own timer, started before the empty check, so falls are resolved even when there
    // is no target or the flight is cut short.
    eng::TaskRunner::Current().Start(FallLater(ObstacleFx::kDotFallWait));
    if (targets.empty()) co_return;

    // The flying dot starts at the popped bubble and travels in the target's own space.
    eng::Node* start = popped ? popped->node() : nullptr;
    // A popped bubble already being destroyed cannot carry the flyer; the position saved at the
    // pop is used instead.
    if (start && start->IsDestroying()) start = nullptr;
    eng::Node* flyer = BubbleObjFx::Spawn(ObstacleFx::fx_dost_fly, start);
    if (start) {
        flyer->SetLocalPosition({0, 0, -ObstacleFx::kOverlayNearer});
    } else {
        flyer->SetPosition({from.x, from.y, from.z - ObstacleFx::kOverlayNearer});
    }
    eng::Ref<BubbleObj> target(targets[rng.Below(static_cast<uint32_t>(targets.size()))]);
    // Under the target the flight can end at local zero, but the flyer may also go with its new
    // parent, hence the Ref below.
    flyer->SetParent(target->node(), true);
    eng::Ref<eng::Node> dot(flyer);

    // Shared with the callback, which may hold the flag after this coroutine has left the wait.
    auto added = std::make_shared<bool>(false);
    eng::Animator* anim = flyer->GetComponent<eng::Animator>();
    // With no animator or no "add" clip the callback would not come, so the flag is set here to
    // end the wait.
    if (!anim || !anim->Play("add", false, [added] { *added = true; })) *added = true;
    while (!*added && dot) co_await eng::NextFrame();

    if (eng::Node* d = dot.get(); d && OnBoard(target)) {
        if (eng::Animator* a = d->GetComponent<eng::Animator>()) a->Play("fly", true);
        d->SetLocalScale(1.0f);
        // The side comes from the Fx generator, so this cosmetic choice takes no draw from the
        // Game one that picks targets.
        const bool side = eng::Random::Fx().Below(100) >= 50;
        const eng::Vec3 s = d->localPosition();
        const eng::Vec3 end{0, 0, 0};
        const eng::Vec3 bend = BubbleSpawner::GetCenterPost(s, end, ObstacleFx::kDotBendDivisor, side);
        auto flight =
            eng::DOPath(d, {bend, end}, ObstacleFx::kDotFlightSeconds, true)->SetEase(eng::Ease::InSine);
        co_await eng::TweenDone(flight);
    }

    if (eng::Node* d = dot.get()) eng::Object::Destroy(d);
    // Checked again because the target may have been popped or started falling during the flight;
    // the dot is already gone in either case.
    BubbleObj* t = OnBoard(target);
    if (!t) co_return;
    t->PlayFX(ObstacleFx::fx_dost_remove, ObstacleFx::kDotRemoveSeconds, false);
    // A cloud is stripped and the bubble still pops, while a lock takes the hit instead and ends
    // the sequence. The cloud is tested first, so a bubble with both is popped.
    if (t->fx_cloud_obj) {
        t->PlayRemoveCloud();
    } else if (t->fx_suo_obj) {
        t->removesuo();
        co_return;
    }
    t->RemoveBubble(false, 0, false, true);
    // The timed resolution may have run before the landing, so this pop needs its own.
    FallResolution();
}

void BubbleObj::diandian() {
    eng::TaskRunner::Current().Start(
        DotRelease::Release(eng::Ref<BubbleObj>(this), node()->position(), iDownType));
}

}  // namespace hexpop
