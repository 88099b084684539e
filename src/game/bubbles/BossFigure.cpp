/*
 * Replaces the boss bubble's still picture with an animated figure and drives its clips. Attach
 * builds and publishes the figure, then starts it through Play, which later callers can use for
 * single reactions.
 */
#include "game/bubbles/BossFigure.h"

#include "engine/core/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"

namespace hexpop {

eng::Node* BossFigure::Attach(BubbleSpawner& board) {
    for (const eng::Ref<BubbleObj>& r : board.Bubbles) {
        BubbleObj* b = r.get();
        if (!b || b->mBubbleData.key != BubbleObj::kBossKey || b->mBubbleData.i != 0) continue;
        eng::Node* figure = eng::Instantiate(kTemplate, b->node());
        // Failure leaves before the picture is hidden or Bossobj is set, so the bubble keeps
        // drawing itself.
        if (!figure) {
            eng::Log::Error(std::string("BossFigure: the template ") + kTemplate + " cannot be built");
            return nullptr;
        }
        figure->SetLocalPosition({0, -kBelow, -kNearer});
        // The figure draws the boss from now on.
        if (eng::Node* picture = b->render.get()) picture->SetActive(false);
        board.Bossobj = figure;
        Play(figure, kIdle);
        return figure;
    }
    return nullptr;
}

void BossFigure::Play(eng::Node* obj, const std::string& clip) {
    eng::Animator* a = obj ? obj->GetComponent<eng::Animator>() : nullptr;
    if (!a) return;
    if (clip == kIdle) {
        a->Play(kIdle, true);
        return;
    }
    // Idle is queued only when the clip reports that it started.
    if (a->Play(clip, false)) a->Queue(kIdle, true);
}

}  // namespace hexpop
