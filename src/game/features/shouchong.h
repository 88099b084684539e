#pragma once
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "game/features/MapOfferButton.h"

namespace eng {
class Node;
}

namespace hexpop {

// The map's first-purchase button: opens the first-purchase window (FirstPacksUI). While the
// gift of the first purchase waits (MapUI.isCanShouchong, MapOffers::FirstPurchaseGlow) it shows
// its glow `guan` (on the unfolded menu) and pulses like the weekly sign-in button.
class shouchong : public MapOfferButton {
public:
    static inline bool isCanShouchong = false;

    void Update() override;
    void Clickshouchong();
    bool glowing() const { return glowing_; }

protected:
    void Clicked() override { Clickshouchong(); }
    void Refresh() override;

private:
    void Glow(bool on);
    eng::TweenPtr pulse_;
    bool glowing_ = false, applied_ = false;
};

}  // namespace hexpop
