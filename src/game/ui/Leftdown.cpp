/*
 * Runs the corner menu of the map. Awake collects the sliding buttons into menu_, Start binds the
 * clicks, and Update folds the menu on a release elsewhere. Clickopen, Fold and Update all move it
 * through menu_, whose open state also decides whether the bag, settings and exit buttons respond.
 */
#include "game/ui/Leftdown.h"

#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Ease.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Tween.h"
#include "game/core/InitGame.h"
#include "game/ui/MapHooks.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

namespace {

// How a button to a screen that is not built yet looks.
constexpr eng::Color kUnbuiltTint{0.55f, 0.55f, 0.55f, 0.6f};

}  // namespace

// A type missing from the catalogue and a path with no .json template both give false.
bool Leftdown::Built(UIPanelType type) {
    const auto& paths = UI::Instance().PanelPaths();
    const auto it = paths.find(type);
    return it != paths.end() && eng::Resources::Resolve(it->second, {".json"}).has_value();
}

void Leftdown::ShowUnbuilt(eng::Node* button) {
    if (!button) return;
    if (auto* b = button->GetComponent<eng::Button>()) b->SetInteractable(false);
    std::vector<eng::Graphic*> graphics;
    button->GetComponentsInChildren<eng::Graphic>(graphics, true);
    for (eng::Graphic* g : graphics) g->SetTint(kUnbuiltTint);
}

void Leftdown::Awake() {
    action = this;
    menu_.Collect(node(), {std::begin(kButtons), std::end(kButtons)});
}

void Leftdown::OnDestroy() {
    // Clears the pointer only if it still refers to this menu, so a newer instance stays
    // registered.
    if (action == this) action = nullptr;
}

void Leftdown::Start() {
    const PanelBind b(node(), "Leftdown");
    b.Button(kToggleName, [this] { Clickopen(); });
    b.Button("btnGoogle", [this] { ClickGoogle(); });
    b.Button("btnBag", [this] { Clickbag(); });
    b.Button("btnSet", [this] { Clickset(); });
    b.Button("btnExit", [this] { ClickExit(); });
    b.Button("btnMap", [this] { ClickMap(); });
    // The look is decided once, here, while ClickMap tests Built again before opening the panel.
    if (!Built(UIPanelType::maplistPanel)) ShowUnbuilt(node()->FindChild("btnMap"));
}

void Leftdown::Update() {
    // The toggle is passed as the exception. If its own release folded the menu, Clickopen would
    // then find it closed and slide it out again.
    menu_.FoldOnReleaseElsewhere(node()->FindChild(kToggleName), ftime);
}

void Leftdown::Clickopen() {
    menu_.Slide(!menu_.open(), ftime);
}

void Leftdown::Fold() {
    if (menu_.open()) menu_.Slide(false, ftime);
}

void Leftdown::ClickGoogle() {
    UI::Instance().OpenPanel(UIPanelType::GooglePlay3Panel);
}

void Leftdown::Clickbag() {
    // A click that arrives while the menu is folded is ignored.
    if (menu_.open()) UI::Instance().OpenPanel(UIPanelType::PackSkillIconUI);
}

void Leftdown::Clickset() {
    // Past this test, set1Panel is the fallback whenever the ShowWindow hook is unset or returns
    // false.
    if (!menu_.open()) return;
    // Outside the domestic edition the settings button opens the map's settings window (the
    // volumes; the drawer's settings page holds the rest).
    if (!InitGame::bChinaVersion && MapHooks::ShowWindow && MapHooks::ShowWindow("SettingsWindow")) return;
    UI::Instance().OpenPanel(UIPanelType::set1Panel);
}

void Leftdown::ClickExit() {
    if (menu_.open()) UI::Instance().OpenPanel(UIPanelType::ExitUI);
}

void Leftdown::ClickMap() {
    if (Built(UIPanelType::maplistPanel)) UI::Instance().OpenPanel(UIPanelType::maplistPanel);
}

}  // namespace hexpop
