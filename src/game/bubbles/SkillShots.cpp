// The effects that only shots carry and that the removal check resolves itself: the magic elf,
// which clears one colour in the lowest rows, and the ice booster, whose three shots wait on
// the board and go off together.
#include <algorithm>
#include <vector>

#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/bubbles/BubbleObjSkill.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"

namespace hexpop {

namespace {

using K = BubbleObjSkill;

// A score added whatever the bubble's own score state, which stays off afterwards: the magic
// elf's scores stand in for the pops of its shot and victims.
void ScoreOnce(BubbleObj* b, int score) {
    b->isAddScore = true;
    b->AddScore(score);
    b->isAddScore = false;
}

}  // namespace

// Board bubbles are visited in child order: a selected one (the colour of mkey, in the lowest
// rows, behind no closed door) is marked and goes after the elf's delay, and the shot goes
// soon after; any other makes the shot go with the elf's delay. The shot's first removal
// decides its delay.
void RemoveController::RemoveJingling(BubbleObj* shot, const std::string& mkey) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* ball = board ? board->BallParent.get() : nullptr;
    const BubbleObjKinds::Kind* colour = mkey.empty() ? nullptr : BubbleObjKinds::Instance().Find(mkey);
    if (!colour || !ball) {
        shot->isRemoveByJingling = true;
        shot->RemoveBubble(false, K::kElfVictimDelay, false, true);
        RemoveSound("skill_super_4");
        return;
    }
    std::vector<eng::Ref<BubbleObj>> order;
    int lowestRow = -1;
    for (size_t i = 0; i < ball->ChildCount(); ++i) {
        BubbleObj* b = ball->Child(i)->GetComponent<BubbleObj>();
        if (!b) continue;
        order.emplace_back(b);
        if (BubbleSpawner::IsValidPos(b->mBubbleData.row, b->mBubbleData.col))
            lowestRow = std::max(lowestRow, b->mBubbleData.row);
    }
    const int score = K::kVictimScore * Multiplier();
    for (const eng::Ref<BubbleObj>& ref : order) {
        BubbleObj* b = ref.get();
        // A bubble an earlier removal of this walk took is no longer on the board.
        if (!b || b->isRemove) continue;
        const bool selected = b->mType == colour->type && b->mBubbleData.row > lowestRow - K::kElfRows &&
                              (!b->HasDoor() || b->bMenOpen);
        if (!selected) {
            shot->isRemoveByJingling = true;
            shot->RemoveBubble(false, K::kElfVictimDelay, false, true);
            continue;
        }
        b->fx_mofa_elf_selectFunc();
        ScoreOnce(shot, score);
        shot->RemoveBubble(false, K::kElfShotDelay, false, true);
        ScoreOnce(b, score);
        b->isRemoveByJingling = true;
        b->RemoveBubble(false, K::kElfVictimDelay, false, true);
    }
    RemoveSound("skill_super_4");
}

// The first two ice-booster shots wait on the board; the third sets all three off.
bool RemoveController::CheckSkillBing(BubbleObj* shot) {
    BubbleSpawner& s = *BubbleSpawner::Instance;
    // An ice shot that did not come through the booster's change counts as its first.
    s.skillBingCount = std::max(s.skillBingCount, 1);
    if (s.skillBingCount < 3) {
        s.skillBingsquares[s.skillBingCount - 1] = shot;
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

}  // namespace hexpop
