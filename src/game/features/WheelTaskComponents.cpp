#include "game/features/WheelTaskComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/features/LotteryUIPanel.h"
#include "game/features/zhuanpan.h"
#include "game/profile/ProfileHooks.h"

namespace hexpop {

void WheelTaskComponents::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    using eng::ComponentRegistry;
    ComponentRegistry::Register<LotteryUIPanel>("LotteryUIPanel");
    ComponentRegistry::Register<zhuanpan>("zhuanpan");
}

void WheelTaskComponents::InstallHooks() {
    ProfileHooks::Get().RefreshWheel = [] {
        if (LotteryUIPanel* p = LotteryUIPanel::panel) p->RefreshTokens();
        zhuanpan::RefreshAll();
    };
}

}  // namespace hexpop
