#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace hexpop {

class MuTong;

// The touch target of a barrel: a tap on it while the board is at rest offers the barrel's
// booster for sale (not full) or turns the next shot into it (full). Sits on the barrel's
// "touch" child, whose trigger collider the tap is looked up against.
class MuTong2 : public eng::Behaviour {
public:
    int mutongindex = 0;
    eng::Ref<MuTong> mutong;
    eng::Ref<eng::Node> BoxShouzhi, lizifly;

    // A tap released at world point p; true when it was this barrel's and acted on.
    bool Tap(eng::Vec2 p);

    void Update() override;

private:
    // The booster purchase panel of this barrel.
    void OpenBuyGangUI();
};

}  // namespace hexpop
