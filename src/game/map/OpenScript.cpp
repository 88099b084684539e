/*
 * Sets up one sign-in button as either the 7-day gift or the 31-day board and opens the matching
 * panel when it is pressed. Start decides which, and each click handler repeats the checks that
 * can change while the map is open.
 */
#include "game/map/OpenScript.h"

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/features/SignInMap.h"
#include "game/map/MapUI.h"
#include "game/ui/Leftdown.h"
#include "game/ui/UI.h"

namespace hexpop {

void OpenScript::Start() {
    // Read once and captured by the listener, so changing SevLogin1 after Start does not change
    // what the button opens.
    const bool sevenDay = SevLogin1 == 1;
    if (sevenDay && DataManager::Instance().GetUserDataI("DB_Sign7State") == 1) {
        node()->SetActive(false);  // the gift is finished
        return;
    }
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this, sevenDay] { sevenDay ? ClickSign7() : ClickSign31(); });
    if (!Leftdown::Built(sevenDay ? UIPanelType::SignReward7UI : UIPanelType::SignRewardUI))
        Leftdown::ShowUnbuilt(node());
}

void OpenScript::ClickSign31() {
    if (!MapUI::HudTaps() || !Leftdown::Built(UIPanelType::SignRewardUI)) return;
    // The offline notice comes before the menus are folded, so they stay as they are when no panel
    // opens.
    if (!Util::CheckOnline()) return SignInMap::OfflineNotice();
    MapUI::CloseSideMenus();
    UI::Instance().OpenPanel(UIPanelType::SignRewardUI);
}

void OpenScript::ClickSign7() {
    // Also refuses when bHideSign7Task is set, a check the 31-day board does not have.
    if (!MapUI::HudTaps() || InitGame::bHideSign7Task || !Leftdown::Built(UIPanelType::SignReward7UI)) return;
    if (!Util::CheckOnline()) return SignInMap::OfflineNotice();
    MapUI::CloseSideMenus();
    UI::Instance().OpenPanel(UIPanelType::SignReward7UI);
}

}  // namespace hexpop
