/*
 * Scales a flying elf's node by tweens and plays named clips on its Animator. The Animator is
 * looked up on each call, so a node without one still scales and still passes control on.
 */
#include "game/play/BallFlyObj.h"

#include "engine/core/Animator.h"
#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace hexpop {

void BallFlyObj::SetType(int attributes) {
    small_ = attributes == kSmallElf;
    eng::Node* n = node();
    // A scale tween left from an earlier call would fight the new one, so it ends first.
    eng::KillTweens(n);
    if (auto* anim = n->GetComponent<eng::Animator>()) anim->SetSkin(small_ ? "small" : "big");
    if (small_) {
        n->SetLocalScale(kSmallStart);
        eng::NewSequence()
            ->Append(eng::DOScale(n, kSmallGrow, kGrowSeconds)->SetEase(eng::Ease::OutSine))
            ->Append(eng::DOScale(n, 1.0f, kSettleSeconds)->SetEase(eng::Ease::InSine))
            ->SetTarget(n);
    } else {
        n->SetLocalScale(kBigStart);
        eng::DOScale(n, kBigStart / 2, kBigShrinkSeconds)->SetTarget(n);
    }
}

void BallFlyObj::Shake(std::function<void()> next) {
    auto* anim = node()->GetComponent<eng::Animator>();
    // Without an Animator, or when Play returns false, next runs at once so the caller's chain
    // does not stall.
    if (!anim || !anim->Play("elf_shake", false, next)) {
        if (next) next();
    }
}

void BallFlyObj::PlayFly() {
    SwitchAnimation("fly");
}

void BallFlyObj::SwitchAnimation(const std::string& sAniName) {
    if (auto* anim = node()->GetComponent<eng::Animator>()) anim->Play(sAniName, true);
}

}  // namespace hexpop
