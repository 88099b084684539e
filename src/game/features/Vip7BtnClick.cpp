/*
 * Opens the VIP window through the base class's Later, and hides the button when the offer does
 * not apply; Refresh never shows it again.
 */
#include "game/features/Vip7BtnClick.h"

#include "engine/core/Node.h"
#include "game/features/MapOffers.h"

namespace hexpop {

void Vip7BtnClick::ClickVip7() {
    Later([] { MapOffers::OpenVip(); });
}

void Vip7BtnClick::Refresh() {
    if (!MapOffers::VipShown()) node()->SetActive(false);
}

}  // namespace hexpop
