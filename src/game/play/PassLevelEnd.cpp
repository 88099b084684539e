#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/FindPath.h"
#include "game/core/EnumSceneType.h"
#include "game/core/EnumUIType.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/features/DareChain.h"
#include "game/play/GameScene.h"
#include "game/play/GameUI.h"
#include "game/play/LevelEntry.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaGarden.h"
#include "game/ui/SceneManagers.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"

namespace hexpop {

namespace {

// How long the complete banner stays before the win bonus starts (its panel closes itself).
constexpr double kCompleteBannerSeconds = 1.3;
// Boss levels: the first number of the range the chain step hands to the boss reward.
constexpr int kBossRewardLevels = 20000;
// Level-up banner of challenge chains: grows from nothing.
constexpr float kLevelUpStartScale = 0.0f;

}  // namespace

void PassLevel::FlyOver() {
    SwitchoverElfAni("happy1");
    // A goal completes once per attempt: a late rescue must not start a second win bonus.
    if (goalMet_) return;
    goalMet_ = true;
    SetWinPiece(true);
    SetGoalPieces(0);
    const int level = LevelManager::Instance().iNowSelectLevelIndex;
    if (LevelManager::IsChallengeLevel(level)) {
        // The shots left now are what the chain carries on: no more are fired here.
        bWin = true;
        if (BubbleSpawner* board = BubbleSpawner::Instance) board->WinFallBubble();
        return;
    }
    UI& ui = UI::Instance();
    ui.OpenPanel(UIPanelType::TipWin);
    // Without the complete banner's panel the win bonus still follows after its time.
    if (ui.GetTopPanelType() != UIPanelType::TipWin) StartCoroutine(CompleteBannerFallback());
    if (GameUI* hud = GameUI::instance) hud->WinCombo();
    PlaySound::Combo(true);
}

eng::Task PassLevel::CompleteBannerFallback() {
    co_await eng::Wait(kCompleteBannerSeconds);
    if (BubbleSpawner* board = BubbleSpawner::Instance) board->WinFallBubble();
}

// FlyOver has already removed the goal pieces, so this takes away the last active one.
void PassLevel::WinBonusDone() {
    SetWinPiece(false);
}

bool PassLevel::CheckDown() const {
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return true;
    const eng::Node* removing = board->RemoveParent.get();
    const eng::Node* falling = board->FallParent.get();
    return (!removing || removing->ChildCount() == 0) && (!falling || falling->ChildCount() == 0);
}

eng::Task PassLevel::IECheckWin() {
    co_await eng::Wait(kCheckDownPoll);
    do {
        co_await eng::Wait(kCheckDownPoll);
        ++icount;
    } while (!CheckDown() && icount < kCheckDownPolls);

    LevelManager& lm = LevelManager::Instance();
    const int level = lm.iNowSelectLevelIndex;
    if (LevelManager::IsChallengeLevel(level)) {
        // One chain step per attempt.
        if (chainStepped_) co_return;
        chainStepped_ = true;
        GameUI* hud = GameUI::instance;
        if (eng::Node* banner = eng::Instantiate(kLevelUp, hud ? hud->canvas.get() : node())) {
            banner->SetLocalScale(kLevelUpStartScale);
            eng::DOScale(banner, 1.0f, kLevelUpSeconds)->SetTarget(banner);
            eng::Object::Destroy(banner, kLevelUpSeconds);
        }
        co_await eng::Wait(kLevelUpSeconds);
        DataManager& dm = DataManager::Instance();
        ++lm.dareIndex;
        dm.iDareBushu = lm.iBubbleCount;
        dm.iDareScore = lm.iNowScore;
        // The won window belongs to a drawn chain won to its end; a challenge level won outside
        // a chain (a development start) or past its list goes back to the map.
        if (lm.dareIndex >= DareChain::kChainLength && DareChain::Won()) {
            UIManager::Instance().OpenUI(EnumUIType::DareWinUI);
            co_return;
        }
        if (lm.dareIndex < 0 || lm.dareIndex >= static_cast<int>(lm.dareLevels.size()) ||
            lm.dareIndex >= DareChain::kChainLength) {
            eng::Log::Debug("PassLevel: challenge level " + std::to_string(level) +
                            " won outside a chain (step " + std::to_string(lm.dareIndex) + " of " +
                            std::to_string(lm.dareLevels.size()) + " levels): back to the map");
            LevelEntry::Home();
            co_return;
        }
        // Every level of the chain takes a life: without one the lives panel is offered, and
        // the chain ends when it closes with none bought.
        if (!LevelEntry::CanStart()) {
            LevelEntry::OpenLivesPanel();
            while (LevelEntry::LivesPanelOpen()) co_await eng::NextFrame();
            if (!LevelEntry::CanStart()) {
                LevelEntry::Home();
                co_return;
            }
        }
        lm.iNowSelectLevelIndex = lm.dareLevels[lm.dareIndex] + DareChain::kLevelBase;
        if (LevelManager::bWwwDataFlag) {
            lm.bLoadOver = false;
            lm.LoadLevelData(-1, false);
            while (!lm.bLoadOver) co_await eng::Wait(0.1);
        }
        SceneManagers::Instance().ChangeScene(EnumSceneType::GameScene);
    } else if (level >= kBossRewardLevels) {
        huangbosswin();
    }
}

void PassLevel::huangbosswin() {
    LevelManager& lm = LevelManager::Instance();
    if (!lm.bBossHuangReward) return;
    lm.bBossHuangReward = false;
    DataManager& dm = DataManager::Instance();
    // The garden's health and the first-win mark land together, or neither does.
    if (TestScript::Instance().IsOpen()) {
        try {
            TestScript::Operation([&] {
                HuaGarden::AddJianKangDu(HuaGarden::kBossWinHealth);
                if (dm.GetUserDataI("HuangchongbossFirst") == 0) dm.SaveUserDate("HuangchongbossFirst", 1);
            });
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("huangbosswin: the garden's health was not restored: ") + e.what());
        }
    }
    if (GameUI* hud = GameUI::instance) hud->BossReward();
}

