/*
 * Gives one press of the back key to a single receiver, the first that applies: an open host
 * dialog, a tutorial guide, the topmost stacked element, a remaining panel, and at last the scene
 * itself. The Result tells the caller who took the press.
 */
#include "game/ui/BackKey.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/platform/HostDialog.h"
#include "game/play/GameUI.h"
#include "game/ui/BasePanel.h"
#include "game/ui/BaseUI.h"
#include "game/ui/MapBackKey.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIStacking.h"

namespace hexpop {
namespace {

// Only direct children of the persistent root are searched, and the first live, active dialog
// wins.
HostDialog* OpenHostDialog() {
    if (!eng::World::HasCurrent()) return nullptr;
    const eng::Node* root = eng::World::Current().persistentRoot();
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        eng::Node* n = root->Child(i);
        if (n->IsDestroying() || !n->activeSelf()) continue;
        if (auto* d = n->GetComponent<HostDialog>()) return d;
    }
    return nullptr;
}

// A tutorial window and its panel: the window closes, and the panel when it is on top.
bool CloseGuide(EnumUIType window, UIPanelType panel) {
    UIManager& wm = UIManager::Instance();
    UI& ui = UI::Instance();
    // Both states are read before anything closes, so closing the window cannot change the
    // decision about the panel.
    const bool windowOpen = wm.IsOpen(window);
    const bool panelOnTop = ui.GetTopPanelType() == panel;
    if (!windowOpen && !panelOnTop) return false;
    if (windowOpen) {
        if (BaseUI* w = wm.GetUI(window))
            w->CloseUI();
        else
            wm.CloseUI(window, false);
    }
    if (panelOnTop) ui.ClosePanel(true, false);
    return true;
}

template <class T>
T* ComponentOf(eng::Node* n) {
    // The cast also finds a component through a base class such as BackKeyHandler, whatever its
    // concrete type.
    for (size_t i = 0; i < n->ComponentCount(); ++i)
        if (auto* t = dynamic_cast<T*>(n->ComponentAt(i))) return t;
    return nullptr;
}

}  // namespace

BackKey::Result BackKey::Handle(Scene scene) {
    if (!eng::Input::GetKeyDown(eng::Key::Escape)) return Result::None;
    return Press(scene);
}

BackKey::Result BackKey::Press(Scene scene) {
    if (HostDialog* d = OpenHostDialog()) {
        d->Answer(false);
        return Result::HostDialog;
    }
    if (CloseGuide(EnumUIType::GuideMaxUI, UIPanelType::GuideMaxPanel)) return Result::Guide;
    if (CloseGuide(EnumUIType::GuideMinUI, UIPanelType::GuideMinPanel)) return Result::Guide;

    UI& ui = UI::Instance();
    if (eng::Node* top = UIStacking::Top()) {
        if (auto* panel = top->GetComponent<BasePanel>()) {
            // A panel that is not the current top, is already leaving or forbids the key still
            // uses up the press, so nothing beneath it closes.
            if (panel != ui.TopPanel() || panel->exiting() || !panel->AllowBackKey()) return Result::Ignored;
            ui.ClosePanel(true, false);
            return Result::Panel;
        }
        if (auto* window = top->GetComponent<BaseUI>()) {
            if (window->state() == EnumObjectState::Closing) return Result::Ignored;
            window->CloseUI();
            return Result::Window;
        }
        if (auto* named = ComponentOf<BackKeyHandler>(top)) {
            named->OnBackKey();
            return Result::Named;
        }
        return Result::Ignored;
    }
    // Reached only when the stack reports no top element, yet panels may still be counted.
    if (ui.GetPanelCount() > 0) {
        ui.ClosePanel(true, false);
        return Result::Panel;
    }
    switch (scene) {
        case Scene::Level:
            // Without a HUD no window opens, but the press still counts as Pause.
            if (GameUI* hud = GameUI::instance) hud->showWindow("PauseWindow");
            return Result::Pause;
        case Scene::Map:
            MapBackKey::ReturnClick();
            return Result::Exit;
        case Scene::Other:
            break;
    }
    return Result::None;
}

}  // namespace hexpop
