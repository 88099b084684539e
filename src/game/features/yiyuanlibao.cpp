/*
 * Sends the button's tap to MapOffers::OpenOneYuan through the base class's Later.
 */
#include "game/features/yiyuanlibao.h"

#include "game/features/MapOffers.h"

namespace hexpop {

void yiyuanlibao::ClickYiyuanlibao() {
    Later([] { MapOffers::OpenOneYuan(); });
}

}  // namespace hexpop
