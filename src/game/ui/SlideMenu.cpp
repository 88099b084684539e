/*
 * Folds and unfolds a group of buttons by moving them between the menu's origin and the places
 * recorded for them. Collect must come first, and once per button, because it records each place
 * just before folding it away.
 */
#include "game/ui/SlideMenu.h"

#include "engine/core/Ease.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace hexpop {

void SlideMenu::Collect(eng::Node* menu, const std::vector<std::string_view>& names) {
    for (std::string_view name : names) {
        if (eng::Node* n = menu->FindChild(name)) {
            items_.push_back({n, n->localPosition()});
            n->SetLocalPosition({0, 0, n->localPosition().z});
        }
    }
}

void SlideMenu::Slide(bool open, float seconds) {
    open_ = open;
    for (Item& it : items_) {
        if (!it.node) continue;
        // A slide still running is stopped, so a quick reversal starts from where the button is
        // now.
        eng::KillTweens(it.node.get());
        const eng::Vec3 to = open ? it.out : eng::Vec3{0, 0, it.node->localPosition().z};
        eng::DOLocalMove(it.node.get(), to, seconds)->SetEase(eng::Ease::InSine);
    }
}

bool SlideMenu::FoldOnReleaseElsewhere(const eng::Node* toggle, float seconds) {
    if (!open_ || !eng::Input::GetMouseButtonUp()) return false;
    eng::EventSystem* es = eng::EventSystem::current();
    const eng::Graphic* hit = es ? es->Raycast(eng::Input::mousePosition()) : nullptr;
    const eng::Node* at = hit ? hit->node() : nullptr;
    // A release on the toggle or its children is left to the toggle; one that hits nothing counts
    // as elsewhere.
    if (at && toggle && (at == toggle || at->IsChildOf(toggle))) return false;
    Slide(false, seconds);
    return true;
}

}  // namespace hexpop
