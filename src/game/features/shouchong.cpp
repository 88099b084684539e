/*
 * Keeps the pulse and halo in step with the waiting first-purchase gift. Refresh reads the state
 * and calls Glow when it changes, while Update sets the halo, which also depends on the menu being
 * open.
 */
#include "game/features/shouchong.h"

#include "engine/core/Node.h"
#include "game/features/MapOfferMarks.h"
#include "game/features/MapOffers.h"
#include "game/features/qiandao.h"

namespace hexpop {

void shouchong::Clickshouchong() {
    Later([] { MapOffers::OpenFirstPurchase(); });
}

void shouchong::Update() {
    MapOfferButton::Update();
    // The halo stands out of the button: on the folded menu it would ring the toggle.
    if (eng::Node* guan = node()->FindChild("guan")) {
        const bool shown = glowing_ && MapOfferMarks::MenuOpen();
        if (guan->activeSelf() != shown) guan->SetActive(shown);
    }
}

void shouchong::Refresh() {
    isCanShouchong = MapOffers::FirstPurchaseGlow();
    // applied_ lets the first Refresh through even when the state equals the initial false.
    if (!applied_ || isCanShouchong != glowing_) Glow(isCanShouchong);
}

void shouchong::Glow(bool on) {
    glowing_ = on;
    applied_ = true;
    if (on) {
        // A running pulse is kept, so two sequences never scale the node together.
        if (!pulse_) pulse_ = qiandao::Pulse(node());
        return;
    }
    if (pulse_) pulse_->Kill();
    pulse_.reset();
    node()->SetLocalScale(1);
}

}  // namespace hexpop
