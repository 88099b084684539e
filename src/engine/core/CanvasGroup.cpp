/*
 * Marks the render state as touched when a group's alpha or enabled state changes, and tweens that
 * alpha.
 */
#include "engine/core/CanvasGroup.h"

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace eng {

void CanvasGroup::SetAlpha(float a) {
    a = Clamp01(a);
    // Compared after clamping, so setting 1.5 on a group already at 1 touches nothing.
    if (a == alpha_) return;
    alpha_ = a;
    Node::TouchRender();
}

void CanvasGroup::OnEnable() {
    Node::TouchRender();
}
void CanvasGroup::OnDisable() {
    Node::TouchRender();
}

TweenPtr DOFade(CanvasGroup* g, float alpha, float seconds) {
    Ref<CanvasGroup> r(g);
    return DOTo(g, std::function<float()>([r] { return r ? r->alpha() : 0.0f; }),
                std::function<void(float)>([r](float a) {
                    if (r) r->SetAlpha(a);
                }),
                alpha, seconds);
}

}  // namespace eng
