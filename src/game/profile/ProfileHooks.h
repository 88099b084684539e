#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hexpop {

using RewardList = std::vector<std::pair<int, int>>;  // (reward code, amount)

// What the profile operations ask of the screens, the board and the sound player. A screen that
// exists installs its entry when it starts and clears it when it goes; an empty entry is a screen
// that is not there, and the operation goes on without it.
struct ProfileHooks {
    std::function<void(const std::string& name)> PlaySound;
    // Reward display (BaseUIAnimation::ShowProp, RewardDisplay): the pairs of one claim shown
    // together over the current screen, with their sound.
    std::function<void(const RewardList& rewards)> ShowProp;
    // Balance, life and booster displays of the map, the shops and the HUD.
    std::function<void(bool bType)> LoadGold;
    std::function<void(int iSkillType)> LoadSkill;
    std::function<void()> LoadLove;
    std::function<void()> RefreshWheel;
    std::function<void()> RefreshLuxuryButton;
    std::function<void()> RefreshFlowerShop;
    std::function<void()> RefreshDiamondShop;
    std::function<void()> RefreshRemoveAds;
    // Panel stack: whether a panel type is open (by name, "BuyLivesChinaUI"), the top panel's
    // name, and closing the top panel.
    std::function<bool(const std::string& panel)> IsPanelOpen;
    std::function<std::string()> TopPanel;
    std::function<void()> CloseTopPanel;
    // Opens a panel by name on top of the stack.
    std::function<void(const std::string& panel)> OpenPanel;
    // The map's level window of the selected level (WindowFollowUps::OpenLevelWindow).
    std::function<void()> OpenLevelWindow;
    // The running level: charge the barrel booster `gang` (BuyGang), add shots and resume play.
    std::function<void(int gang)> ChargeBucket;
    std::function<void(int shots)> AddShots;
    // The pre-level panel after a rewarded video: select the credited booster type.
    std::function<void(int boosterType)> PreSelectBooster;
    // Flower garden: the flower's display after its state changed (the garden scene, while it
    // is there).
    std::function<void()> RefreshFlower;
    // Analytics events (subsystem 11); the game never depends on them.
    std::function<void(const std::string& event, const std::string& detail)> Analytics;

    static ProfileHooks& Get();
    // Drops every entry (tests).
    static void Reset();
};

}  // namespace hexpop
