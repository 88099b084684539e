// The marker's walk to the next button after a first win, the unlock, and the window that
// follows it.
#include <algorithm>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/LevelBtnScript.h"
#include "game/map/LevelBtnScriptMin.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapUI.h"
#include "game/ui/Leftdown.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"

namespace hexpop {

eng::Task BtnManager::IEOpenNextLevel(int map) {
    co_await eng::Wait(kWalkDelay);
    LevelManager& lm = LevelManager::Instance();
    if (!lm.bOpenNewLevel) co_return;
    if (!lm.bGoNextMap) {
        GirlMove(true);
        co_return;
    }
    // The level passed was the last of the map before: this map's cloud clears and its first
    // button opens without a walk.
    if (MapManagerUI* view = MapManagerUI::instance) view->PlayMapCloud(map);
    Unlocked(false);
}

void BtnManager::GirlMove(bool bFlag) {
    DataManager& dm = DataManager::Instance();
    if (dm.iFirstLoginGameLoadCloud == 0 && dm.GetUserDataI("DB_iNowPassLevelID") == 1 && bFlag) return;
    const int from = iGirlNextID - 1;
    eng::Node* girl = girl_.get();
    if (!girl || from < 0 || iGirlNextID >= static_cast<int>(LBtnObj.size()) || !LBtnObj[iGirlNextID]) {
        Unlocked(true);
        return;
    }
    // Over the dots of the button passed, then onto the next button, each point raised by the
    // marker's height.
    std::vector<eng::Vec3> path{girl->localPosition()};
    const eng::Vec3 lift{0, kGirlLift, 0};
    double at = 0;
    for (const auto& dot : LBtnObjMin[from]) {
        if (!dot) break;
        path.push_back(dot->node()->localPosition() + lift);
        StartCoroutine(LightDot(dot, at));
        at += kDotStepSeconds;
    }
    const eng::Vec3 target = LBtnObj[iGirlNextID]->localPosition();
    path.push_back(target + lift);
    dm.bGrilMoveing = true;
    eng::Ref<BtnManager> self(this);
    eng::DOPath(girl, path, kWalkSeconds, true, kPathResolution)
        ->SetEase(eng::Ease::InSine)
        ->OnComplete([self] {
            if (self) self->Unlocked(true);
        });
    girlButton_ = iGirlNextID;
    if (MapManagerUI* view = MapManagerUI::instance) {
        eng::Node* c = view->container();
        eng::KillTweens(c);
        eng::DOLocalMove(c, view->CentreOn(target + LBtnMainPos[iMapIndex], view->scale()), kFollowSeconds)
            ->SetEase(eng::Ease::InOutSine);
    }
}

eng::Task BtnManager::LightDot(eng::Ref<LevelBtnScriptMin> dot, double seconds) {
    if (seconds > 0) co_await eng::Wait(seconds);
    if (dot) dot->SetPassLevel();
}

void BtnManager::Unlocked(bool b) {
    DataManager& dm = DataManager::Instance();
    LevelManager& lm = LevelManager::Instance();
    dm.bGrilMoveing = false;
    if (!lm.bGoNextMap) StartCoroutine(IEOpenLevel());
    lm.bOpenNewLevel = false;
    ++lm.iNowSelectLevelIndex;
    if (iGirlNextID >= 0 && iGirlNextID < static_cast<int>(LBtnObj.size()) && LBtnObj[iGirlNextID]) {
        if (auto* s = LBtnObj[iGirlNextID]->GetComponent<LevelBtnScript>()) s->SetPassLevel();
        Effect(kUnlockFxTemplate, iGirlNextID);
        if (b) PlacePin(iGirlNextID);
    }
    UISound::Play(kUnlockSound);
}

eng::Task BtnManager::IEOpenLevel() {
    co_await eng::Wait(kWindowDelay);
    OpenLevelStep(LevelManager::Instance().iNowSelectLevelIndex);
}

void BtnManager::OpenLevelStep(int n) {
    DataManager& dm = DataManager::Instance();
    if (MapUI::OfferLives(true)) return;
    // The 7-day gift after the first win of level 1 (the level window follows it when it closes,
    // and at once when it cannot open).
    if (n == kGiftLevel && InitGame::bChinaVersion && !InitGame::bEnios && !InitGame::bHideSign7Task &&
        Util::CheckOnline() && dm.GetUserDataI("DB_FirstSign7") == 0) {
        dm.SaveUserDate("DB_FirstSign7", 1);
        if (dm.GetUserDataI("DB_Sign7State") == 0 && Leftdown::Built(UIPanelType::SignReward7UI)) {
            dm.Openplay1 = true;
            UI::Instance().OpenPanel(UIPanelType::SignReward7UI);
            if (UI::Instance().IsPanelOpen(UIPanelType::SignReward7UI)) return;
            dm.Openplay1 = false;
        }
    }
    if (n > LevelManager::iMaxLevelID) return;
    const bool firstSale = dm.GetUserDataI("SaleAdUILoginReward") == 0;
    if (n == kMapRewardLevel) {
        // The map-reward tutorial: the reward panel of the map last selected.
        if (InitGame::bChinaVersion && MapUI::instance) {
            MapUI::CloseSideMenus();
            UI::Instance().OpenPanel(UIPanelType::MapRewardUI);
        }
        return;
    }
    if (firstSale && n == kSaleLevel) {
        dm.sale_adKey = "SaleAdUILoginReward";
        if (InitGame::bChinaVersion && !InitGame::bCloseLBForEnIos && !dm.bGooglePay &&
            Leftdown::Built(UIPanelType::SaleAdUI)) {
            UI::Instance().OpenPanel(UIPanelType::SaleAdUI);
            return;
        }
    }
    MapUI::OpenSignOrPlay();
}

}  // namespace hexpop
