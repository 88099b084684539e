// The daily sign-in's openings that the map asks PayManager for.
#include "game/data/DataManager.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/rules/Qiandao7.h"
#include "game/rules/SignDay.h"

namespace hexpop {

bool PayManager::CheckOpenSign() {
    if (!Qiandao7::OpensByItselfToday()) return false;
    const ProfileHooks& hooks = ProfileHooks::Get();
    if (!hooks.OpenPanel || !hooks.IsPanelOpen) return false;
    hooks.OpenPanel("Qiandao7Panel");
    // A panel that could not be built is logged by the stack; today's opening is not spent.
    if (!hooks.IsPanelOpen("Qiandao7Panel")) return false;
    DataManager::Instance().SaveUserDate("DB_SignOKDay1" + SignDay::Today(), 1);
    return true;
}

void PayManager::OpenSignOrPlay() {
    if (CheckOpenSign()) return;
    if (const auto& open = ProfileHooks::Get().OpenLevelWindow) open();
}

}  // namespace hexpop
