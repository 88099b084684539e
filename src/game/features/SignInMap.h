#pragma once
#include <functional>

namespace hexpop {

// What the level map shows and does for the sign-in screens: the dots and marks of its sign-in
// buttons, whether the buttons stay, and what their taps open. The map's buttons call these;
// the sign-in screens call Changed() after a claim so that the map shows the profile again.
class SignInMap {
public:
    // The weekly sign-in's marks on the map (MapUI.isCanQiandao): set by InitShowGuan when the
    // map starts, cleared by a weekly claim. The reward chooser's dot follows it.
    static inline bool isCanQiandao = true;
    // The map installs it while it lives: its sign-in dots, marks and the 7-day gift's button
    // follow the profile again.
    static inline std::function<void()> DotsChanged;

    // MapUI.InitShowGuan: in the store's edition (DataManager.bGooglePay) the weekly marks show
    // while today's weekly day is unclaimed; otherwise they show.
    static void InitShowGuan();
    // MapUI.SetQiandaoRedDot: the 7-day sign-in's dot (and its map button's, every frame).
    static bool QiandaoDot();
    // The 7-day sign-in's map button stays until the last day is claimed (a count of 8).
    static bool QiandaoButtonShown();
    // OpenScript.ResSev7Login: the 7-day gift button's dot; and whether the button stays.
    static bool Sev7LoginDot();
    static bool Sev7LoginButtonShown();
    // The weekly sign-in button's glow and dot (qiandao): today's weekly day is open in the
    // store's edition, isCanQiandao in the other.
    static bool WeeklyMarksShown();

    // The map character walks (DataManager.bGrilMoveing): the sign-in buttons do nothing.
    static bool Walking();
    // ClickBtnFun kind qiandao: the 7-day sign-in panel; kind qiandao31: the 31-day board.
    static void ClickQiandao7();
    static void ClickQiandao31();
    // qiandaoBtn.ClickSign31 and OpenScript.ClickSign31: the 31-day board, online only.
    static void ClickSign31();
    // OpenScript.ClickSign7: the 7-day gift, online and unless the gift is switched off
    // (InitGame.bHideSign7Task).
    static void ClickSign7();
    // MapUI.ClickSigninUI / ClickGoogleSigninUI: the reward chooser (RewardBtnUI) / the weekly
    // sign-in window (GGqiandaoUI), when no window is open and buttons are enabled, after the
    // button's animation time.
    static void ClickSigninUI();
    static void ClickGoogleSigninUI();

    // A sign-in that needs the network was asked for offline: a short notice says so.
    static constexpr const char* kOfflineKey = "SignInOffline";
    static void OfflineNotice();

    // After a claim or a close: the map shows the profile again.
    static void Changed();
};

}  // namespace hexpop
