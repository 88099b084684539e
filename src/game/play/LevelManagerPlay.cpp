/*
 * Keeps the shot count during play: CheckBubble tells whether a shot is left, and CutBubble spends
 * one, then updates the HUD and its warnings.
 */
#include "game/audio/SoundController.h"
#include "game/data/LevelManager.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"

namespace hexpop {

bool LevelManager::CheckBubble() const {
    if (PassLevel::action && PassLevel::bWin) return false;
    return iBubbleCount > 0;
}

void LevelManager::CutBubble() {
    bstartbubble = true;
    iBubbleCount -= 1;
    GameUI* ui = GameUI::instance;
    if (!ui) return;
    ui->LoadBubbleCount();
    // The shot is already spent and shown, but after a win it is neither added to RBubbleSum nor
    // warned about.
    if (ui->gameIsWin) return;
    RBubbleSum += 1;
    // Exact counts: a change that jumps over them gives no warning.
    if (iBubbleCount == GameUI::kShotsTip && isNew) {
        isNew = false;
        PlaySound::Effect("b_remain_10_bubbles");
        ui->ShowTipBubbleObj();
        ui->CreateNowBuyBubble();
    } else if (iBubbleCount == PassLevel::kSweatShots) {
        if (PassLevel* flow = PassLevel::action) flow->Liuhan();
    }
}

}  // namespace hexpop