// Adds to the stored totals, so it must run once per win: 120 stored and 35 popped give 155, and a
// second call would give 190.
void PassLevel::SaveUserTask() {
    DataManager& dm = DataManager::Instance();
    dm.SaveUserDate("DB_iKillBubbleCount", dm.GetUserDataI("DB_iKillBubbleCount") + iKillBubbleCount);
    dm.SaveUserDate("DB_iDownGangCount", dm.GetUserDataI("DB_iDownGangCount") + iDownGangCount);
    UserManager& um = UserManager::Instance();
    um.SetPassTask("KillBubble", iKillBubbleCount);
    um.SetPassTask("CollectBubble", iDownGangCount);
    um.SetPassTask1("KillBubble", iKillBubbleCount);
    um.SetPassTask1("jingling", iMubiaoSum);
}

bool PassLevel::AllowLose() {
    if (goalMet_ || bWin) return false;
    if (elvesInFlight_ > 0 || FindPath::HoldsLose()) {
        // The lose request can come repeatedly while elves fly; the flag keeps it to one waiting
        // coroutine.
        if (!loseDeferred_) {
            loseDeferred_ = true;
            StartCoroutine(DeferredLose());
        }
        return false;
    }
    return true;
}

eng::Task PassLevel::DeferredLose() {
    while (elvesInFlight_ > 0 || (!bWin && (FindPath::bpath || FindPath::bpath2))) co_await eng::NextFrame();
    loseDeferred_ = false;
    GameUI* hud = GameUI::instance;
    if (!hud || hud->gameIsWin || goalMet_ || bWin) co_return;
    // Shots may have been gained during the wait, and with at least one left the attempt goes on.
    if (LevelManager::Instance().iBubbleCount >= 1) co_return;
    hud->showWindow("LoseWindow");
}

}  // namespace hexpop
