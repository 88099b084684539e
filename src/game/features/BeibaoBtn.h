#pragma once
#include <string>

#include "game/features/MapOfferButton.h"

namespace hexpop {

// The map's bag button: opens the booster bag (PackSkillIconUI) unless the marker walks; in the
// English iOS edition its picture `ImgDown` shows the sprite `Spen`.
class BeibaoBtn : public MapOfferButton {
public:
    std::string Spen;  // a template property

    void Start() override;
    void ClickBag();

protected:
    void Clicked() override { ClickBag(); }
};

}  // namespace hexpop
