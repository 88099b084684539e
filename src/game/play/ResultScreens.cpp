/*
 * Decides which screen follows the end of a level and takes the player to the map when no such
 * screen opens. Requests come in through RequestWin and RequestLose; Declined and FailBannerClosed
 * carry a loss on from one screen to the next. Each attempt to open reports success, and a failure
 * moves on to the next step instead of leaving the player stuck. Two flags on the component keep
 * the win request and the loss count from happening twice.
 */
#include "game/play/ResultScreens.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/LevelEntry.h"
#include "game/play/PassLevel.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserLevelManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

// The component sits on the HUD's node, so its flags start afresh with each new HUD.
ResultScreens& ResultScreens::Of(GameUI& hud) {
    if (auto* r = hud.node()->GetComponent<ResultScreens>()) return *r;
    return *hud.node()->AddComponent<ResultScreens>();
}

ResultScreens* ResultScreens::Current() {
    GameUI* hud = GameUI::instance;
    return hud ? &Of(*hud) : nullptr;
}

bool ResultScreens::Open(UIPanelType type) {
    UI& ui = UI::Instance();
    ui.OpenPanel(type);
    return ui.IsPanelOpen(type);
}

void ResultScreens::RequestWin(const std::string& windowPath) {
    if (winRequested_) return;
    winRequested_ = true;
    winPath_ = windowPath;
    StartCoroutine(WinAfterFireworks());
}

eng::Task ResultScreens::WinAfterFireworks() {
    // The fireworks score; the result is what the player has once they are over.
    co_await eng::Until([] {
        // A board that is gone ends the wait too; otherwise the coroutine would never finish.
        const BubbleSpawner* board = BubbleSpawner::Instance;
        return !board || board->bFireworksDone;
    });
    InitGame::WInData();
    if (InitGame::bChinaVersion) {
        if (Open(UIPanelType::WinPanel)) co_return;
    } else if (GameUI* hud = GameUI::instance; hud && hud->OpenNamedWindow("WinWindow", winPath_)) {
        co_return;
    }
    eng::Log::Error("ResultScreens: no win screen can be shown; back to the map");
    LevelEntry::Home();
}

void ResultScreens::RequestLose(const std::string& windowPath) {
    losePath_ = windowPath;
    if (!Open(UIPanelType::NowBuyBubbleUI)) Declined();
}

void ResultScreens::Declined() {
    // A won level (the offer was open while the goal completed) has nothing to lose.
    if (winRequested_ || (PassLevel::action && PassLevel::action->GoalMet())) return;
    if (InitGame::bChinaVersion) {
        if (Open(UIPanelType::TipFail)) return;
        // When the banner cannot be shown, the flow goes on as if it had just closed.
        FailBannerClosed();
        return;
    }
    GameUI* hud = GameUI::instance;
    if (hud && hud->OpenNamedWindow("LoseWindow", losePath_)) return;
    LoseWithoutScreen();
}

void ResultScreens::FailBannerClosed() {
    if (Open(UIPanelType::Lose)) return;
    LoseWithoutScreen();
}

// The loss is counted here because no lose screen is there to do it; CountLoss ignores the call if
// it was counted before.
void ResultScreens::LoseWithoutScreen() {
    eng::Log::Error("ResultScreens: no lose screen can be shown; back to the map");
    CountLoss();
    LevelEntry::Home();
}

void ResultScreens::ToOfferOrMap(bool offerChosen) {
    if (offerChosen && !InitGame::bCloseLBForEnIos && Open(UIPanelType::SaleAdUI)) return;
    LevelEntry::Home();
}

void ResultScreens::LevelTitle(const PanelBind& b, const std::string& path, const char* key) {
    const LevelManager& lm = LevelManager::Instance();
    if (lm.bBossHuang)
        b.Label(path, "BossLevelTitle");
    else
        b.Label(path, key, std::to_string(lm.iNowSelectLevelIndex));
}

void ResultScreens::CountLoss() {
    if (lossCounted_) return;
    // Set before the operation runs, so a call made during it cannot count again. An exception
    // clears the flag, which lets a later call try once more. When TestScript is not open, the
    // attempt stays marked as counted although nothing is recorded.
    lossCounted_ = true;
    if (!TestScript::Instance().IsOpen()) return;
    try {
        TestScript::Operation([] { UserLevelManager::Instance().Gamelose(); });
    } catch (const std::exception& e) {
        lossCounted_ = false;
        eng::Log::Error(std::string("ResultScreens: the loss was not counted: ") + e.what());
    }
}

}  // namespace hexpop
