/*
 * Adds shots to the level's count or takes them away, shows the change on the board, and runs the
 * sweating warning on the shot counter. ShotChange alters the count in LevelManager at once, then
 * animates a copy of the bubble; when that ends, BubbleFly refreshes the ready bubbles and the
 * displayed count. The counter is therefore refreshed here after the animation, not when the
 * number changes. Liuhan and KillLiuhan share sweat_, which marks the warning as already shown.
 */
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"

namespace hexpop {

namespace {

// The shot-change copy: drawn above every bubble, grows, shrinks back and settles.
constexpr int kCopySortingOrder = 100;
constexpr float kCopyZ = -12.0f;
constexpr float kCopyGrow = 2.0f, kCopyGrowSeconds = 0.25f;
constexpr float kCopyShrink = 0.8f, kCopyShrinkSeconds = 0.22f;
constexpr float kCopySettleSeconds = 0.13f;
constexpr float kBurstSeconds = 0.5f;
// The sweat icon sits on the shots badge; the counter pulses while it is shown.
constexpr float kSweatX = 40, kSweatY = 44;
constexpr float kPulseScale = 1.15f, kPulseSeconds = 0.4f;

}  // namespace

void PassLevel::AddBushu(eng::Node* obj) {
    ShotChange(obj, true);
}

void PassLevel::UseBushu(eng::Node* obj) {
    ShotChange(obj, false);
}

void PassLevel::ShotChange(eng::Node* obj, bool plus) {
    LevelManager& lm = LevelManager::Instance();
    if (plus) {
        lm.iBubbleCount += kShotChange;
        // The buy prompt goes only when the new count is above kShotsTip; a count equal to it
        // leaves the prompt alone.
        if (lm.iBubbleCount > GameUI::kShotsTip)
            if (GameUI* ui = GameUI::instance) ui->KillNowBuyBubble();
    } else {
        // A count smaller than kShotChange ends at 0 instead of going negative.
        lm.iBubbleCount = std::max(0, lm.iBubbleCount - kShotChange);
    }
    eng::Node* parent = AddAndCutObj.get();
    // Without a container or a source bubble there is nothing to animate, but the count has
    // already changed, so the queue and the counter are refreshed right away.
    if (!parent || !obj) {
        BubbleFly(nullptr, plus ? kShotChange : -kShotChange);
        return;
    }
    // The copy's scale is relative to the bubble's size: 0 / 1 at the start, 2, 0.8, 1.
    eng::Node* copy = eng::Node::Create(plus ? "AddBubble" : "CutBubble", parent);
    copy->SetPosition({obj->position().x, obj->position().y, kCopyZ});
    auto* sprite = copy->AddComponent<eng::SpriteRenderer>();
    sprite->SetSprite(plus ? kPlusSprite : kMinusSprite);
    sprite->SetSortingOrder(kCopySortingOrder);
    // An added bubble grows out of nothing, while a cut one starts at full size. Both then follow
    // the same steps, 0.25 + 0.22 + 0.13 = 0.6 s in all.
    copy->SetLocalScale(plus ? 0.0f : 1.0f);
    eng::Ref<PassLevel> self(this);
    eng::Ref<eng::Node> ref(copy);
    const int n = plus ? kShotChange : -kShotChange;
    eng::NewSequence()
        ->Append(eng::DOScale(copy, eng::Vec3{kCopyGrow, kCopyGrow, 0}, kCopyGrowSeconds)
                     ->SetEase(eng::Ease::InOutSine))
        ->Append(eng::DOScale(copy, eng::Vec3{kCopyShrink, kCopyShrink, 0}, kCopyShrinkSeconds)
                     ->SetEase(eng::Ease::OutSine))
        ->Append(eng::DOScale(copy, eng::Vec3{1, 1, 0}, kCopySettleSeconds)->SetEase(eng::Ease::OutSine))
        ->SetTarget(copy)
        ->OnComplete([self, ref, n] {
            if (PassLevel* p = self.get()) p->BubbleFly(ref.get(), n);
        });
}

// Ends a shot change. A null obj skips the burst and the copy's removal but still refreshes the
// board and the HUD; of imoveCount, only whether it is above zero is used.
void PassLevel::BubbleFly(eng::Node* obj, int imoveCount) {
    // The burst stands beside the copy's container, so that only the copy's 0.6 s hold the
    // settle check.
    if (obj) {
        eng::Node* parent =
            obj->parent() && obj->parent()->parent() ? obj->parent()->parent() : obj->parent();
        if (eng::Node* burst = eng::Instantiate(kShotBurst, parent)) {
            burst->SetPosition(obj->position());
            burst->SetLocalScale(1.0f);
            eng::Object::Destroy(burst, kBurstSeconds);
        }
    }
    if (BubbleSpawner* board = BubbleSpawner::Instance) board->initReadyBubble(true, imoveCount <= 0);
    if (GameUI* ui = GameUI::instance) ui->LoadBubbleCount();
    if (obj) {
        // Hiding the copy first takes it off the screen whenever the destruction itself takes
        // effect.
        obj->SetActive(false);
        eng::Object::Destroy(obj);
    }
}

void PassLevel::Liuhan() {
    if (sweat_) return;
    GameUI* ui = GameUI::instance;
    eng::Text* counter = ui ? ui->BubbleCountText.get() : nullptr;
    eng::Node* badge = counter ? counter->node()->parent() : nullptr;
    if (!badge) return;
    sweat_ = eng::Instantiate(kSweat, badge);
    if (eng::Node* s = sweat_.get()) s->SetLocalPosition({kSweatX, kSweatY, 0});
    eng::Node* n = counter->node();
    // Dropping running tweens and resetting the scale makes the yoyo swing between 1 and 1.15, not
    // from a half-finished size.
    eng::KillTweens(n);
    n->SetLocalScale(1.0f);
    eng::DOScale(n, kPulseScale, kPulseSeconds)
        ->SetEase(eng::Ease::InOutSine)
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetTarget(n);
}

void PassLevel::KillLiuhan() {
    if (eng::Node* s = sweat_.get()) eng::Object::Destroy(s);
    // Clearing the reference lets a later Liuhan show the icon again.
    sweat_.reset();
    GameUI* ui = GameUI::instance;
    if (eng::Text* counter = ui ? ui->BubbleCountText.get() : nullptr) {
        eng::Node* n = counter->node();
        // The pulse loops without end, so it must be killed before the counter can ease back to
        // its normal size.
        eng::KillTweens(n);
        eng::DOScale(n, 1.0f, kPulseSeconds)->SetTarget(n);
    }
}

}  // namespace hexpop
