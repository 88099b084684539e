#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Math.h"

namespace eng {
class Node;
}

namespace hexpop {

class BubbleObj;

// What the board (board/, bubbles/, shooting/) asks of the level flow above it: the HUD
// (GameUI), the level's rules (PassLevel), the panel stack, the tutorial guide and the desktop
// aim. The game scene
// installs every entry when it is built; an installed entry does nothing, or answers as no level
// would, while its owner is not there. An empty entry is a board without a level flow (a tool, a
// test of the board alone), which plays on without it.
struct BoardHooks {
    // HUD: the shots left, a window by name ("ReadyGoWindow", "LoseWindow"), the texts, combo
    // and score popups, the flying-elf backdrop, the boss's health, the barrel being bought for
    // (GameUI.iGangType).
    std::function<void()> ShowBubbleCountText;
    std::function<void(const std::string& window)> showWindow;
    std::function<void(int iType, float x, float y, float z, int score)> ShowGameText;
    std::function<void(int iCombo)> BubbleCombo;
    std::function<void(int iScore, eng::Node* obj, bool isMuTong, bool bShow, float dtime, bool bPos)>
        ShowScore;
    std::function<void(int iScore, eng::Node* obj)> ShowBoardBonus;
    std::function<void(bool show)> ShowFlyBg;
    std::function<void(int iHp)> CutHp;
    std::function<void(int barrel)> SetGangType;
    // HUD state: the level is won (GameUI.gameIsWin), a HUD window holds the shot
    // (GameUI.CheckOpenUI), an in-level booster is being chosen (GameUI.bUseSkill).
    std::function<bool()> gameIsWin;
    std::function<bool()> CheckOpenUI;
    std::function<bool()> bUseSkill;

    // Level flow state: the level flow is there (PassLevel.action), play has started (PassLevel.bGameStart),
    // the level is won (PassLevel.bWin, set by the flying elf reaching the top), the goal is met, the elves
    // still flying to the goal, the shot changes still showing (PassLevel.AddAndCutObj).
    std::function<bool()> HasLevelFlow;
    std::function<bool()> bGameStart;
    std::function<bool()> bWin;
    std::function<void()> SetWin;
    std::function<bool()> GoalMet;
    std::function<int()> ElvesInFlight;
    std::function<bool()> ShotChangesShowing;
    // Level flow events: the girl's moods, the queue's swap, a fill bubble's token, a kill, the
    // elves' flights, the shot bubbles, the launcher's aim and shot.
    std::function<void(bool b)> GirlAni_lively1;
    std::function<void(bool b)> GirlAni_happy2;
    std::function<void(bool b)> GirlAni_fault;
    std::function<void()> ChangeBubble;
    std::function<void(BubbleObj* obj, int index)> playTianChong;
    std::function<void()> SaveKillBubble;
    std::function<void(eng::Node* obj, int attributes)> CreateFlyBubbleObj;
    std::function<void()> FlyOver;
    std::function<void()> CreateFlyBubbleObj2;
    std::function<void(eng::Node* obj)> AddBushu;
    std::function<void(eng::Node* obj)> UseBushu;
    std::function<void()> BubbleReady;
    std::function<void()> BubbleFire;
    std::function<void()> CancelFireBubble;

    // Panels: one is open that keeps the launcher from shooting (any but the small guide), and
    // the barrel booster's purchase panel.
    std::function<bool()> PanelBlocksShooting;
    std::function<void()> OpenBuyGangUI;

    // The tutorial guide (GameGuide): it does not allow a shot now, and what it follows: the
    // queue's swap, a barrel's purchase panel, a barrel's booster charged and used, a shot.
    std::function<bool()> GuideHoldsShot;
    std::function<void()> GuideChangeBubble;
    std::function<void()> GuideOpenSkillUI;
    std::function<void()> GuideSkillOk;
    std::function<void()> GuideUseSkill;
    std::function<void()> GuideShootBubble;

    // The pointer as the launcher and the guide line read it (the desktop's keyboard aim stands
    // in for it); the engine's pointer while not installed.
    std::function<eng::Vec2()> AimPointer;
    std::function<bool()> AimHeld;
    std::function<bool()> AimReleased;

    static BoardHooks& Get();
    // Drops every entry (tests).
    static void Reset();

    // Calls an entry when it is installed.
    template <class... P, class... A>
    static void Call(const std::function<void(P...)>& f, A&&... a) {
        if (f) f(std::forward<A>(a)...);
    }
    // An entry's answer, or `otherwise` while it is not installed.
    template <class R, class... P, class... A>
    static R Ask(const std::function<R(P...)>& f, R otherwise, A&&... a) {
        return f ? f(std::forward<A>(a)...) : otherwise;
    }
};

}  // namespace hexpop
