#pragma once
#include "game/features/MapOfferButton.h"

namespace hexpop {

// The map's VIP button: opens the VIP window (Vip7UI); removes itself while the VIP week runs
// (InitGame::bVip7) and outside the English iOS edition (MapOffers::VipShown).
class Vip7BtnClick : public MapOfferButton {
public:
    void ClickVip7();

protected:
    void Clicked() override { ClickVip7(); }
    void Refresh() override;
};

}  // namespace hexpop
