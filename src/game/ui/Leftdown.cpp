#include "game/ui/Leftdown.h"

#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/ui/UI.h"

namespace hexpop {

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

void Leftdown::Update() {}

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
    if (bOpen) UI::Instance().OpenPanel(UIPanelType::set1Panel);
}

void Leftdown::ClickExit() {
    if (bOpen) UI::Instance().OpenPanel(UIPanelType::ExitUI);
}

void Leftdown::ClickMap() {
    UI::Instance().OpenPanel(UIPanelType::maplistPanel);
}

}  // namespace hexpop
