// The effects of special bubbles: which effect a removed bubble fires, the cells each effect
// reaches, the delays and causes it gives its victims, and its presentation. Victims are removed
// through RemoveBubble like any bubble, so an effect bubble among them fires in its turn.
#include "game/bubbles/BubbleObjSkill.h"

#include <cfloat>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Tween.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/BubbleObjRemove.h"
#include "game/bubbles/EffectShake.h"
#include "game/bubbles/EffectTrail.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"
#include "game/profile/UserManager.h"

namespace hexpop {

namespace {

using K = BubbleObjSkill;

constexpr const char* kBossKey = "HBoss";
// Depth of one-shot effects, and how much nearer than the bubble its markers sit.
constexpr float kFxZ = -20.0f;
constexpr float kSelectNearer = 1.0f;
constexpr float kTrailBehind = -0.5f;
// The laser's shake of the camera.
constexpr EffectShake::Shake kLaserShake{{0.1f, 0.3f}, 0.0f, 0.1f, 55.0f, 0.6f};

// The board attributes of the area effects.
constexpr int kFire = 10, kZap = 11, kIce = 12, kWood = 13, kBomb = 20, kLaser = 32;

// One area effect: its presentation, how long it lasts, and its removal.
struct Effect {
    const char* fx;
    float seconds;
    void (BubbleObj::*area)();
};
constexpr Effect kFireEffect{K::fx_fire_remove, K::kFireSeconds, &BubbleObj::RemoveHuo};
constexpr Effect kZapEffect{K::fx_zap_remove, K::kZapSeconds, &BubbleObj::RemoveShandian};
constexpr Effect kIceEffect{K::fx_ice_remove, K::kIceSeconds, &BubbleObj::RemoveBing};
constexpr Effect kWoodEffect{K::fx_wood_remove, K::kWoodSeconds, &BubbleObj::RemoveMu};
constexpr Effect kBombEffect{K::fx_bomb_remove, K::kBombSeconds, &BubbleObj::RemoveZhadan};
constexpr Effect kLaserEffect{K::fx_fire_removejiguang, K::kLaserSeconds, &BubbleObj::RemoveBongbongbong};

bool IsBoss(const BubbleObj* b) {
    return b->mBubbleData.key == kBossKey;
}

// The victims of one effect: each gets the effect's cause and is removed once; with bossHits,
// the first boss cell reached damages the boss and later ones do not.
class Victims {
public:
    Victims(bool BubbleObj::*cause, bool bossHits) : cause_(cause), bossHits_(bossHits) {}
    void Remove(BubbleObj* x, float delay) {
        if (!x || x->isRemove) return;
        x->*cause_ = true;
        x->RemoveBubble(false, delay, TakeBossHit(x), true);
    }
    void Remove(const BubbleSpawner& board, const std::vector<Cell>& cells, float delay) {
        for (const Cell& c : cells) Remove(board.GetBubble(c.row, c.col), delay);
    }
    bool TakeBossHit(const BubbleObj* x) {
        if (!bossHits_ || bossHit_ || !IsBoss(x)) return false;
        bossHit_ = true;
        return true;
    }

private:
    bool BubbleObj::*cause_;
    bool bossHits_;
    bool bossHit_ = false;
};

std::vector<Cell> Ring1(int row, int col) {
    std::vector<Cell> out;
    for (const Cell& c : BubbleSpawner::GetAround(row, col)) out.push_back(c);
    return out;
}

int RowWidth(int row) {
    return BubbleSpawner::cols - (row & 1);
}

// How long the board camera waits at an effect before it frames the board again.
void CameraWait(float seconds) {
    if (MapMoveSpawner* view = MapMoveSpawner::Instance) view->delayTime = seconds;
}

void CountTask(const char* type) {
    UserManager::Instance().SetPassTask(type, 1);
}

// The closing flash of the three-element sweep, at the bubble's height across the board; it
// outlives the bubble.
eng::Task SweepFlash(float wait, float y) {
    co_await eng::Wait(wait);
    BubbleSpawner* board = BubbleSpawner::Instance;
    // The level may have ended meanwhile.
    if (!board || !board->FXParent) co_return;
    eng::Node* fx = BubbleObjFx::Spawn(K::fx_3skill_remove2, board->FXParent.get());
    fx->SetPosition({0, y, kFxZ});
    eng::Object::Destroy(fx, K::k3SkillFlashSeconds);
}

// The one effect a bubble fires by its attribute and flags: the bomb with its flag; without
// elements, the board effect of its attribute; with one element, that element when the
// attribute is its own. Null when nothing fires.
const Effect* SingleEffect(const BubbleObj& x, int b) {
    if (x.skillzhadan) return b == kBomb ? &kBombEffect : nullptr;
    const bool none = x.ElementCount() == 0;
    if (b == kFire && (none || x.skillhuo)) return &kFireEffect;
    if (b == kZap && (none || x.skilldian)) return &kZapEffect;
    if (b == kIce && (none || x.skillbing)) return &kIceEffect;
    if (b == kWood && (none || x.skillmu)) return &kWoodEffect;
    if (b == kLaser && none) return &kLaserEffect;
    return nullptr;
}

}  // namespace

void BubbleObj::checkSkill() {
    const int b = kind().attributes;
    const int elements = ElementCount();
    if (!skillzhadan && elements >= 2) {
        if (elements == 2) FireTwoElements();
        if (elements == 3) Remove3Skill();
        if (elements == 4) Remove4Skill();
        return;
    }
    if (const Effect* e = SingleEffect(*this, b)) {
        CameraWait(e->seconds);
        scaleFX();
        PlayFX(e->fx, e->seconds, true);
        (this->*e->area)();
        return;
    }
    // Flags and attribute disagree (one booster's change over another's): nothing fires, but the
    // removal leaves ending this bubble to its effect, so it pops as an ordinary bubble does.
    if ((b >= kFire && b <= kWood) || elements > 0)
        PlayFX(BubbleObjRemove::fx_pop, BubbleObjRemove::kPopSeconds, true);
}

void BubbleObj::FireTwoElements() {
    CountTask("Gang2Skill");
    scaleFX();
    if (skillhuo && skillbing) {
        CameraWait(kFireEffect.seconds);
        PlayFX(kFireEffect.fx, kFireEffect.seconds, true);
        RemoveHuo();
        return;
    }
    const Effect* first = nullptr;
    const Effect* second = nullptr;
    if (skillhuo) {
        first = &kFireEffect;
        second = skilldian ? &kZapEffect : &kWoodEffect;
    } else if (skillbing) {
        first = &kIceEffect;
        second = skilldian ? &kZapEffect : &kWoodEffect;
    } else {
        first = &kZapEffect;
        second = &kWoodEffect;
    }
    CameraWait(first->seconds + second->seconds);
    PlayFX(first->fx, first->seconds, false);
    (this->*first->area)();
    // The second effect is centred on the same cell when it fires, and its presentation ends
    // the bubble.
    auto then = [](BubbleObj* self, Effect e, float wait) -> eng::Task {
        co_await eng::Wait(wait);
        self->PlayFX(e.fx, e.seconds, true);
        (self->*e.area)();
    };
    StartCoroutine(then(this, *second, first->seconds));
}

void BubbleObj::RemoveHuo() {
    RemoveSound("b_fire");
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    const std::vector<Cell> ring1 = Ring1(mBubbleData.row, mBubbleData.col);
    std::vector<Cell> ring2;
    BubbleSpawner::GetAnimAllList(ring2, ring1, mBubbleData.row, mBubbleData.col);
    Victims victims(&BubbleObj::isRemoveByHuo, true);
    victims.Remove(*board, ring1, K::kFireRing1Delay);
    victims.Remove(*board, ring2, K::kFireRing2Delay);
}

void BubbleObj::RemoveShandian() {
    RemoveSound("b_lightning");
    BubbleSpawner* board = BubbleSpawner::Instance;
    const int row = mBubbleData.row;
    if (!board || !BubbleSpawner::IsValidPos(row, 0)) return;
    Victims victims(&BubbleObj::isRemoveByShangdian, true);
    for (int c = 0; c < RowWidth(row); ++c) victims.Remove(board->GetBubble(row, c), K::kZapDelay);
}

void BubbleObj::RemoveBing() {
    RemoveSound("b_bingshuang");
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    Victims victims(&BubbleObj::isRemoveByBing, true);
    for (const Cell& c : Ring1(mBubbleData.row, mBubbleData.col)) {
        BubbleObj* x = board->GetBubble(c.row, c.col);
        if (x && !x->isReadyRemove) victims.Remove(x, K::kIceDelay);
    }
}

void BubbleObj::RemoveMu() {
    RemoveSound("b_wood");
    BubbleSpawner* board = BubbleSpawner::Instance;
    const int r = mBubbleData.row;
    const int c = mBubbleData.col;
    if (board && BubbleSpawner::IsValidPos(r, c)) {
        int k = 0;
        for (int row = r - 1; row >= r - K::kWoodRows && row >= 0; --row) {
            const float delay = ++k * K::kWoodRowDelay;
            // The cells of the row that touch this column: the column itself in rows of the
            // same parity, the two cells either side of it in the others.
            int cols[2] = {c, -1};
            if ((row & 1) != (r & 1)) {
                cols[0] = (r & 1) ? c : c - 1;
                cols[1] = (r & 1) ? c + 1 : c;
            }
            for (int col : cols)
                if (BubbleSpawner::IsValidPos(row, col)) RemoveBoss5mu(board->GetBubble(row, col), delay);
        }
    }
    if (RemoveController* rc = RemoveController::Instance) rc->isFallBubbleCheck = true;
}

void BubbleObj::RemoveBoss5mu(BubbleObj* obj, float fdelay) {
    if (!obj || obj->isRemove) return;
    if (IsBoss(obj)) {
        const bool first = bmuBoss5;
        bmuBoss5 = false;
        obj->RemoveBubble(false, fdelay, first, true);
        return;
    }
    obj->isRemoveByMuQiu = true;
    obj->RemoveBubble(false, fdelay, false, true);
}

void BubbleObj::RemoveZhadan() {
    RemoveSound("item_boom");
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    const int m = RemoveController::Multiplier();
    bool bossHit = false;
    for (const Cell& c : Ring1(mBubbleData.row, mBubbleData.col)) {
        BubbleObj* x = board->GetBubble(c.row, c.col);
        if (!x || x->isRemove) continue;
        x->isRemoveByzhadan = true;
        bool bskill = false;
        if (IsBoss(x) && !bossHit) {
            bskill = bossHit = true;
        } else {
            // A bomb victim scores at once; its own pop adds nothing more.
            x->AddScore(K::kVictimScore * m);
            x->isAddScore = false;
        }
        x->RemoveBubble(false, K::kBombDelay, bskill, true);
    }
}

void BubbleObj::RemoveBongbongbong() {
    RemoveSound("sfx_laser");
    EffectShake::Play(kLaserShake);
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    Victims victims(&BubbleObj::isRemoveBybbb, false);
    victims.Remove(*board, Ring1(mBubbleData.row, mBubbleData.col), K::kLaserDelay);
}

void BubbleObj::Remove3Skill() {
    CountTask("Gang2Skill");
    RemoveSound("skill_super_1");
    CameraWait(K::k3SkillCameraWait);
    scaleFX();
    const float y = node()->position().y;
    PlayFX(K::fx_3skill_bg, skill3hebgTime, true);
    PlayFX(K::fx_3skill_remove, K::k3SkillSweepSeconds, false);
    eng::TaskRunner::Current().Start(SweepFlash(skill3heTime + K::k3SkillFlashLead, y));

    BubbleSpawner* board = BubbleSpawner::Instance;
    if (!board) return;
    const int r = mBubbleData.row;
    std::vector<int> rows;
    for (int row = r; row <= r + K::k3SkillRows; ++row) rows.push_back(row);
    for (int row = r - 1; row >= r - K::k3SkillRows; --row) rows.push_back(row);
    Victims victims(&BubbleObj::isRemoveBy3he, false);
    for (int row : rows) {
        if (!BubbleSpawner::IsValidPos(row, 0)) continue;
        for (int c = 0; c < RowWidth(row); ++c) victims.Remove(board->GetBubble(row, c), K::kMultiDelay);
    }
}

void BubbleObj::Remove4Skill() {
    CountTask("Gang2Skill");
    CountTask("Gang4Skill");
    UserManager::Instance().SetPassTask1("Skill4", 1);
    RemoveSound("skill_super_2");
    CameraWait(K::k4SkillCameraWait);
    scaleFX();
    PlayFX(K::fx_4skill_remove, K::k4SkillSeconds, true);

    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* ball = board ? board->BallParent.get() : nullptr;
    if (!ball) return;
    // The clear starts at the row of the lowest bubble left on the board.
    int lowest = -1;
    float lowestY = FLT_MAX;
    for (size_t i = 0; i < ball->ChildCount(); ++i) {
        eng::Node* n = ball->Child(i);
        const BubbleObj* b = n->GetComponent<BubbleObj>();
        if (!b || b == this || !BubbleSpawner::IsValidPos(b->mBubbleData.row, b->mBubbleData.col)) continue;
        if (n->position().y < lowestY) {
            lowestY = n->position().y;
            lowest = b->mBubbleData.row;
        }
    }
    if (lowest < 0) return;
    int g = 0;
    for (int row = lowest; row >= mBubbleData.row - K::k4SkillRowsAbove && row >= 0; --row) {
        ++g;
        for (int c = 0; c < RowWidth(row); ++c) {
            BubbleObj* x = board->GetBubble(row, c);
            if (!x || x->isRemove) continue;
            x->isRemoveBy4he = true;
            x->iRemoveIndex = g;
            x->RemoveBubble(false, K::kMultiDelay, false, true);
        }
    }
}

void BubbleObj::scaleFX() {
    eng::KillTweens(node());
    node()->SetLocalScale(0.0f);
    for (eng::Ref<eng::Node>* m : {&fx_skillhuo, &fx_skillmu, &fx_skilldian, &fx_skillbing, &fx_skilljiguang})
        if (eng::Node* n = m->get()) n->SetLocalScale(0.0f);
}

void BubbleObj::fx_mofa_elf_selectFunc() {
    if (fx_mofa_elf_selectObj) return;
    eng::Node* n = SpawnChild(fx_mofa_elf_select, kSelectNearer);
    n->SetLocalScale(K::kElfSelectScale);
    fx_mofa_elf_selectObj = n;
}

void BubbleObj::addfx_mofajian_remove() {
    eng::Node* trail = SpawnChild(K::fx_mofajian_remove, kTrailBehind);
    trail->AddComponent<EffectTrail>();
}

void BubbleObj::DelG_fx_mofa_light() {
    Kill(G_fx_mofa_light);
}

}  // namespace hexpop
