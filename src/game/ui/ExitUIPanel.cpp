/*
 * Fills in the exit panel's texts and, depending on the button, ends the application or just
 * closes the panel. bexitExit carries the choice from OnButton1 to OnExit.
 */
#include "game/ui/ExitUIPanel.h"

#include "engine/core/World.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void ExitUIPanel::Awake() {
    panel = this;
}

void ExitUIPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void ExitUIPanel::InitUI() {
    bexitExit = false;
    const PanelBind b(node(), "ExitUIPanel");
    b.Label("bg/remark", "QuitGame1");
    b.Label("bg/title", "QuitUIQuitbtn");
    b.Label("bg/btnQuit/Text", "QuitUIQuitbtn");
    b.Label("bg/btnContinue/Text", "QuitUIContinuebtn");
}

void ExitUIPanel::OnButton1() {
    // Set before ClosePanel so that OnExit sees the choice if closing leads to it.
    bexitExit = true;
    eng::World::Current().Quit();
    UI::Instance().ClosePanel(true, false);
}

void ExitUIPanel::OnButton2() {
    UI::Instance().ClosePanel(true, false);
}

void ExitUIPanel::OnExit() {
    if (bexitExit) eng::World::Current().Quit();
}

}  // namespace hexpop
