#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The rewarded-video button of the shop and of the video reward panel (template
// "Prefabs/UI/Parts/VideoRewardButton"): the next reward's icon and "x" + amount; while the
// reward is available (`bfree`) the green face and "AdRewardText1", otherwise the blue one and
// the seconds left ("AdRewardSeconds"), refreshed each second. A tap on a free button shows the notice
// (number 3) whose OK asks the host for the video; the host's report pays the reward.
class VideoRewardButton : public eng::Behaviour {
public:
    static constexpr const char* kFreeSprite = "Img/ui/btn_green";
    static constexpr const char* kWaitSprite = "Img/ui/btn_blue";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr int kNotice = 3;
    static constexpr double kTickSeconds = 1.0;

    bool bfree = false;

    void Awake() override;
    void Update() override;
    void Refresh();
    void ClickAdReward();

private:
    double nextTick_ = 0;
};

}  // namespace hexpop
