#include "game/features/shouchong.h"

#include "engine/core/Node.h"
#include "game/features/MapOffers.h"
#include "game/features/qiandao.h"

namespace hexpop {

void shouchong::Clickshouchong() {
    Later([] { MapOffers::OpenFirstPurchase(); });
}

void shouchong::Refresh() {
    isCanShouchong = MapOffers::FirstPurchaseGlow();
    if (!applied_ || isCanShouchong != glowing_) Glow(isCanShouchong);
}

void shouchong::Glow(bool on) {
    glowing_ = on;
    applied_ = true;
    if (eng::Node* guan = node()->FindChild("guan")) guan->SetActive(on);
    if (on) {
        if (!pulse_) pulse_ = qiandao::Pulse(node());
        return;
    }
    if (pulse_) pulse_->Kill();
    pulse_.reset();
    node()->SetLocalScale(1);
}

}  // namespace hexpop
