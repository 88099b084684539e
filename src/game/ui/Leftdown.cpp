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
#include "game/ui/MenuManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

namespace {

// How a button to a screen that is not built yet looks.
constexpr eng::Color kUnbuiltTint{0.55f, 0.55f, 0.55f, 0.6f};

}  // namespace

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
    for (const char* name : kButtons) {
        if (eng::Node* n = node()->FindChild(name)) {
            items.push_back({n, n->localPosition()});
            n->SetLocalPosition({0, 0, n->localPosition().z});
        }
    }
}

void Leftdown::OnDestroy() {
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
    if (!Built(UIPanelType::maplistPanel)) ShowUnbuilt(node()->FindChild("btnMap"));
}

void Leftdown::Update() {
    if (!bOpen || !eng::Input::GetMouseButtonUp()) return;
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::Graphic* hit = es ? es->Raycast(eng::Input::mousePosition()) : nullptr;
    const eng::Node* toggle = node()->FindChild(kToggleName);
    const eng::Node* at = hit ? hit->node() : nullptr;
    if (at && toggle && (at == toggle || at->IsChildOf(toggle))) return;
    Fold();
}

void Leftdown::Slide(bool open) {
    bOpen = open;
    for (Item& it : items) {
        if (!it.node) continue;
        eng::KillTweens(it.node.get());
        const eng::Vec3 to = open ? it.out : eng::Vec3{0, 0, it.node->localPosition().z};
        eng::DOLocalMove(it.node.get(), to, ftime)->SetEase(eng::Ease::InSine);
    }
}

void Leftdown::Clickopen() {
    Slide(!bOpen);
}

void Leftdown::Fold() {
    if (bOpen) Slide(false);
}

void Leftdown::ClickGoogle() {
    UI::Instance().OpenPanel(UIPanelType::GooglePlay3Panel);
}

void Leftdown::Clickbag() {
    if (bOpen) UI::Instance().OpenPanel(UIPanelType::PackSkillIconUI);
}

void Leftdown::Clickset() {
    if (!bOpen) return;
    // Outside the domestic edition the settings button opens the list's settings window (the
    // volumes; the drawer's settings page holds the rest).
    if (!InitGame::bChinaVersion && MenuManager::instance &&
        MenuManager::instance->showWindows("SettingsWindow"))
        return;
    UI::Instance().OpenPanel(UIPanelType::set1Panel);
}

void Leftdown::ClickExit() {
    if (bOpen) UI::Instance().OpenPanel(UIPanelType::ExitUI);
}

void Leftdown::ClickMap() {
    if (Built(UIPanelType::maplistPanel)) UI::Instance().OpenPanel(UIPanelType::maplistPanel);
}

}  // namespace hexpop
