// The boss bubble's rules on BubbleObj: its removal before and after the win, the hits it takes
// from pops next to it, its figure's animations and the shuffle of the boss's rebuild.
#include <span>

#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BossFamily.h"
#include "game/bubbles/BossFigure.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"

namespace hexpop {

namespace {

// Boss hits are reported as scores after this delay (the deferred path of boss levels).
constexpr float kHitScoreDelay = 0.1f;

eng::Node* Figure() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    return board ? board->Bossobj.get() : nullptr;
}

// One hit: the health bar, the figure's "hit" and the score at the boss cell.
void HitBoss(int hp, eng::Node* bossCell) {
    const BoardHooks& hooks = BoardHooks::Get();
    BoardHooks::Call(hooks.CutHp, hp);
    BossFigure::Play(Figure(), "hit");
    BoardHooks::Call(hooks.ShowScore, hp, bossCell, false, true, kHitScoreDelay, false);
}

}  // namespace

bool BubbleObj::RemoveBoss(bool bskill) {
    if (RemoveController::BossLevelWon()) {
        RemoveSound("sfx_snails_scared", kBossScaredInterval);
        return true;
    }
    if (bskill) HitBoss(kBossSkillHit, node());
    return false;
}

eng::Node* BubbleObj::bGetBoss() {
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return nullptr;
    for (const Cell& c : BubbleSpawner::GetAround(mBubbleData.row, mBubbleData.col)) {
        const BubbleObj* n = board->GetBubble(c.row, c.col);
        if (n && n->mBubbleData.key == kBossKey) return n->node();
    }
    return nullptr;
}

void BubbleObj::CheckBoosCutHp(int iNumber) {
    if (eng::Node* boss = bGetBoss()) HitBoss(iNumber, boss);
}

void BubbleObj::SwitchAniMax(eng::Node* obj, const std::string& AniName, bool bboss) {
    BossFigure::Play(obj, AniName);
}

void BubbleObj::Boss3Change() {
    const BubbleObjKinds::Kind& k = kind();
    if (BubbleObjKinds::IsColourType(k.type)) {
        // Only the key, kind and picture change: markers, flags and isCheck stay.
        mBubbleData.key = BossFamily::ShuffleColour(mBubbleData.key);
        ApplyKind(kind());
        return;
    }
    const std::span<const char* const> family = BossFamily::ChangeFamily(mBubbleData.key);
    if (!family.empty()) ChangeTo(BossFamily::OtherThan(family, mBubbleData.key), true);
}

}  // namespace hexpop
