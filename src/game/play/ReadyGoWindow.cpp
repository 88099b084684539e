/*
 * Runs the banner as a chain of tweens, where the completion callback of one step starts the next:
 * Start, ReadyStep, GoStep, CloseStep, Finish. The callbacks hold a Ref and test it, so a banner
 * destroyed midway just ends the chain. A step whose node is gone goes straight to Finish, so the
 * level still starts without the rest of the motion.
 */
#include "game/play/ReadyGoWindow.h"

#include <string_view>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/features/GameGuide.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"

namespace hexpop {

namespace {

// A CanvasGroup is preferred to a Graphic, and a node with neither is left unchanged. The node
// itself is the tween's target, whichever component is faded.
void FadeNode(eng::Node* n, float from, float to, float seconds) {
    if (auto* g = n->GetComponent<eng::CanvasGroup>()) {
        g->SetAlpha(from);
        eng::DOFade(g, to, seconds)->SetTarget(n);
    } else if (auto* gr = n->GetComponent<eng::Graphic>()) {
        gr->SetAlpha(from);
        eng::DOFade(gr, to, seconds)->SetTarget(n);
    }
}

}  // namespace

void ReadyGoWindow::Start() {
    popup_ = node()->FindChild("popup");
    eng::Node* popup = popup_.get();
    img_ = popup ? popup->FindChild("img") : nullptr;
    PlaySound::Numbered(kSoundOpen);
    // Done before the check for missing nodes, so it also happens when the banner cannot be shown.
    if (GameUI* ui = GameUI::instance) ui->UseFreeSkill();
    if (!popup || !img_) {
        Finish();
        return;
    }
    ShowWord(kReadyLabel);
    // The badge stays at scale 0 while the popup opens; ReadyStep brings it to full size.
    img_->SetLocalScale(eng::Vec3{0, 0, 1});
    FadeNode(popup, 0, 1, 1.0f);
    popup->SetLocalScale(eng::Vec3{0, 1, 1});
    eng::Ref<ReadyGoWindow> self(this);
    eng::DOScale(popup, eng::Vec3{1, 1, 1}, 0.5f)->SetTarget(popup)->OnComplete([self] {
        if (ReadyGoWindow* w = self.get()) w->ReadyStep();
    });
}

void ReadyGoWindow::ReadyStep() {
    PlaySound::Numbered(kSoundReady);
    eng::Node* img = img_.get();
    if (!img) return Finish();
    img->SetLocalScale(eng::Vec3{1, 1, 1});
    FadeNode(img, 0, 1, 0.25f);
    eng::Ref<ReadyGoWindow> self(this);
    // Grow, hold and shrink take 0.3 s each, so "go" follows 0.9 s after this step begins.
    eng::NewSequence()
        ->Append(eng::DOScale(img, 1.1f, 0.3f))
        ->AppendInterval(0.3f)
        ->Append(eng::DOScale(img, 0.0f, 0.3f))
        ->SetTarget(img)
        ->OnComplete([self] {
            if (ReadyGoWindow* w = self.get()) w->GoStep();
        });
}

void ReadyGoWindow::GoStep() {
    eng::Node* img = img_.get();
    if (!img) return Finish();
    if (auto* image = img->GetComponent<eng::Image>()) {
        image->SetSprite(kGoSprite);
        image->SetNativeSize();
    }
    ShowWord(kGoLabel);
    // The ready step left the badge at scale 0, where the go word could not be seen.
    img->SetLocalScale(1.0f);
    FadeNode(img, 0, 1, 0.25f);
    PlaySound::Numbered(kSoundGo);
    eng::Ref<ReadyGoWindow> self(this);
    eng::NewSequence()
        ->Append(eng::DOScale(img, 1.0f / 1.1f, 0.3f))
        ->AppendInterval(0.3f)
        ->Append(eng::DOScale(img, 0.0f, 0.3f))
        ->SetTarget(img)
        ->OnComplete([self] {
            if (ReadyGoWindow* w = self.get()) w->CloseStep();
        });
}

void ReadyGoWindow::ShowWord(const char* label) {
    eng::Node* img = img_.get();
    if (!img) return;
    // The comparison goes through string_view to compare the characters, not the pointers.
    for (const char* name : {kReadyLabel, kGoLabel})
        if (eng::Node* word = img->FindChild(name)) word->SetActive(std::string_view(name) == label);
}

void ReadyGoWindow::CloseStep() {
    PlaySound::Numbered(kSoundClose);
    eng::Node* popup = popup_.get();
    if (!popup) return Finish();
    eng::Ref<ReadyGoWindow> self(this);
    eng::DOScale(popup, eng::Vec3{0, 1, 1}, 0.5f)->SetTarget(popup)->OnComplete([self] {
        if (ReadyGoWindow* w = self.get()) w->Finish();
    });
}

void ReadyGoWindow::Finish() {
    // Several steps can end here and the method is public; the flag keeps play from being started
    // twice by one banner.
    if (finished_) return;
    finished_ = true;
    StartPlay();
    eng::Object::Destroy(node());
}

// Each part is looked up on its own, so a missing one does not keep the others from starting.
void ReadyGoWindow::StartPlay() {
    if (PassLevel* flow = PassLevel::action) flow->bGameStart = true;
    if (GameUI* ui = GameUI::instance) ui->InitUserSkillAni();
    if (GameGuide* guide = GameGuide::Instance) guide->initGuide();
}

}  // namespace hexpop
