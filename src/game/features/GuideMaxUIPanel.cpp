/*
 * Shows the large tutorial window and moves the tutorial on when it goes away. Start binds the
 * nodes, takes text and picture from GameGuide::Instance and starts the timed reveal of header and
 * text. A button goes through Press to Close, which waits for the press animation, calls Advance
 * and then closes the window; OnExit calls Advance too. Both routes share bopenMaxGuide in
 * DataManager, so the script is run on once per request.
 */
#include "game/features/GuideMaxUIPanel.h"

#include "engine/core/Canvas.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/play/PlaySound.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"
#include "game/ui/UIAnalytics.h"

namespace hexpop {

void GuideMaxUIPanel::Awake() {
    panel = this;
}

void GuideMaxUIPanel::OnDestroy() {
    // A newer panel's Awake may already have replaced the pointer, so it is cleared only while it
    // still names this one.
    if (panel == this) panel = nullptr;
}

void GuideMaxUIPanel::Start() {
    const PanelBind b(node(), "GuideMaxUIPanel");
    img_ = b.Node("popup/img");
    title_ = b.Node("popup/title");
    text_ = b.Node("popup/message");
    close_ = b.Node("popup/btnClose");
    ok_ = b.Node("popup/btnOk");
    b.Label("popup/title", kTitleKey);
    b.Label("popup/btnOk/Text", kOkKey);
    eng::Ref<GuideMaxUIPanel> self(this);
    b.Button("popup/btnClose", [self] {
        if (GuideMaxUIPanel* p = self.get()) p->Press(p->close_.get(), true);
    });
    b.Button("popup/btnOk", [self] {
        if (GuideMaxUIPanel* p = self.get()) p->Press(p->ok_.get(), false);
    });
    Pulse(close_.get(), kCloseScale, kCloseGrow);
    Pulse(ok_.get(), kOkScale, kOkGrow);
    PlaySound::Numbered(kSoundOpen);
    Fill();
    UIAnalytics::LevelEvent("GuideMaxUI", LevelManager::Instance().iNowSelectLevelIndex);
    StartCoroutine(Opening());
}

void GuideMaxUIPanel::Fill() {
    const GameGuide* guide = GameGuide::Instance;
    // Without a guide the text and picture stay as they are.
    if (!guide) return;
    const PanelBind b(node(), "GuideMaxUIPanel");
    b.Label("popup/message", guide->BiggMessage);
    if (eng::Image* img = b.Image("popup/img")) img->SetSprite(guide->TutImg);
}

// The width stays at scale while the height swings without end: the close button between 1.07 and
// 1.07 * 1.05 = 1.1235. The button is the tween's target, which lets Press stop the pulse by node.
void GuideMaxUIPanel::Pulse(eng::Node* button, float scale, float grow) {
    if (!button) return;
    button->SetLocalScale(scale);
    eng::DOScale(button, eng::Vec3{scale, scale * grow, 1}, kPulseSeconds)
        ->SetEase(eng::Ease::InOutSine)
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetTarget(button);
}

eng::Task GuideMaxUIPanel::Opening() {
    for (const eng::Ref<eng::Node>& n : {title_, text_})
        if (eng::Node* p = n.get()) p->SetActive(false);
    co_await eng::Wait(kTitleDelay);
    if (eng::Node* t = title_.get()) t->SetActive(true);
    // kTextDelay counts from the start of the coroutine, so 0.7 - 0.5 = 0.2 s remain.
    co_await eng::Wait(kTextDelay - kTitleDelay);
    if (eng::Node* t = text_.get()) t->SetActive(true);
    opened_ = true;
}

eng::Vec2 GuideMaxUIPanel::ButtonScreenPoint() const {
    const eng::Node* b = ok_.get();
    if (!b) return {};
    const eng::Canvas* canvas = eng::Canvas::Outermost(b);
    const eng::Vec2 at = b->position().xy();
    return canvas ? canvas->ToScreen(at) : eng::Canvas::CanvasToScreen(at);
}

void GuideMaxUIPanel::Press(eng::Node* button, bool closeButton) {
    // closing_ is never reset, so a second press during the wait cannot start another Close.
    if (closing_ || exiting()) return;
    closing_ = true;
    if (closeButton) PlaySound::Numbered(kSoundClose);
    if (button) {
        const eng::Vec3 s = button->localScale();
        // The endless pulse would go on writing the scale against the press animation. The size
        // read above may be mid-pulse, and the button returns to that size.
        eng::KillTweens(button);
        const float half = BaseUIAnimation::btnAnimationTime / 2;
        eng::NewSequence()
            ->Append(eng::DOScale(button, s * kPressScale, half))
            ->Append(eng::DOScale(button, s, half))
            ->SetTarget(button);
    }
    StartCoroutine(Close());
}

eng::Task GuideMaxUIPanel::Close() {
    co_await eng::Wait(BaseUIAnimation::btnAnimationTime);
    Advance();
    UI& ui = UI::Instance();
    // ClosePanel takes no panel, and the step run by Advance may have changed what is on top.
    if (ui.TopPanel() == this) ui.ClosePanel();
}

// However the panel closes (its buttons, the back key), a step that waits for it runs.
void GuideMaxUIPanel::OnExit() {
    Advance();
}

// Close gets here before ClosePanel and clears the flag, so the later OnExit returns at the test.
void GuideMaxUIPanel::Advance() {
    DataManager& dm = DataManager::Instance();
    if (!dm.bopenMaxGuide) return;
    if (GameGuide* guide = GameGuide::Instance) guide->nextGuide();
    dm.bopenMaxGuide = false;
}

}  // namespace hexpop
