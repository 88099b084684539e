/*
 * Plays the opening notice as a chain in which each tween's completion starts the next step:
 * Start, ReadyStep, CloseStep, Finish. A step whose node is missing goes straight to Finish, so
 * the guide window still opens without the animation. The callbacks hold a Ref to the window and
 * do nothing once it is gone.
 */
#include "game/play/NoMoreMovesWindow.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/play/GameUI.h"

namespace hexpop {
namespace {

void Fade(eng::Node* n, float from, float to, float seconds) {
    auto* g = n ? n->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!g) return;
    g->SetAlpha(from);
    eng::DOFade(g, to, seconds)->SetTarget(n);
}

}  // namespace

void NoMoreMovesWindow::Start() {
    popup_ = node()->FindChild("popup");
    eng::Node* popup = popup_.get();
    ready_ = popup ? popup->FindChild("Ready") : nullptr;
    // Comes before the node check, so the free boosters are applied even when the notice cannot be
    // shown.
    if (GameUI* ui = GameUI::instance) ui->UseFreeSkill();
    if (!popup || !ready_) return Finish();
    Fade(popup, 0, 1, kPopupFadeIn);
    // Only the width starts at zero, so the band opens sideways at full height.
    popup->SetLocalScale(eng::Vec3{0, 1, 1});
    eng::Ref<NoMoreMovesWindow> self(this);
    eng::DOScale(popup, eng::Vec3{1, 1, 1}, kPopupGrow)->SetTarget(popup)->OnComplete([self] {
        if (NoMoreMovesWindow* w = self.get()) w->ReadyStep();
    });
}

void NoMoreMovesWindow::ReadyStep() {
    eng::Node* ready = ready_.get();
    if (!ready) return Finish();
    Fade(ready, 0, 1, kReadyFadeIn);
    eng::Ref<NoMoreMovesWindow> self(this);
    // The interval covers the fade-in and the hold, so the word starts to shrink 0.25 + 0.3 = 0.55
    // seconds after this step begins.
    eng::NewSequence()
        ->AppendInterval(kReadyFadeIn + kReadyHold)
        ->Append(eng::DOScale(ready, 0.0f, kReadyShrink))
        ->SetTarget(ready)
        ->OnComplete([self] {
            if (NoMoreMovesWindow* w = self.get()) w->CloseStep();
        });
}

void NoMoreMovesWindow::CloseStep() {
    eng::Node* popup = popup_.get();
    if (!popup) return Finish();
    eng::Ref<NoMoreMovesWindow> self(this);
    eng::NewSequence()
        ->AppendInterval(kPopupHold)
        ->Append(eng::DOScale(popup, eng::Vec3{0, 1, 1}, kPopupShrink))
        ->SetTarget(popup)
        ->OnComplete([self] {
            if (NoMoreMovesWindow* w = self.get()) w->Finish();
        });
}

void NoMoreMovesWindow::Finish() {
    // Keeps a second call from opening the guide window again.
    if (finished_) return;
    finished_ = true;
    if (GameUI* ui = GameUI::instance) ui->showWindow("GuideWindow");
    eng::Object::Destroy(node());
}

}  // namespace hexpop
