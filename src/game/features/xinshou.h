#pragma once
#include "engine/core/Object.h"
#include "game/features/MapOfferButton.h"

namespace eng {
class Node;
}

namespace hexpop {

// The map's novice-pack button: the 24-hour gift until it is taken, then the novice pack
// (MapOffers::Novice); its dot `hongdian` once a day has passed since the first start.
class xinshou : public MapOfferButton {
public:
    void ClickNovicepacksUI();

protected:
    void Clicked() override { ClickNovicepacksUI(); }
    void Refresh() override;
};

}  // namespace hexpop
