#pragma once
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Tween.h"
#include "game/ui/UIPanelType.h"

namespace eng {
class CanvasGroup;
}

namespace hexpop {

// How a panel enters and leaves the screen.
enum class UIType {
    POP = 0,     // slides in from above and out downwards
    STATIC = 1,  // placed at the canvas origin, no motion
    DOWN = 2,    // keeps its own position, no motion
};

// One open panel of the panel stack (UI). The ...Base operations hold the shared motion and
// input rules; the concrete panel fills the empty hooks. Positions are local to the canvas in
// layout pixels; one screen height H moves a panel fully off screen.
class BasePanel : public eng::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.2f;        // every slide
    static constexpr float kEnterDelaySeconds = 0.1f;  // before a POP panel slides in
    static constexpr const char* kEnterSound = "ButtonClick";

    virtual UIType GetUIType() { return UIType::POP; }
    virtual UIPanelType GetUIPanelType() { return uiType; }
    // Shown as `type`: fully opaque, taking input, placed and animated by its motion style.
    virtual void OnEnterBase(UIPanelType type);
    // Covered by another panel: input off, slides down off screen, then OnPause and alpha 0.
    virtual void OnPauseBase();
    virtual void OnPause() {}
    // Back on top: input on, alpha 1, placed back by its motion style, then OnResume.
    virtual void OnResumeBase();
    virtual void OnResume() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    // Whether the back key may close the panel now (a panel that must not be left in the middle
    // of something says no meanwhile).
    virtual bool AllowBackKey() { return true; }

    // Leaves the stack: a POP panel with isShowExit slides down first. Input is off from the
    // start, so a second tap during the slide reaches nothing.
    void OnExitBase(bool isShowExit, bool closeMsk);
    // Hides the mask when closeMsk and no panel is open any more, runs OnExit and destroys the
    // panel.
    void OnExitBase1(bool closeMsk);

    // Panel state as the canvas group holds it.
    float alpha() const { return alpha_; }
    bool interactable() const { return input_; }
    bool exiting() const { return exiting_; }

    void Update() override;

protected:
    // The panel's alpha and input; taken from the panel's object on first use.
    eng::Ref<eng::CanvasGroup> canvasGroup;
    UIPanelType uiType = UIPanelType::NONE;

private:
    eng::CanvasGroup* Group();
    void SetAlpha(float a);
    void SetInput(bool on);
    void StopMotion();
    void SlideIn();
    eng::Task EnterPop();
    static float ScreenH();

    float alpha_ = 1;
    bool input_ = true;
    bool exiting_ = false;
    eng::TaskHandle enter_;
};

}  // namespace hexpop
