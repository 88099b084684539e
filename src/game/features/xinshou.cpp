/*
 * Passes a tap to MapOffers through the base class's Later, and sets the dot from MapOffers at
 * each Refresh.
 */
#include "game/features/xinshou.h"

#include "engine/core/Node.h"
#include "game/features/MapOffers.h"

namespace hexpop {

void xinshou::ClickNovicepacksUI() {
    Later([] { MapOffers::OpenNovice(); });
}

void xinshou::Refresh() {
    if (eng::Node* dot = node()->FindChild("hongdian")) dot->SetActive(MapOffers::NoviceDot());
}

}  // namespace hexpop
