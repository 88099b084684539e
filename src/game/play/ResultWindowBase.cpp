/*
 * Carries a result window from a footer tap to the next scene. A button's name goes to the derived
 * window's OnButton, and Choose then either hides the window behind the lives panel or starts the
 * leaving motion. Restart and Home double as the "leaving" state, so once one is set further
 * choices are ignored.
 */
#include "game/play/ResultWindowBase.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/core/Util.h"
#include "game/play/GameUI.h"
#include "game/play/LevelEntry.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void ResultWindowBase::BindFooter(const PanelBind& b, std::initializer_list<const char*> names) {
    popup_ = b.Node("popup");
    footer_ = b.Node("popup/footer");
    for (const char* name : names)
        b.Button(std::string("popup/footer/") + name, [this, n = std::string(name)] { OnButton(n); });
}

void ResultWindowBase::Choose(bool restart) {
    if (leaving() || aside_) return;
    if (restart && !LevelEntry::CanStart()) {
        LevelEntry::OpenLivesPanel();
        StartCoroutine(StepAside());
        return;
    }
    Restart = restart;
    Home = !restart;
    StartCoroutine(LeaveThenGo());
}

eng::Task ResultWindowBase::StepAside() {
    // The lives panel opens below the windows' canvas: the window hides until it is closed.
    aside_ = true;
    // Just the children are hidden; the node running this coroutine stays active.
    eng::Node* root = node();
    for (size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(false);
    // Gives the lives panel one frame to appear before the wait looks for open panels.
    co_await eng::NextFrame();
    co_await eng::Until([] { return UI::Instance().GetPanelCount() == 0 && !Util::GetNowOpenUI(); });
    for (size_t i = 0; i < root->ChildCount(); ++i) root->Child(i)->SetActive(true);
    aside_ = false;
}

eng::Task ResultWindowBase::LeaveThenGo() {
    co_await Leave();
    if (Restart) {
        LevelEntry::Restart();
    } else {
        OnHome();
        LevelEntry::Home();
    }
}

void ResultWindowBase::FadeCover(float seconds) {
    GameUI* hud = GameUI::instance;
    eng::Node* cover = hud ? hud->fade.get() : nullptr;
    auto* img = cover ? cover->GetComponent<eng::Image>() : nullptr;
    if (!img) return;
    // An earlier fade still running on the cover would compete with this one for the alpha.
    eng::KillTweens(cover);
    cover->SetActive(true);
    img->SetAlpha(0);
    eng::DOFade(img, 1, seconds)->SetTarget(cover);
}

}  // namespace hexpop
