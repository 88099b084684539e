#pragma once
#include "game/core/EnumUIType.h"
#include "game/ui/UIPanelType.h"

namespace hexpop {

// The follow-up rules of the features: what opens once a window or a panel has closed, from the
// requests that screens leave for each other in DataManager's flags. The window rules run after
// the window manager's own (WindowHooks::FollowUps), the panel rules when a panel has gone
// (WindowHooks::PanelFollowUps); in each list the first rule that applies ends the search.
//
// Window rules, in order:
// 1. The reward chooser (`RewardBtnUI`) closed with `NextOpenUI` set: that window opens.
// 2. The redeem-code window (`cdkeyUI`) closed with `bcdkeyReward` set: its reward window
//    (`cdKeyRewardUI`) opens.
// 3. The 31-day sign-in window (`SignRewardUI`) closed while the 7-day gift is due today
//    (Sign7GiftDue): the 7-day gift panel (`SignReward7UI`) opens.
// 4. The daily tasks window (`DayTaskUI`) closed with `bNewTaskOpenPlay` set (a task's "OpenUI"
//    link, which selected the next level to play): the level window opens.
// Panel rules:
// 5. The lives panel (`BuyLivesChinaUI`) closed with `EBuyLiveSale` holding a window (the lives
//    offer the map made instead of a level window): that window opens, `PlayUI` being the map's
//    level window.
// 6. The 7-day gift panel closed with `Openplay1` set (it opened instead of the level window
//    after the first win of level 1): the level window opens.
class WindowFollowUps {
public:
    // Adds both rule lists to WindowHooks, once.
    static void Install();
    static bool AfterWindow(EnumUIType closed, bool bDouble, bool bOpenOther, bool bChangeScenes);
    static bool AfterPanel(UIPanelType closed);
    // The 7-day gift is unfinished ("DB_Sign7State" 0), nothing of it was claimed today (today's
    // "DB_SignOK7" 0), the device is online and neither the English iOS edition nor the hide
    // switch (bHideSign7Task) keeps it away.
    static bool Sign7GiftDue();
    // The level window of the selected level (LevelManager::iNowSelectLevelIndex): the map's
    // (MapHooks::OpenLevelWindow), or, without a map, the pre-level panel when no panel is open.
    static void OpenLevelWindow();
};

}  // namespace hexpop
