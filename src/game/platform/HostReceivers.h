#pragma once
#include <functional>

namespace hexpop {

// Host reports whose receiver is a scene component: the component installs its entry while it
// exists. A report for a receiver that is not there changes nothing.
struct HostReceivers {
    std::function<void()> OpenQuit;                     // the level-quit panel (when the shooter is ready)
    std::function<void()> NowBuyBubbleUIPanelAdReward;  // five shots after the out-of-shots video

    static HostReceivers& Get();
    static void Reset();
};

}  // namespace hexpop
