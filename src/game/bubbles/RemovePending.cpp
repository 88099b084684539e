// Operations the removal rules call whose own rules are not built yet: the effects of special
// bubbles, the obstacles, the boss, the flying elf, the boosters and the fill bubbles' tokens.
// Each stands in here, doing the least that keeps a level playable, until its owner's file
// defines it (and deletes it here).
#include <algorithm>

#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjRemove.h"
#include "game/bubbles/MuTong2.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"

namespace hexpop {

// --- effects of special bubbles ------------------------------------------------------------

// Until the area effects exist an effect bubble pops like an ordinary one.
void BubbleObj::checkSkill() {
    const int a = kind().attributes;
    const bool effect = (a >= 10 && a <= 13) || a == 20 || a == 32 || ElementCount() > 0;
    if (effect) PlayFX(BubbleObjRemove::fx_pop, BubbleObjRemove::kPopSeconds, true);
}
void BubbleObj::addfx_mofajian_remove() {}
void BubbleObj::DelG_fx_mofa_light() {}

// The first two ice-booster shots wait on the board; the third sets all three off.
bool RemoveController::CheckSkillBing(BubbleObj* shot) {
    BubbleSpawner& s = *BubbleSpawner::Instance;
    if (s.skillBingCount < 3) {
        if (s.skillBingCount >= 1) s.skillBingsquares[s.skillBingCount - 1] = shot;
        s.skillBingCount += 1;
        s.createReadyBubbleBing();
        checkFall(true);
        return false;
    }
    s.skillBingCount = 0;
    std::vector<BubbleObj*> three{shot};
    for (int i = 0; i < 2; ++i)
        if (BubbleObj* b = s.skillBingsquares[i].get()) three.push_back(b);
    float highest = shot->node()->position().y;
    for (BubbleObj* b : three) highest = std::max(highest, b->node()->position().y);
    CameraRule(highest);
    for (BubbleObj* b : three) b->RemoveBubble(false, skillRemoveTime, false, true);
    for (auto& slot : s.skillBingsquares) slot.reset();
    return true;
}

void RemoveController::RemoveJingling(BubbleObj* shot, const std::string& mkey) {
    shot->isRemoveByJingling = true;
    shot->RemoveBubble(false, 1.0f, false, true);
}

// --- boss and flying elf ----------------------------------------------------------------------

void BubbleObj::CheckBoosCutHp(int iNumber) {}
void BubbleObj::SwitchAniMax(eng::Node* obj, const std::string& AniName, bool bboss) {}
eng::Task RemoveController::IEBossHuangChange3() {
    bBoss3Change = false;
    co_return;
}
void RemoveController::MoveNextBubble() {
    bMoveNextBubble = false;
}

// --- boosters and the tutorial ----------------------------------------------------------------

bool BubbleSpawner::isCanUseSkill() {
    return static_cast<bool>(ready_1);
}
bool BubbleSpawner::isCanUseGanSkill(int i) {
    return false;
}
void BubbleSpawner::ChangeToSkill(int i, eng::Node* fx) {}
void MuTong2::OpenBuyGangUI() {}
void GameGuide::SkillOk() {}
void GameGuide::useSkill() {}
void GameGuide::OpenSkillUI() {}

}  // namespace hexpop
