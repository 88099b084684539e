/*
 * Answers the map's questions about its sign-in buttons and carries out their taps. Dots and
 * button visibility are passed on to the rule classes, so the map keeps no copy of that state
 * apart from isCanQiandao. Taps open either a panel through UI or, after a delay, a window through
 * UIManager. DataManager supplies the edition, walking and open-window flags.
 */
#include "game/features/SignInMap.h"

#include "engine/core/Tween.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/features/Sign7Gift.h"
#include "game/features/WeeklySignIn.h"
#include "game/rules/Qiandao7.h"
#include "game/ui/ScreenToast.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"

namespace hexpop {
namespace {

// A heads-up button's window: nothing while the character walks, a window is open or buttons
// are held off; otherwise the window after the button's animation time.
void OpenWindowLater(EnumUIType type) {
    DataManager& dm = DataManager::Instance();
    if (SignInMap::Walking() || dm.bUiIsOpen || !BaseUIAnimation::bClickButton) return;
    eng::DelayedCall(BaseUIAnimation::btnAnimationTime, [type] {
        // Checked again because another window may have opened during the delay; the tap is then
        // dropped.
        if (!DataManager::Instance().bUiIsOpen) UIManager::Instance().OpenUI(type);
    });
}

}  // namespace

void SignInMap::InitShowGuan() {
    isCanQiandao = DataManager::Instance().bGooglePay ? WeeklySignIn::Due() : true;
}

bool SignInMap::QiandaoDot() {
    return Qiandao7::DotShown();
}

bool SignInMap::QiandaoButtonShown() {
    return Qiandao7::ButtonShown();
}

bool SignInMap::Sev7LoginDot() {
    return Sign7Gift::DotShown();
}

bool SignInMap::Sev7LoginButtonShown() {
    return Sign7Gift::ButtonShown();
}

bool SignInMap::WeeklyMarksShown() {
    // The store's edition asks the rules at each call, so its marks follow a claim or a new day
    // without InitShowGuan; the other edition relies on the stored flag.
    return DataManager::Instance().bGooglePay ? WeeklySignIn::Due() : isCanQiandao;
}

bool SignInMap::Walking() {
    return DataManager::Instance().bGrilMoveing;
}

void SignInMap::ClickQiandao7() {
    if (!Walking()) UI::Instance().OpenPanel(UIPanelType::Qiandao7Panel);
}

void SignInMap::ClickQiandao31() {
    // Opens the board without the walking and network checks that ClickSign31 makes for the same
    // panel.
    UI::Instance().OpenPanel(UIPanelType::SignRewardUI);
}

void SignInMap::ClickSign31() {
    if (Walking()) return;
    if (!Util::CheckOnline()) return OfflineNotice();
    UI::Instance().OpenPanel(UIPanelType::SignRewardUI);
}

void SignInMap::ClickSign7() {
    // Tested before the network, so a tap that would do nothing anyway shows no offline notice.
    if (Walking() || InitGame::bHideSign7Task) return;
    if (!Util::CheckOnline()) return OfflineNotice();
    UI::Instance().OpenPanel(UIPanelType::SignReward7UI);
}

void SignInMap::OfflineNotice() {
    ScreenToast::Show(kOfflineKey);
}

void SignInMap::ClickSigninUI() {
    OpenWindowLater(EnumUIType::RewardBtnUI);
}

void SignInMap::ClickGoogleSigninUI() {
    OpenWindowLater(EnumUIType::GGqiandaoUI);
}

void SignInMap::Changed() {
    // The hook is empty while no map has installed it, and calling an empty std::function would
    // throw.
    if (DotsChanged) DotsChanged();
}

}  // namespace hexpop
