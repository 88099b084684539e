/*
 * Announces the last day of the open garden period and leads the player into the garden.
 */
#include "game/features/HuaShowUI.h"

#include "game/core/Util.h"
#include "game/features/HuaGame.h"
#include "game/profile/UserManager.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void HuaShowUI::OnStart() {
    const PanelBind b(node(), "HuaShowUI");
    // left counts the seconds to the period's end. At 23:00 with 3600 left, the end itself already
    // falls on tomorrow; one second less names today.
    const int left = UserManager::Instance().bOpenHua();
    // The period's last day: the day of its last second.
    const std::string last =
        left > 0 ? Util::DayStamp(Util::GetTimeStamp() + left - 1) : Util::GetNowTime_Day();
    b.Label("Panel/title", "HuaShowTitle");
    b.Label("Panel/Text", "HuaShowText",
            last.substr(0, 4) + "-" + last.substr(4, 2) + "-" + last.substr(6, 2));
    b.Label("Panel/btnGo/Text", "HuaShowGo");
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    b.Button("Panel/btnGo", [this] { ClickGo(); });
}

void HuaShowUI::ClickGo() {
    // The period can run out while the window stands open, so the button asks again.
    if (UserManager::Instance().bOpenHua() <= 0) {
        CloseUI();
        return;
    }
    HuaGame::Enter();
}

}  // namespace hexpop
