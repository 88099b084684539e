#pragma once
#include <string>

#include "engine/core/Component.h"

namespace hexpop {

// The offer marks of a button of the map's corner menu, by `kind` (a template property): the
// shop's badge `discoun_icon` in its skin (MapOffers::ShopBadgeSkin), the luxury button's
// picture of the current offer, the video rewards' dot `hongdian` (MapUI.SetVideoRewardRedDot),
// the 24-hour gift's dot and its removal once taken, and on the menu's toggle ("rightdown") a dot
// while any of the folded buttons has one. They follow the profile once a second.
class MapOfferMarks : public eng::Behaviour {
public:
    static constexpr double kTickSeconds = 1.0;
    // The shop badge's wobble: this many degrees each way, this long a swing.
    static constexpr float kBadgeDegrees = 8.0f, kBadgeSeconds = 0.6f;

    std::string kind;

    void Start() override;
    void Update() override;

    // The video rewards' dot: the next video reward is available.
    static bool SetVideoRewardRedDot();
    // The map's corner menu is unfolded: the marks that stand out of their buttons show.
    static bool MenuOpen();

private:
    void Refresh();
    void Dot(bool on);
    double nextTick_ = 0;
    int luxury_ = -1;
    std::string badge_;
};

}  // namespace hexpop
