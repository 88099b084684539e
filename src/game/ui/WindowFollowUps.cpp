/*
 * Chains one closed screen to the next, mostly through request flags left in DataManager. Install
 * registers the two rule functions; asked about a closed window or panel, each requests at most
 * one follow-up and returns true, which ends the search. A flag is cleared before its follow-up
 * opens, so a request is served once even if that opening closes something in turn.
 */
#include "game/ui/WindowFollowUps.h"

#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/ui/MapHooks.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {
namespace {

using WindowRule = bool (*)(EnumUIType, bool, bool, bool);
using PanelRule = bool (*)(UIPanelType);

template <class List, class Rule>
void AddOnce(List& list, Rule rule) {
    // target yields a pointer when the stored callable has exactly the type Rule, so the same
    // function pointer is recognised here and installing twice adds nothing.
    for (const auto& f : list)
        if (const Rule* r = f.template target<Rule>(); r && *r == rule) return;
    list.emplace_back(rule);
}

}  // namespace

void WindowFollowUps::Install() {
    AddOnce(WindowHooks::FollowUps, static_cast<WindowRule>(&AfterWindow));
    AddOnce(WindowHooks::PanelFollowUps, static_cast<PanelRule>(&AfterPanel));
}

bool WindowFollowUps::AfterWindow(EnumUIType closed, bool, bool, bool) {
    DataManager& dm = DataManager::Instance();
    UIManager& windows = UIManager::Instance();
    if (closed == EnumUIType::RewardBtnUI && dm.NextOpenUI != EnumUIType::None) {
        const EnumUIType next = dm.NextOpenUI;
        dm.NextOpenUI = EnumUIType::None;
        windows.OpenUI(next);
        return true;
    }
    if (closed == EnumUIType::cdkeyUI && dm.bcdkeyReward) {
        dm.bcdkeyReward = false;
        windows.OpenUI(EnumUIType::cdKeyRewardUI);
        return true;
    }
    // No flag is cleared here, so this rule applies at each such close until Sign7GiftDue turns
    // false.
    if (closed == EnumUIType::SignRewardUI && Sign7GiftDue()) {
        UI::Instance().OpenPanel(UIPanelType::SignReward7UI);
        return true;
    }
    if (closed == EnumUIType::DayTaskUI && dm.bNewTaskOpenPlay) {
        dm.bNewTaskOpenPlay = false;
        OpenLevelWindow();
        return true;
    }
    return false;
}

bool WindowFollowUps::AfterPanel(UIPanelType closed) {
    DataManager& dm = DataManager::Instance();
    // The field is an int holding a window type; None's value, not simply zero, marks it as empty.
    if (closed == UIPanelType::BuyLivesChinaUI && dm.EBuyLiveSale != static_cast<int>(EnumUIType::None)) {
        const auto next = static_cast<EnumUIType>(dm.EBuyLiveSale);
        dm.EBuyLiveSale = static_cast<int>(EnumUIType::None);
        if (next == EnumUIType::PlayUI) {
            OpenLevelWindow();
        } else {
            UIManager::Instance().OpenUI(next);
        }
        return true;
    }
    if (closed == UIPanelType::SignReward7UI && dm.Openplay1) {
        dm.Openplay1 = false;
        OpenLevelWindow();
        return true;
    }
    return false;
}

bool WindowFollowUps::Sign7GiftDue() {
    if (InitGame::bEnios || InitGame::bHideSign7Task || !Util::CheckOnline()) return false;
    DataManager& dm = DataManager::Instance();
    // The second key ends in the day, so a claim from an earlier day does not count.
    return dm.GetUserDataI("DB_Sign7State") == 0 &&
           dm.GetUserDataI("DB_SignOK7" + Util::GetNowTime_Day()) == 0;
}

void WindowFollowUps::OpenLevelWindow() {
    // The map's hook wins; without it an already open panel means nothing is opened, yet the
    // calling rule still returns true.
    if (MapHooks::OpenLevelWindow) {
        MapHooks::OpenLevelWindow();
        return;
    }
    UI& panels = UI::Instance();
    if (panels.GetPanelCount() == 0) panels.OpenPanel(UIPanelType::Play);
}

}  // namespace hexpop
