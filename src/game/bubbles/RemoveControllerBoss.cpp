// The boss's rebuild after every third shot, and its figure's animations on RemoveController.
#include <vector>

#include "engine/core/Tween.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BossFamily.h"
#include "game/bubbles/BossFigure.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"
#include "game/data/LevelManager.h"

namespace hexpop {

namespace {

constexpr int kShieldInterval = 300;

// Refills the emptied layout cells and shuffles the layout bubbles, in file order.
void RebuildLayout(BubbleSpawner& board) {
    // A copy: the records are read while the board changes.
    const std::vector<BUBBLEDATA> layout = LevelManager::Instance().LTbubbleBoss;
    for (const BUBBLEDATA& record : layout) {
        if (!BubbleSpawner::IsValidPos(record.row, record.col)) continue;
        if (BubbleObj* b = board.GetBubble(record.row, record.col)) {
            b->Boss3Change();
            continue;
        }
        BUBBLEDATA d = record;
        d.key = BossFamily::RefillKey(record.key);
        board.SpawnerInitData(d, true);
        if (BubbleObj* fresh = board.GetBubble(d.row, d.col)) {
            eng::Node* n = fresh->node();
            n->SetLocalScale(0.0f);
            eng::DOScale(n, 1.0f, RemoveController::kBossRefillGrowSeconds)->SetTarget(n);
        }
    }
}

// One pass: pops every bubble under the board layer that the player added. True when a pass
// started a removal (a bubble that refuses removal is not found again, so passes end).
bool PopPlayerBubbles(BubbleSpawner& board) {
    eng::Node* balls = board.BallParent.get();
    if (!balls) return false;
    std::vector<eng::Ref<BubbleObj>> added;
    for (size_t i = 0; i < balls->ChildCount(); ++i) {
        BubbleObj* b = balls->Child(i)->GetComponent<BubbleObj>();
        if (b && !b->BbossInit && !b->isRemove && !b->isFall) added.emplace_back(b);
    }
    bool removed = false;
    for (eng::Ref<BubbleObj>& r : added) {
        BubbleObj* b = r.get();
        if (!b || b->isRemove) continue;
        b->RemoveBubble(false, 0, false, false);
        removed |= !r || r->isRemove;
    }
    return removed;
}

}  // namespace

bool RemoveController::BossLevelWon() {
    const BoardHooks& hooks = BoardHooks::Get();
    return BoardHooks::Ask(hooks.HasLevelFlow, false) &&
           (BoardHooks::Ask(hooks.bWin, false) || BoardHooks::Ask(hooks.GoalMet, false));
}

void RemoveController::SwitchAniMax(eng::Node* obj, const std::string& AniName, bool bboss) {
    BossFigure::Play(obj, AniName);
}

eng::Task RemoveController::IEBossHuangChange3() {
    co_await eng::Wait(kBossFirstWait);
    while (BubbleSpawner::Instance && !BubbleSpawner::Instance->isCheckMove)
        co_await eng::Wait(kBossSettlingPoll);
    while (BubbleSpawner::Instance && BubbleSpawner::Instance->isCheckMove)
        co_await eng::Wait(kBossSettledPoll);
    // A goal met while the board settled ends the boss's turn: the win bonus clears the board.
    if (!BubbleSpawner::Instance || BossLevelWon()) {
        bBoss3Change = false;
        co_return;
    }
    bBoss3Change = true;
    SwitchAniMax(BubbleSpawner::Instance->Bossobj.get(), "skill", false);
    co_await eng::Wait(kBossSkillSeconds);
    // An elf still flying to the goal may complete it.
    while (BoardHooks::Ask(BoardHooks::Get().ElvesInFlight, 0) > 0) co_await eng::Wait(kBossSettlingPoll);
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board || BossLevelWon()) {
        bBoss3Change = false;
        co_return;
    }
    RemoveSound("sfx_snails_shield", kShieldInterval);
    RebuildLayout(*board);
    for (;;) {
        board = BubbleSpawner::Instance;
        const bool found = board && PopPlayerBubbles(*board);
        co_await eng::Wait(kBossPassSeconds);
        if (!found) break;
    }
    bBoss3Change = false;
}

}  // namespace hexpop
