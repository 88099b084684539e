/*
 * Turns the pause window's footer buttons into a choice that takes effect only after closing. A
 * press on Home or Restart sets a flag, asks for the ad and starts the close; Closed then reads
 * the flags and leaves the level through LevelEntry. Continue sets no flag, so closing just
 * resumes play.
 */
#include "game/play/PauseWindow.h"

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/play/AdManager.h"
#include "game/play/LevelEntry.h"
#include "game/play/PassLevel.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void PauseWindow::Awake() {
    instance = this;
}

void PauseWindow::OnDestroy() {
    // A newer window may already have put itself here in Awake; the check keeps this one from
    // clearing that pointer.
    if (instance == this) instance = nullptr;
}

void PauseWindow::BindMore() {
    const PanelBind b(node(), Owner());
    b.Label("popup/header/title", "PauseTitle");
    b.Label("popup/btnHome/Text", "PauseHome");
    b.Label("popup/btnRestart/Text", "QuitUIRestart2");
    b.Label("popup/btnContinue/Text", "QuitUIContinuebtn");
    eng::Ref<PauseWindow> self(this);
    b.Button("popup/btnHome", [self] {
        if (PauseWindow* w = self.get()) w->PauseWindowBtn("HomeBtn");
    });
    b.Button("popup/btnRestart", [self] {
        if (PauseWindow* w = self.get()) w->PauseWindowBtn("RestartBtn");
    });
    b.Button("popup/btnContinue", [self] {
        if (PauseWindow* w = self.get()) w->hideWidnow();
    });
    for (const char* path : kFooter) {
        eng::Node* btn = node()->Find(path);
        if (!btn) continue;
        // One cycle lasts 2 s: 1 s up to 1.02, then 1 s back to 1.
        eng::NewSequence()
            ->Append(eng::DOScale(btn, kPulseScale, kPulseSeconds))
            ->Append(eng::DOScale(btn, 1.0f, kPulseSeconds))
            ->SetLoops(-1)
            ->SetTarget(btn);
    }
}

void PauseWindow::PauseWindowBtn(const std::string& btn) {
    // A second press during the close must not change the choice or ask for another ad.
    if (closing()) return;
    if (btn == "RestartBtn") {
        // A restart spends a life: without one, the lives panel comes first.
        if (!LevelEntry::CanStart()) {
            // Returns before any flag is set, so the window stays open and Restart can be pressed
            // again.
            LevelEntry::OpenLivesPanel();
            return;
        }
        Restart = true;
    } else if (btn == "HomeBtn") {
        Home = true;
    } else {
        return;
    }
    AdManager::ShowInt("pause");
    Close();
}

void PauseWindow::Closed() {
    // Comes before the choice is acted on, so it holds for Home, Restart and a plain close alike.
    if (PassLevel* flow = PassLevel::action) flow->bGameStart = true;
    if (Restart)
        LevelEntry::Restart();
    else if (Home)
        LevelEntry::Home();
    eng::Object::Destroy(node());
}

}  // namespace hexpop
