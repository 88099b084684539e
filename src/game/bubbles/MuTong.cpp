/*
 * Builds the row of barrels, turns each catch into score and charge, and draws that charge as
 * liquid behind glass. CreateBarrels spawns the barrels and BindParts enters them in PowerUp,
 * whose slots can be null and are checked before use. A catch runs through RuDai and AddScore to
 * SetFill, or to ShowFull once the charge is complete, and UseSkill empties the barrel again. The
 * mask's local y is the one fill value: SetFill and the drain tween write it, and Update derives
 * the liquid and the wave from it.
 */
#include "game/bubbles/MuTong.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/Log.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Rng.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/audio/SoundFireController.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleFall.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/MuTong2.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"
#include "game/data/LevelManager.h"

namespace hexpop {

// Indices 2 and 4 are never returned, so no charge kind fills the third or the fifth barrel.
int MuTong::ChargeBarrel(int kind) {
    switch (kind) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
        case 4:
            return 3;
        default:
            return -1;
    }
}

namespace {

// The liquid sits behind the barrel's glass window (56 x 50 px, its top 88 px below the
// picture's top): its top edge is the fill level.
constexpr float kWindowBottom = 0.84f - 1.38f;
// The bottom is half the barrel's height, 0.84, less 0.88 down to the window's top and 0.50 for
// the window itself: -0.54. A full glass therefore ends at -0.04.
constexpr float kWindowHeight = 0.50f;
constexpr float kLiquidHeight = 0.50f;
constexpr float kPartsBehind = 0.5f;
constexpr float kGlowBehind = 0.1f;

// Both questions default to false, so without a level flow nothing counts as won.
bool LevelWon() {
    const BoardHooks& hooks = BoardHooks::Get();
    return BoardHooks::Ask(hooks.HasLevelFlow, false) && BoardHooks::Ask(hooks.bWin, false);
}

// Each box gets a child node of its own because the layer is set per node, and the catch and touch
// areas need different ones.
eng::BoxCollider2D* AddBox(eng::Node* parent, const char* name, int layer, eng::Vec2 centre, eng::Vec2 size,
                           bool trigger) {
    eng::Node* n = eng::Node::Create(name, parent);
    n->SetLayer(layer);
    n->SetLocalPosition({centre.x, centre.y, 0});
    auto* box = n->AddComponent<eng::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

void AddRim(eng::Node* barrel, float x) {
    eng::Node* n = eng::Node::Create("rim", barrel);
    n->SetLayer(BubbleFall::kRimLayer);
    // The centre lies one radius above the opening, at 0.6 + 0.08 = 0.68, so the rim's lowest
    // point just meets the top of the catch area.
    n->SetLocalPosition({x, MuTong::kCatchTop + MuTong::kRimRadius, 0});
    n->AddComponent<eng::CircleCollider2D>()->SetRadius(MuTong::kRimRadius);
}

}  // namespace

void MuTong::CreateBarrels(eng::Node* view, float viewHalfHeight) {
    if (!view) return;
    eng::PhysicsWorld& physics = view->world()->GetSystem<eng::PhysicsWorld>();
    // Touch targets are found by point queries only.
    for (int l = 0; l < eng::PhysicsWorld::kLayers; ++l) physics.IgnoreLayerCollision(kTouchLayer, l);
    // The barrel's lower edge rests on the view's: a half-height of 6.4 gives -6.4 + 0.84 = -5.56.
    const float y = -viewHalfHeight + kHeight / 2;
    // Taking off the view's own depth puts the barrels at world depth kBarrelZ wherever the view
    // stands.
    const float z = kBarrelZ - view->position().z;
    for (int i = 0; i < kBarrels; ++i) {
        eng::Node* n = BubbleObjFx::Spawn(kTemplate, view);
        n->SetName("MuTong" + std::to_string(i + 1));
        n->SetLocalPosition({(i - 2) * kWidth, y, z});
        // The catch area spans the barrel; the outer ones reach far beyond the view's sides.
        float left = -kWidth / 2, right = kWidth / 2;
        // The first barrel's area then runs from -10.72 to 0.72, which makes a box 11.44 wide
        // centred on -5.
        if (i == 0) left -= kOuterReach;
        if (i == kBarrels - 1) right += kOuterReach;
        AddBox(n, "catch", BubbleFall::kBarrelLayer + i, {(left + right) / 2, kCatchTop - kCatchHeight / 2},
               {right - left, kCatchHeight}, false);
        // One round rim on each barrel's left edge, and one on the right of the last: a falling
        // bubble glances off it into one barrel or the other.
        AddRim(n, -kWidth / 2);
        if (i == kBarrels - 1) AddRim(n, kWidth / 2);
        AddBox(n, "touch", kTouchLayer, {0, 0}, {kWidth, kHeight}, true);
        MuTong* barrel = n->AddComponent<MuTong>();
        // The index must be set before BindParts, which uses it for the PowerUp slot and the
        // picture names. The touch target comes after both, as it copies the finger that BindParts
        // finds.
        barrel->mtIndex = i + 1;
        barrel->BindParts();
        if (eng::Node* touch = n->FindChild("touch")) {
            MuTong2* target = touch->AddComponent<MuTong2>();
            target->mutongindex = i + 1;
            target->mutong = barrel;
            target->BoxShouzhi = barrel->shouzhi;
        }
    }
}

void MuTong::PlaceBarrels(float viewHalfHeight) {
    for (const eng::Ref<MuTong>& b : PowerUp) {
        if (!b) continue;
        eng::Node* n = b->node();
        const eng::Vec3 p = n->localPosition();
        n->SetLocalPosition({p.x, -viewHalfHeight + kHeight / 2, p.z});
    }
}

float MuTong::CatchLineY() {
    float top = -FLT_MAX;
    bool any = false;
    for (const eng::Ref<MuTong>& b : PowerUp) {
        if (!b) continue;
        any = true;
        top = std::max(top, b->node()->position().y + kCatchTop);
    }
    // The camera's lower edge stands in for the barrels; without a camera too, the result stays at
    // -FLT_MAX.
    if (!any) {
        if (eng::Camera* cam = eng::Camera::main())
            return cam->node()->position().y - cam->orthographicSize();
    }
    return top;
}

MuTong* MuTong::Under(float x) {
    MuTong* best = nullptr;
    float bestDist = FLT_MAX;
    for (const eng::Ref<MuTong>& b : PowerUp) {
        if (!b) continue;
        const float d = std::fabs(b->node()->position().x - x);
        // The strict comparison lets the lower index win a tie.
        if (d < bestDist) {
            bestDist = d;
            best = b.get();
        }
    }
    return best;
}

void MuTong::OnDestroy() {
    for (eng::Ref<MuTong>& b : PowerUp)
        if (b == this) b.reset();
}

void MuTong::BindParts() {
    if (mtIndex >= 1 && mtIndex <= kBarrels) PowerUp[mtIndex - 1] = this;
    eng::Node* n = node();
    body = n->FindChild("body");
    mask = n->FindChild("mask");
    liquid_ = n->Find("mask/liquid");
    surface_ = n->Find("mask/surface");
    maskObj = n->Find("mask/surface/maskObj");
    MT = n->FindChild("MT");
    MT2 = n->Find("MT/MT2");
    shouzhi = n->FindChild("shouzhi");
    juneng = n->FindChild("juneng");
    // The rest of the code can count on this node even when the template has none.
    if (!juneng) juneng = eng::Node::Create("juneng", n);
    const std::string index = std::to_string(mtIndex);
    auto sprite = [](eng::Node* part, const std::string& path) {
        if (auto* r = part ? part->GetComponent<eng::SpriteRenderer>() : nullptr) r->SetSprite(path);
    };
    sprite(body.get(), "Img/game/mutong_" + index);
    sprite(liquid_.get(), "Img/game/mutong_fill_" + index);
    sprite(maskObj.get(), "Img/game/mutong_wave_" + index);
    // An empty barrel has its mask at height 0, whatever height the template gives it.
    if (eng::Node* m = mask.get()) {
        const eng::Vec3 p = m->localPosition();
        m->SetLocalPosition({p.x, 0, p.z});
    }
    if (eng::Node* m = MT2.get()) m->SetActive(false);
    if (eng::Node* f = shouzhi.get()) f->SetActive(false);
}

void MuTong::Start() {
    StartCoroutine(StartSequence());
}

eng::Task MuTong::StartSequence() {
    co_await eng::Wait(kStartDelay);
    isSkill = LevelManager::Instance().GetGangSkill(mtIndex);
    eng::Node* wave = maskObj.get();
    if (!wave) co_return;
    if (!isSkill) {
        wave->SetActive(false);
        co_return;
    }
    co_await eng::Wait(eng::Random::Fx().Range(0.0f, kWaveStartMax));
    // The node is looked up again because it may have been destroyed during the wait.
    if ((wave = maskObj.get())) {
        // The bob moves maskObj and not its parent, since Update overwrites the position of
        // surface_ whenever the level changes.
        eng::DOLocalMoveY(wave, wave->localPosition().y + kWaveBob, kWaveSeconds)
            ->SetEase(eng::Ease::InOutSine)
            ->SetLoops(-1, eng::LoopType::Yoyo);
    }
}

float MuTong::FillLevel() const {
    eng::Node* m = mask.get();
    return m ? m->localPosition().y : 0;
}

void MuTong::SetFill(float level) {
    if (eng::Node* m = mask.get()) {
        // A drain still running would otherwise overwrite the new level on its next step.
        eng::KillTweens(m);
        const eng::Vec3 p = m->localPosition();
        m->SetLocalPosition({p.x, level, p.z});
    }
}

// The liquid fills the glass from its bottom as the level rises (also while it drains), and the
// wave rides on its surface.
void MuTong::Update() {
    eng::Node* m = mask.get();
    if (!m) return;
    const float level = m->localPosition().y;
    const float f = std::clamp(level / kFullHeight, 0.0f, 1.0f);
    // shownFill_ starts at -1, outside the clamped range, so the first frame always lays out the
    // parts.
    if (f == shownFill_) return;
    shownFill_ = f;
    const float top = kWindowBottom + kWindowHeight * f;
    if (eng::Node* l = liquid_.get()) {
        l->SetLocalScale({1, f * kWindowHeight / kLiquidHeight, 1});
        // The liquid is a child of the mask, so subtracting level cancels the mask's own rise. At
        // level 0.33, f is 0.5 and top is -0.29; the liquid is drawn at half height, centred on
        // -0.415 in the barrel, which is -0.745 under the mask.
        l->SetLocalPosition({0, (kWindowBottom + top) / 2 - level, kPartsBehind});
    }
    if (eng::Node* w = surface_.get()) w->SetLocalPosition({0, top - level, kPartsBehind - 0.01f});
}

void MuTong::RuDai(eng::Vec3 pos) {
    eng::Node* fx = BubbleObjFx::Spawn(rudai, node()->parent());
    // This first placement only lends the effect the barrel's depth, which the next line keeps
    // while moving it to the landing point.
    fx->SetPosition(node()->position());
    fx->SetPosition({pos.x, pos.y, fx->position().z});
    eng::Object::Destroy(fx, kCatchSeconds);
    AddScore();
}

void MuTong::AddScore() {
    const double now = eng::World::Current().time().time();
    // Only the splash is limited in rate; score and charge count for every catch.
    if (time < 0 || now - time > kSplashInterval) {
        time = now;
        eng::Object::Destroy(BubbleObjFx::Spawn(Rudai_fz, node()), kSplashSeconds);
    }
    int score = kCatchScore * RemoveController::Multiplier();
    const bool won = LevelWon();
    // After a win the combo no longer matters: this barrel's catches score 1000, 2000, 3000 and so
    // on.
    if (won) {
        score = iWinScore;
        iWinScore += kWinScore;
    }
    mtScore += score;
    if (!LevelManager::Instance().bBossHuang) {
        BoardHooks::Call(BoardHooks::Get().ShowScore, score, node(), true, true, 0.1f, false);
    }
    if (isSkill && !won) {
        if (mtScore < iScore) {
            // A charge of 300 out of 800 sets the level to 0.375 * 0.66 = 0.2475.
            SetFill(static_cast<float>(mtScore) / kFullCharge * kFullHeight);
        } else {
            RemoveSound("b_enter_buchet_1");
            SetFill(kFullHeight);
            ShowFull();
        }
    }
    RemoveSound("b_enter_buchet", kEnterInterval);
}

void MuTong::ShowFull() {
    // Further catches in a full barrel come here again; the live glow keeps the guide hook and the
    // effect to one per filling.
    if (glow) return;
    BoardHooks::Call(BoardHooks::Get().GuideSkillOk);
    // The surface lies at depth 0.49 and the liquid at 0.5, so 0.1 more takes the glow past the
    // liquid as long as maskObj adds no depth of its own.
    eng::Node* g = BubbleObjFx::Spawn(par_jinenglight, maskObj ? maskObj.get() : node());
    // Behind the liquid: it shines round the barrel, not over its glass.
    g->SetLocalPosition({0, 0, kGlowBehind});
    glow = g;
    if (eng::Node* m = MT2.get()) m->SetActive(true);
}

void MuTong::AddSkill() {
    // The charge is set outright, not added, so whatever the barrel had collected is absorbed.
    mtScore = kFullCharge;
    mtState = 5;
    if (SoundFireController* fire = SoundFireController::action) fire->play();
    SetFill(kFullHeight);
    ShowFull();
}

void MuTong::UseSkill() {
    eng::Log::Debug("UseSkill barrel " + std::to_string(mtIndex));
    if (eng::Node* g = glow.get()) eng::Object::Destroy(g);
    // ShowFull returns early while glow is set, so it must be cleared for the next filling to
    // light up.
    glow.reset();
    BoardHooks::Call(BoardHooks::Get().GuideUseSkill);
    if (eng::Node* f = shouzhi.get()) f->SetActive(false);
    if (eng::Node* m = MT2.get()) m->SetActive(false);
    if (eng::Node* m = mask.get()) {
        eng::KillTweens(m);
        // Only the mask is tweened; Update lowers the liquid and the wave with it.
        eng::DOLocalMoveY(m, 0, kDrainSeconds);
    }
    // The charge is gone at once while the picture drains for a second. A catch in that time stops
    // the drain through SetFill and shows the new charge, 0.0825 for 100 points.
    mtScore = 0;
}

}  // namespace hexpop
