/*
 * Gives the map's offer buttons a common tap and refresh routine: Start connects the tap to the
 * subclass's Clicked, Update calls its Refresh on a timer, and Later checks the map both at the
 * tap and after the delay.
 */
#include "game/features/MapOfferButton.h"

#include <utility>

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/map/MapUI.h"

namespace hexpop {

void MapOfferButton::Start() {
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { Clicked(); });
    Refresh();
    nextTick_ = node()->world()->time().unscaledTime() + kTickSeconds;
}

void MapOfferButton::Update() {
    const double now = node()->world()->time().unscaledTime();
    if (now < nextTick_) return;
    nextTick_ = now + kTickSeconds;
    Refresh();
}

// The delayed call owns the moved action and does not itself hold this button.
void MapOfferButton::Later(std::function<void()> action) {
    if (!MapUI::HudTaps()) return;
    MapUI::CloseSideMenus();
    // A second tap within the press animation finds the first one's screen up.
    eng::DelayedCall(
        BaseUIAnimation::btnAnimationTime,
        [action = std::move(action)] {
            if (MapUI::HudTaps()) action();
        },
        true);
}

}  // namespace hexpop
