/*
 * Moves a stack panel through enter, pause, resume and exit. Each of these steps first stops
 * whatever motion is still running, then sets the input state, and where the panel slides it moves
 * the node between y = H, 0 and -H. The pause, resume and exit hooks run when the slide ends, or
 * at once where there is none. Exit finishes in OnExitBase1, which destroys the node.
 */
#include "game/ui/BasePanel.h"

#include <exception>

#include "engine/core/Camera.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {

float BasePanel::ScreenH() {
    return eng::Screen::height();
}

void BasePanel::SetAlpha(float a) {
    alpha_ = a;
}
void BasePanel::SetInput(bool on) {
    input_ = on;
}

// Both calls are needed: during EnterPop's 0.1 s wait there is no tween to kill yet, and a
// coroutine left running would later slide a paused or closing panel back to y = 0.
void BasePanel::StopMotion() {
    enter_.Stop();
    eng::KillTweens(node());
}

void BasePanel::SlideIn() {
    eng::DOLocalMoveY(node(), 0, kMoveSeconds)->SetEase(eng::Ease::InOutSine);
}

eng::Task BasePanel::EnterPop() {
    UISound::Play(kEnterSound);
    co_await eng::Wait(kEnterDelaySeconds);
    SlideIn();
}

void BasePanel::OnEnterBase(UIPanelType type) {
    StopMotion();
    exiting_ = false;
    SetAlpha(1);
    SetInput(true);
    node()->SetActive(false);
    uiType = type;
    eng::Vec3 p = node()->localPosition();
    switch (GetUIType()) {
        case UIType::STATIC:
            node()->SetLocalPosition({0, 0, p.z});
            node()->SetActive(true);
            break;
        case UIType::DOWN:
            node()->SetActive(true);
            break;
        case UIType::POP:
            node()->SetLocalPosition({p.x, ScreenH(), p.z});
            node()->SetActive(true);
            enter_ = StartCoroutine(EnterPop());
            break;
    }
}

void BasePanel::OnPauseBase() {
    StopMotion();
    SetInput(false);
    eng::Ref<BasePanel> self(this);
    eng::DOLocalMoveY(node(), -ScreenH(), kMoveSeconds)->SetEase(eng::Ease::InSine)->OnComplete([self] {
        if (!self) return;
        self->OnPause();
        self->SetAlpha(0);
    });
}

void BasePanel::OnResumeBase() {
    StopMotion();
    SetInput(true);
    SetAlpha(1);
    const eng::Vec3 p = node()->localPosition();
    switch (GetUIType()) {
        case UIType::STATIC:
            node()->SetLocalPosition({0, 0, p.z});
            OnResume();
            break;
        case UIType::DOWN:
            OnResume();
            break;
        case UIType::POP: {
            // The pause slid the panel out below, but it returns from above: with H = 1000 it
            // jumps from -1000 to 1000, then slides to 0.
            node()->SetLocalPosition({p.x, ScreenH(), p.z});
            eng::Ref<BasePanel> self(this);
            eng::DOLocalMoveY(node(), 0, kMoveSeconds)->SetEase(eng::Ease::InOutSine)->OnComplete([self] {
                if (self) self->OnResume();
            });
            break;
        }
    }
}

void BasePanel::OnExitBase(bool isShowExit, bool closeMsk) {
    StopMotion();
    exiting_ = true;
    SetInput(false);
    // Only this case delays the teardown by the 0.2 s slide; every other exit completes within
    // this call.
    if (GetUIType() == UIType::POP && isShowExit) {
        eng::Ref<BasePanel> self(this);
        eng::DOLocalMoveY(node(), -ScreenH(), kMoveSeconds)
            ->SetEase(eng::Ease::InSine)
            ->OnComplete([self, closeMsk] {
                if (self) self->OnExitBase1(closeMsk);
            });
        return;
    }
    OnExitBase1(closeMsk);
}

void BasePanel::OnExitBase1(bool closeMsk) {
    UI& ui = UI::Instance();
    // Checked at teardown, not when the exit begins, so a panel opened during the slide keeps the
    // mask up.
    if (closeMsk && ui.GetPanelCount() == 0 && ui.GetListUIType().empty()) {
        if (eng::Node* mask = ui.MaskTransform()) mask->SetActive(false);
    }
    SetInput(false);
    // A throwing OnExit must not skip the Destroy and PanelClosed calls below, or the dead panel
    // would stay on screen.
    try {
        OnExit();
    } catch (const std::exception& e) {
        eng::Log::Error("UI error " + UIPanelTypeName(uiType) + " OnExit: " + e.what());
    }
    eng::Object::Destroy(node());
    WindowHooks::PanelClosed(uiType);
}

void BasePanel::Update() {
    try {
        OnUpdate();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("UI Update error :") + e.what());
    }
}

}  // namespace hexpop
