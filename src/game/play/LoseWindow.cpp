/*
 * Plays the lose screen as two coroutine timelines around a single choice. Start binds the texts,
 * reports the loss to ResultScreens and starts Entrance, which sets ready_ only when the last
 * button has grown in. Until then loseWindowBtn ignores taps; afterwards it turns the button name
 * into Choose(true) for a restart or Choose(false) for the map. Leave plays the way out and lasts
 * as long as its tweens.
 */
#include "game/play/LoseWindow.h"

#include <string>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/play/AdManager.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"
#include "game/play/ResultScreens.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

namespace {

// Sets the starting alpha at once, so the node does not flash at its old value before the tween's
// first step. A node without a CanvasGroup is left as it is.
void Fade(eng::Node* n, float from, float to, float seconds) {
    auto* g = n ? n->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!g) return;
    g->SetAlpha(from);
    eng::DOFade(g, to, seconds)->SetTarget(n);
}

}  // namespace

void LoseWindow::Start() {
    const PanelBind b(node(), "LoseWindow");
    BindFooter(b, {"RestartBtn", "HomeBtn"});
    header_ = b.Node("popup/header");
    b.Label("popup/header/title", "LoseWindowTitle");
    ResultScreens::LevelTitle(b, "popup/level", "LoseUILevelTitle");
    b.Label("popup/remark", "LoseUILevelFailedText");
    PlaySound::Numbered(kSoundOpen);
    AdManager::ShowInt("lose");
    if (PassLevel* flow = PassLevel::action) flow->SwitchoverElfAni("cry");
    if (ResultScreens* screens = ResultScreens::Current()) screens->CountLoss();
    StartCoroutine(Entrance());
}

eng::Task LoseWindow::Entrance() {
    eng::Node* popup = popup_.get();
    if (popup) {
        popup->SetLocalPosition({0, kRiseFrom, 0});
        Fade(popup, 0, 1, kFadeSeconds);
        eng::DOLocalMoveY(popup, 0, kRiseSeconds)->SetEase(eng::Ease::OutQuad)->SetTarget(popup);
    }
    Fade(header_.get(), 0, 1, kHeaderSeconds);
    eng::Node* footer = footer_.get();
    // The buttons are shrunk to nothing before the wait, or they would stand at full size while
    // the header fades in.
    if (footer)
        for (size_t i = 0; i < footer->ChildCount(); ++i) footer->Child(i)->SetLocalScale(0.0f);
    co_await eng::Wait(kHeaderSeconds);
    if (footer)
        for (size_t i = 0; i < footer->ChildCount(); ++i) {
            eng::Node* btn = footer->Child(i);
            eng::DOScale(btn, 1.0f, kButtonSeconds)->SetEase(eng::Ease::OutBack)->SetTarget(btn);
            // Waiting inside the loop makes the buttons grow in turn. With two of them, taps are
            // accepted after 0.25 + 2 * 0.25 = 0.75 seconds.
            co_await eng::Wait(kButtonSeconds);
        }
    ready_ = true;
}

void LoseWindow::loseWindowBtn(const std::string& btn) {
    if (!ready_ || leaving()) return;
    if (btn == "RestartBtn") Choose(true);
    if (btn == "HomeBtn") Choose(false);
}

eng::Task LoseWindow::Leave() {
    PlaySound::Numbered(kSoundClose);
    if (eng::Node* footer = footer_.get())
        for (size_t i = 0; i < footer->ChildCount(); ++i)
            eng::DOScale(footer->Child(i), 0.0f, kLeaveSeconds)->SetTarget(footer->Child(i));
    if (eng::Node* popup = popup_.get()) {
        Fade(popup, 1, 0, kLeaveSeconds);
        eng::DOLocalMoveY(popup, -kDrop, kLeaveSeconds)->SetTarget(popup);
    }
    FadeCover(kLeaveSeconds);
    co_await eng::Wait(kLeaveSeconds);
}

}  // namespace hexpop
