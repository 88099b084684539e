/*
 * Polls the desktop keys once a frame and turns each into the action of the control it stands for.
 * The booster and swap paths first cast a ray through the UI at the control's screen position, and
 * act only if the result lets a real tap through. Pausing goes by the window stack instead.
 */
#include "game/play/LevelKeys.h"

#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/ChangeBubble.h"
#include "game/play/GameUI.h"
#include "game/play/PauseWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIStacking.h"

namespace hexpop {

void LevelKeys::Update() {
    if (eng::Input::GetKeyDown(eng::Key::Tab)) TapSwap();
    // A HUD with fewer than three booster entries simply leaves the remaining number keys without
    // effect.
    const eng::Key boosters[] = {eng::Key::Num1, eng::Key::Num2, eng::Key::Num3};
    if (GameUI* hud = GameUI::instance)
        for (size_t i = 0; i < hud->LSelectSkillObj.size() && i < 3; ++i)
            if (eng::Input::GetKeyDown(boosters[i])) TapButton(hud->LSelectSkillObj[i].get());
    if (eng::Input::GetKeyDown(eng::Key::P)) TogglePause();
}

bool LevelKeys::TapButton(eng::Node* node) {
    const eng::EventSystem* es = eng::EventSystem::current();
    if (!node || !es || !node->activeInHierarchy()) return false;
    // The ray needs screen coordinates, so the position is converted by the node's own outermost
    // canvas where it has one.
    const eng::Canvas* canvas = eng::Canvas::Outermost(node);
    const eng::Vec2 at = node->position().xy();
    eng::Button* button = eng::EventSystem::ButtonFor(
        es->Raycast(canvas ? canvas->ToScreen(at) : eng::Canvas::CanvasToScreen(at)));
    if (!button || !button->IsInteractable()) return false;
    // The tap must reach this control, not one drawn over it.
    bool mine = false;
    // Walking up from the button that was hit accepts the node itself or a button nested inside
    // it; a button on an ancestor is refused.
    for (const eng::Node* n = button->node(); n; n = n->parent())
        if (n == node) mine = true;
    if (!mine) return false;
    button->onClick.Invoke("LevelKeys");
    return true;
}

bool LevelKeys::TapSwap() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* block = board ? board->moveObj.get() : nullptr;
    eng::Node* swap = block ? block->FindChild("ChangeBubble") : nullptr;
    ChangeBubble* control = swap ? swap->GetComponent<ChangeBubble>() : nullptr;
    const eng::Camera* cam = eng::Camera::main();
    if (!control || !cam || !swap->activeInHierarchy()) return false;
    // As a press there: nothing of the UI may stand over it.
    const eng::EventSystem* es = eng::EventSystem::current();
    // The swap control is placed through the main camera, so any UI hit at its point means it is
    // covered.
    if (es && es->Raycast(cam->WorldToScreenPoint(swap->position()))) return false;
    return control->Press(swap->position().xy());
}

void LevelKeys::TogglePause() {
    GameUI* hud = GameUI::instance;
    if (!hud) return;
    eng::Node* top = UIStacking::Top();
    if (PauseWindow* pause = PauseWindow::instance; pause && top == pause->node()) {
        pause->hideWidnow();
        return;
    }
    // A window other than the pause window on top leaves P without effect.
    if (!top && UI::Instance().GetPanelCount() == 0) hud->showWindow("PauseWindow");
}

}  // namespace hexpop
