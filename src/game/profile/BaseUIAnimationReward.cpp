// The reward display's entry points of BaseUIAnimation: the profile's ShowProp entry.
#include "game/data/BaseUIAnimation.h"
#include "game/profile/ProfileHooks.h"

namespace hexpop {

void BaseUIAnimation::ShowProp(const std::vector<std::pair<int, int>>& rewards) {
    if (rewards.empty()) return;
    if (auto& show = ProfileHooks::Get().ShowProp) show(rewards);
}

void BaseUIAnimation::ShowProp_2(int code, int amount) {
    ShowProp({{code, amount}});
}

}  // namespace hexpop
