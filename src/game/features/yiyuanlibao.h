#pragma once
#include "game/features/MapOfferButton.h"

namespace hexpop {

// The map's one-yuan pack button: "Bubble_LB5" or "Bubble_LB8" in the offer panel
// (MapOffers::OneYuan).
class yiyuanlibao : public MapOfferButton {
public:
    void ClickYiyuanlibao();

protected:
    void Clicked() override { ClickYiyuanlibao(); }
};

}  // namespace hexpop
