#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// One reward of the video reward panel (template "Prefabs/UI/Parts/VideoSon"): the row number,
// the reward's icon and its amount; the next reward (row "DB_VideoIndex") glows (`ysbg`).
class VideoSon : public eng::Behaviour {
public:
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    int index = 0;

    // Shows row `index` of "videoReward"; a row that does not read is logged and left empty.
    void Init(int index);
    // The glow of the next reward.
    void Refresh();
};

}  // namespace hexpop
