/*
 * Shows or hides the map's garden button according to the seconds left in the period, and opens
 * the garden on a tap. Start wires the click, draws the first state and launches the delayed
 * announcement; Update then repeats Refresh at a fixed interval. Click and the announcement ask
 * for the time left again instead of relying on what Refresh last drew.
 */
#include "game/features/HuaMapButton.h"

#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/features/HuaGame.h"
#include "game/profile/UserManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"

namespace hexpop {

bool HuaMapButton::MapIdle() {
    return UI::Instance().GetPanelCount() == 0 && !Util::GetNowOpenUI() &&
           !DataManager::Instance().bUiIsOpen && !SettingPanelUI::bSettingPanelUIOpen;
}

void HuaMapButton::Start() {
    PanelBind b(node(), "HuaMapButton");
    if (auto* button = node()->GetComponent<eng::Button>()) button->onClick.AddListener([this] { Click(); });
    b.Label("Text", "HuaEntry");
    Refresh();
    StartCoroutine(Announce());
}

void HuaMapButton::Update() {
    const double now = node()->world()->time().unscaledTime();
    // Uses unscaled time, so the button keeps up with the period even when game time is slowed or
    // stopped.
    if (now < next_) return;
    next_ = now + kRefreshSeconds;
    Refresh();
}

void HuaMapButton::Refresh() {
    // Stays 0 when the read fails, which hides the button until a later refresh succeeds.
    int left = 0;
    try {
        left = UserManager::Instance().bOpenHua();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("flower garden: ") + e.what());
    }
    // The button is the node's graphics; the node stays active so that it keeps looking.
    for (size_t i = 0; i < node()->ChildCount(); ++i) node()->Child(i)->SetActive(left > 0);
    // The node itself remains active, so the click and the picture have to be turned off
    // separately from the children.
    if (auto* button = node()->GetComponent<eng::Button>()) button->SetInteractable(left > 0);
    if (auto* image = node()->GetComponent<eng::Graphic>()) image->SetEnabled(left > 0);
    if (left <= 0) return;
    const PanelBind b(node(), "HuaMapButton");
    // Days are rounded down and hours up: 90000 seconds show 1 day, 86399 show 24 hours, and the
    // last second still shows 1 hour, never 0.
    if (left >= kSecondsPerDay)
        b.Label("time", "HuaLeftDays", std::to_string(left / kSecondsPerDay));
    else
        b.Label("time", "HuaLeftHours", std::to_string((left + kSecondsPerHour - 1) / kSecondsPerHour));
}

void HuaMapButton::Click() {
    // Asked again because the period may have ended since the last refresh.
    if (!MapIdle() || UserManager::Instance().bOpenHua() <= 0) return;
    HuaGame::Enter();
}

eng::Task HuaMapButton::Announce() {
    co_await eng::Wait(kAnnounceDelay);
    try {
        // Tried once per start of the map: if something is open at this moment, the announcement
        // is not tried again until the button starts anew.
        if (!MapIdle() || UserManager::Instance().bOpenHua() <= 0) co_return;
        if (UserManager::Instance().bOpenHuaUI()) UIManager::Instance().OpenUI(EnumUIType::HuaShowUI);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("flower garden: the announcement: ") + e.what());
    }
}

}  // namespace hexpop
