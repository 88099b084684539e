/*
 * Finishes the closing of a window and decides what comes up next. IEEnd waits for a delay chosen
 * by window type, then hands over to EndWindow, which closes the window, tries the built-in rules
 * and, if none applied, the registered ones until one returns true. The settings-panel calls drive
 * the shared bUiIsOpen flag, set at once on opening and cleared after a delay on closing.
 */
#include "engine/core/World.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/ui/MapHooks.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"
#include "game/ui/WindowHooks.h"

namespace hexpop {
namespace {

constexpr double kLongCloseSeconds = 0.8;   // level, lose and win windows
constexpr double kShortCloseSeconds = 0.5;  // every other window
constexpr double kGateReleaseSeconds = 0.2;

// The built-in follow-up rules, in order; true when one applied.
bool BuiltInFollowUp(EnumUIType type) {
    DataManager& dm = DataManager::Instance();
    UIManager& windows = UIManager::Instance();
    SceneManagers& scenes = SceneManagers::Instance();
    if (dm.bBuyLiveSale) {
        // Both sale fields are cleared before OpenUI, so the request is used once even if opening
        // a window leads back here. With EBuyLiveSale at None nothing opens, yet the true result
        // still stops the later rules.
        dm.bBuyLiveSale = false;
        if (dm.EBuyLiveSale != static_cast<int>(EnumUIType::None)) {
            const auto next = static_cast<EnumUIType>(dm.EBuyLiveSale);
            dm.EBuyLiveSale = static_cast<int>(EnumUIType::None);
            windows.OpenUI(next);
        }
        return true;
    }
    if (scenes.GetGameScene()) {
        if (type == EnumUIType::LoseUI && windows.OtherOpenUI == EnumUIType::BuyLivesChinaUI) {
            UI::Instance().OpenPanel(UIPanelType::BuyLivesChinaUI);
            return true;
        }
        // In the game scene this branch always returns, so the BuyLivesChinaUI case further down
        // can only apply outside it.
        if (type == EnumUIType::BuyLivesChinaUI) {
            scenes.ChangeScene(dm.bexitGameScene ? EnumSceneType::MapScene : EnumSceneType::GameScene);
            return true;
        }
        if (type == EnumUIType::PlayUI && dm.bplayExitMap) {
            scenes.ChangeScene(EnumSceneType::MapScene);
            return true;
        }
    }
    if ((type == EnumUIType::ChinaShopUI && dm.bAutoPlayGame) ||
        (type == EnumUIType::BuyLivesChinaUI && dm.OpenPlayForLive == EnumUIType::PlayUI &&
         !windows.IsOpen(EnumUIType::ChinaShopUI))) {
        windows.OpenUI(EnumUIType::PlayUI);
        return true;
    }
    return false;
}

eng::Task ReleaseGate() {
    co_await eng::Wait(kGateReleaseSeconds);
    DataManager::Instance().bUiIsOpen = false;
    MapHooks::Call(MapHooks::RefreshInviteMarker);
}

}  // namespace

void BaseUIAnimation::EndWindow(EnumUIType type, bool bDouble, bool bOpenOther, bool bChangeScenes) {
    UIManager::Instance().CloseUI(type, bDouble);
    if (BuiltInFollowUp(type)) return;
    // The list is copied, so a rule that changes FollowUps while it runs doesn't disturb this
    // loop.
    const auto rules = WindowHooks::FollowUps;
    for (const auto& rule : rules)
        if (rule && rule(type, bDouble, bOpenOther, bChangeScenes)) return;
}

eng::Task BaseUIAnimation::IEEnd(EnumUIType type, bool bDouble, bool bOpenOther, bool bChangeScenes) {
    const bool slow = type == EnumUIType::PlayUI || type == EnumUIType::LoseUI || type == EnumUIType::WinUI;
    co_await eng::Wait(slow ? kLongCloseSeconds : kShortCloseSeconds);
    EndWindow(type, bDouble, bOpenOther, bChangeScenes);
}

void BaseUIAnimation::OpenSettingPanelUI() {
    DataManager::Instance().bUiIsOpen = true;
    MapHooks::Call(MapHooks::RefreshInviteMarker);
}

void BaseUIAnimation::CloseSettingPanelUI() {
    eng::World::Current().tasks().Start(ReleaseGate(), nullptr);
}

}  // namespace hexpop
