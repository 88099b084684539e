/*
 * Fills the window from LevelManager and animates it in, then starts play once it has been closed.
 * Start binds the nodes and the button; OnClose runs the exit tweens and leads to Finish, which
 * calls ReadyGoWindow::StartPlay and destroys the node. The callbacks hold an eng::Ref and check
 * it, as the window may be gone when they run.
 */
#include "game/play/GuideWindow.h"

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/data/LevelManager.h"
#include "game/play/PlaySound.h"
#include "game/play/ReadyGoWindow.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void GuideWindow::Awake() {
    instance = this;
}

void GuideWindow::OnDestroy() {
    // The check keeps an older window from clearing the pointer when a newer one has already taken
    // it in Awake.
    if (instance == this) instance = nullptr;
}

void GuideWindow::Start() {
    const PanelBind b(node(), "GuideWindow");
    PlaySound::Numbered(kSoundOpen);
    const LevelManager& lm = LevelManager::Instance();
    const bool boss = LevelManager::IsBossLevel(lm.iNowSelectLevelIndex);
    b.Label("popup/level/title", "PlayUITitle", std::to_string(lm.iNowSelectLevelIndex));
    // Boss outranks fly here and in the two icons below, so a boss level that also has bflylevel
    // set shows neither icon.
    if (boss)
        b.Label("popup/level/goal", "GuideGoalBoss");
    else if (lm.bflylevel)
        b.Label("popup/level/goal", "GuideGoalFly");
    else
        b.Label("popup/level/goal", "GuideGoalElves", std::to_string(lm.iLevelCount));
    if (eng::Node* n = b.Node("popup/level/goalElves")) n->SetActive(!lm.bflylevel && !boss);
    if (eng::Node* n = b.Node("popup/level/goalFly")) n->SetActive(lm.bflylevel && !boss);
    b.Label("popup/btnClose/Text", "PlayUIStart");
    eng::Ref<GuideWindow> self(this);
    b.Button("popup/btnClose", [self] {
        if (GuideWindow* w = self.get()) w->OnClose();
    });
    popup_ = b.Node("popup");
    button_ = b.Node("popup/btnClose");
    if (eng::Node* p = popup_.get()) {
        p->SetLocalPosition({0, kBelow, 0});
        eng::DOLocalMoveY(p, 0, kPopupIn)->SetEase(eng::Ease::OutSine)->SetTarget(p)->OnComplete([self] {
            if (GuideWindow* w = self.get()) w->opened_ = true;
        });
        if (auto* g = p->GetComponent<eng::CanvasGroup>()) {
            g->SetAlpha(0);
            eng::DOFade(g, 1, kPopupIn)->SetTarget(p);
        }
    }
    if (eng::Node* level = b.Node("popup/level"))
        if (auto* g = level->GetComponent<eng::CanvasGroup>()) {
            // The level text waits for the popup's rise: invisible until 0.25 s, full at 0.25 +
            // 0.25 = 0.5 s.
            g->SetAlpha(0);
            eng::DOFade(g, 1, kLevelFadeIn)->SetDelay(kPopupIn)->SetTarget(level);
        }
}

eng::Vec2 GuideWindow::ButtonScreenPoint() const {
    const eng::Node* b = button_.get();
    return b ? eng::Canvas::CanvasToScreen(b->position().xy()) : eng::Vec2{};
}

void GuideWindow::OnClose() {
    if (closing_) return;
    closing_ = true;
    PlaySound::Numbered(kSoundClose);
    if (eng::Node* btn = button_.get()) {
        eng::KillTweens(btn);
        eng::DOScale(btn, 0.0f, kButtonOut)->SetTarget(btn);
    }
    eng::Ref<GuideWindow> self(this);
    eng::Node* p = popup_.get();
    // Without a popup there is no exit to wait for, and play must still start.
    if (!p) return Finish();
    // Play starts 0.25 + 0.25 = 0.5 s after the close. The interval is as long as the rise, so a
    // close during the opening lets that tween end before this one moves the same Y.
    eng::NewSequence()
        ->AppendInterval(kButtonOut)
        ->Append(eng::DOLocalMoveY(p, kBelow, kPopupOut)->SetEase(eng::Ease::InSine))
        ->SetTarget(p)
        ->OnComplete([self] {
            if (GuideWindow* w = self.get()) w->Finish();
        });
}

void GuideWindow::Finish() {
    if (finished_) return;
    finished_ = true;
    ReadyGoWindow::StartPlay();
    eng::Object::Destroy(node());
}

}  // namespace hexpop
