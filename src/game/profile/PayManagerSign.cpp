// The daily sign-in's openings that the map asks PayManager for.
#include "game/data/DataManager.h"
#include "game/features/Qiandao7.h"
#include "game/features/SignDay.h"
#include "game/profile/PayManager.h"
#include "game/ui/UI.h"
#include "game/ui/WindowFollowUps.h"

namespace hexpop {

bool PayManager::CheckOpenSign() {
    if (!Qiandao7::OpensByItselfToday()) return false;
    UI& panels = UI::Instance();
    panels.OpenPanel(UIPanelType::Qiandao7Panel);
    // A panel that could not be built is logged by the stack; today's opening is not spent.
    if (!panels.IsPanelOpen(UIPanelType::Qiandao7Panel)) return false;
    DataManager::Instance().SaveUserDate("DB_SignOKDay1" + SignDay::Today(), 1);
    return true;
}

void PayManager::OpenSignOrPlay() {
    if (CheckOpenSign()) return;
    WindowFollowUps::OpenLevelWindow();
}

}  // namespace hexpop
