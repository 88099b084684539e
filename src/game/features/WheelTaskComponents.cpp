/*
 * Makes the wheel and task classes known to two outside users: the component registry, which gets
 * each class under its own name as a string, and the profile hooks, whose RefreshWheel entry
 * updates the wheel's token displays. The two methods do not depend on each other.
 */
#include "game/features/WheelTaskComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/features/ClickDayTask.h"
#include "game/features/DayTaskUI.h"
#include "game/features/LotteryUIPanel.h"
#include "game/features/NewTask1Icon.h"
#include "game/features/NewTask1UIPanel.h"
#include "game/features/TaskObj.h"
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
    ComponentRegistry::Register<DayTaskUI>("DayTaskUI");
    ComponentRegistry::Register<TaskObj>("TaskObj");
    ComponentRegistry::Register<ClickDayTask>("ClickDayTask");
    ComponentRegistry::Register<NewTask1UIPanel>("NewTask1UIPanel");
    ComponentRegistry::Register<NewTask1Icon>("NewTask1Icon");
}

void WheelTaskComponents::InstallHooks() {
    // The lambda captures nothing and reads the static panel pointer at each call, so it can be
    // installed before a panel exists. A null panel skips only the token row; the icon is still
    // refreshed.
    ProfileHooks::Get().RefreshWheel = [] {
        if (LotteryUIPanel* p = LotteryUIPanel::panel) p->RefreshTokens();
        zhuanpan::RefreshAll();
    };
}

}  // namespace hexpop
