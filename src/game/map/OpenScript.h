#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// A sign-in button of the map: the 7-day gift (SevLogin1 = 1, the panel SignReward7UI, gone once
// the gift is finished) or the 31-day board (the panel SignRewardUI). Shows disabled while its
// panel is not built.
class OpenScript : public eng::Behaviour {
public:
    int SevLogin1 = 0;

    void Start() override;
    void ClickSign31();
    void ClickSign7();
};

}  // namespace hexpop
