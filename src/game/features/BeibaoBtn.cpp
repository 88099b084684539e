/*
 * Opens the bag on a click and may swap the button's picture at start.
 */
#include "game/features/BeibaoBtn.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "game/features/MapOffers.h"

namespace hexpop {

void BeibaoBtn::Start() {
    MapOfferButton::Start();
    // Without a sprite name the template's picture stays.
    if (!MapOffers::BagEnglishPicture() || Spen.empty()) return;
    if (eng::Node* down = node()->FindChild("ImgDown"))
        if (auto* image = down->GetComponent<eng::Image>()) image->SetSprite(Spen);
}

void BeibaoBtn::ClickBag() {
    Later([] { MapOffers::OpenBag(); });
}

}  // namespace hexpop
