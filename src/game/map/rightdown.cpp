/*
 * Wires the toggle to a SlideMenu and publishes the live instance through `action`. The close hook
 * captures nothing and reads `action` when called, so it folds whichever instance is current.
 */
#include "game/map/rightdown.h"

#include <iterator>

#include "engine/core/Node.h"
#include "game/ui/MapHooks.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void rightdown::Awake() {
    action = this;
    menu_.Collect(node(), {std::begin(kButtons), std::end(kButtons)});
}

void rightdown::OnDestroy() {
    // If another instance has since taken `action`, both the pointer and the hook are left to it.
    if (action != this) return;
    action = nullptr;
    MapHooks::CloseRightMenu = nullptr;
}

void rightdown::Start() {
    PanelBind(node(), "rightdown").Button(kToggleName, [this] { Clickopen(); });
    MapHooks::CloseRightMenu = [] {
        if (action) action->Fold();
    };
}

void rightdown::Update() {
    menu_.FoldOnReleaseElsewhere(node()->FindChild(kToggleName), ftime);
}

void rightdown::Clickopen() {
    menu_.Slide(!menu_.open(), ftime);
}

void rightdown::Fold() {
    if (menu_.open()) menu_.Slide(false, ftime);
}

}  // namespace hexpop
