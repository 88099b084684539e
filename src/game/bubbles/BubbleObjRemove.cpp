// How a bubble leaves the board: its removal (effect, score, pop), its fall into the barrels,
// the launch of a leftover shot after a win, and the energy of a removed underlay.
#include "game/bubbles/BubbleObjRemove.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/Collider2D.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Rigidbody2D.h"
#include "engine/core/Rng.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Tween.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleFall.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/shooting/ReadyBubble.h"

namespace hexpop {

namespace {

using R = BubbleObjRemove;

// Tweens end first, or a running scale tween could make the bubble visible again. The node stays
// alive, because the removal sequence still needs it for positions and hooks.
void Vanish(eng::Node* n) {
    eng::KillTweens(n);
    n->SetLocalScale(0.0f);
}

// Leaves the physics: a bubble in the removal area is moved by nobody but its sequence.
void DropBody(eng::Node* n) {
    if (auto* rb = n->GetComponent<eng::Rigidbody2D>()) eng::Object::Destroy(rb);
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
        if (auto* c = dynamic_cast<eng::Collider2D*>(n->ComponentAt(i))) eng::Object::Destroy(c);
    }
}

// Carries one underlay's energy to its barrel. The orb is a child of the barrel, so its path is in
// the barrel's local space; AddMofaball leaves it inactive until the wait here is over.
eng::Task EnergyOrb(eng::Ref<eng::Node> launch, eng::Ref<eng::Node> orb, eng::Ref<MuTong> barrel) {
    co_await eng::Wait(R::kOrbWait);
    eng::Node* o = orb.get();
    if (!o || !barrel) {
        if (o) eng::Object::Destroy(o);
        co_return;
    }
    o->SetActive(true);
    const eng::Vec3 p = o->localPosition();
    // The orb swings outward on its own side before it turns in: from local (-2, 6) it passes (-3,
    // 4) and ends at (0, 0.8). An x of 0 counts as the right side.
    const float side = p.x < 0 ? -R::kOrbSide : R::kOrbSide;
    auto flight =
        eng::DOPath(o, {{p.x + side, p.y - R::kOrbDrop, p.z}, {0, R::kOrbArriveY, p.z}}, R::kOrbFlight, true)
            ->SetEase(eng::Ease::InSine);
    co_await eng::TweenDone(flight);
    if (MuTong* b = barrel.get()) b->AddScore();
    if (eng::Node* left = orb.get()) eng::Object::Destroy(left, R::kOrbLinger);
}

}  // namespace

void BubbleObj::KillEffectMarkers() {
    for (eng::Ref<eng::Node>* m : {&fx_skillhuo, &fx_skilljiguang, &fx_skillmu, &fx_skilldian, &fx_skillbing,
                                   &fx_skilljingxiang, &fx_skill_3skill, &fx_skill_4skill})
        Kill(*m);
}

// Runs the checks that can keep a bubble on the board, then marks it removed, takes covered
// neighbours along and either starts the timed sequence or, for a fallen bubble, destroys it at
// once. The boss and lock returns leave isRemove false, so a later call can still remove the
// bubble; once it is set, a repeated call does no more than the list clean-up at the top.
void BubbleObj::RemoveBubble(bool isFallBubble, float delaytime, bool bskill, bool bboss3Kill) {
    BubbleSpawner* board = BubbleSpawner::Instance;
    if (bflyobjstate && board && !board->Bubbles.empty()) {
        auto& list = board->Bubbles;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const eng::Ref<BubbleObj>& r) { return r == this; }),
                   list.end());
    }
    if (isRemove) return;

    if (mBubbleData.key == kBossKey && !RemoveBoss(bskill)) return;
    if (mBubbleData.row == -1 && mBubbleData.col == -1) {
        eng::Object::Destroy(node());
        return;
    }
    if (isTianChong && !isFallBubble) {
        BoardHooks::Call(BoardHooks::Get().playTianChong, this, iTianChongIndex);
    }
    // An ordinary match breaks this lock and returns, so the bubble needs a second removal to go.
    // A fall, or one of the causes listed below, breaks the lock and removes the bubble in the
    // same call.
    if (fx_lian_obj) {
        Kill(fx_lian_obj);
        Kill(fx_mofa_elf_selectObj);
        PlayFX(R::fx_suo_2_remove, R::kLockSeconds, false);
        RemoveSound("b_lock_destroy");
        const bool breaksThrough = isRemoveByJian || isRemoveByTiechi || skillbing || skillhuo || skillbbb ||
                                   skillmu || skilldian || isRemoveBy2he || isRemoveBy3he || isRemoveBy4he ||
                                   isRemoveByShangdian || isRemoveByMuQiu || isRemoveByJingling ||
                                   isRemoveByBing || isRemoveByHuo || isRemoveByzhadan;
        if (!isFallBubble && !breaksThrough) return;
    }
    if (fx_suo_obj) {
        Kill(fx_suo_obj);
        PlayFX(R::fx_suo_1_remove, R::kLockSeconds, false);
        Kill(fx_mofa_elf_selectObj);
    }
    if (!isFallBubble) {
        if (fx_DianDian_obj) {
            Kill(fx_DianDian_obj);
            diandian();
        }
        if (DownBubble_energy_glowObj) {
            Kill(DownBubble_energy_glowObj);
            AddMofaball(iDownType);
        }
        // A falling bubble is destroyed where it landed.
        ResetPos();
    }
    // Set before the neighbours are visited, so that two bubbles that cover each other cannot call
    // back and forth without end.
    isRemove = true;

    const BubbleObjKinds::Kind* k = BubbleObjKinds::Instance().Find(mBubbleData.key);
    if (k && k->shape == 2 && board) {
        for (const Cell& c : BubbleSpawner::GetAround(mBubbleData.row, mBubbleData.col)) {
            BubbleObj* n = board->GetBubble(c.row, c.col);
            if (!n || n->isRemove) continue;
            // With i = 0 the bubble calls on each neighbour not yet removed. With another i it
            // calls only on a neighbour of the same key with i = 0, whose own call then reaches
            // the rest.
            if (mBubbleData.i != 0 && (n->mBubbleData.i != 0 || n->mBubbleData.key != mBubbleData.key))
                continue;
            n->RemoveBubble(false, 0, false, true);
        }
    }
    if (board && board->RemoveParent) node()->SetParent(board->RemoveParent.get(), true);

    if (!isFallBubble) {
        // The cell is emptied now, before the effects play, and only if it still holds this
        // bubble, so that a newer one in the same place is not lost.
        if (board && board->GetBubble(mBubbleData.row, mBubbleData.col) == this)
            board->BubbleArray[mBubbleData.row][mBubbleData.col].reset();
        DropBody(node());
        StartCoroutine(RemoveBubbleSequence(delaytime, bboss3Kill));
    } else {
        KillEffectMarkers();
        eng::Object::Destroy(node());
    }
}

// Plays the removal step by step while the node is still alive: neighbours, markers, special
// effects, then one of several endings. Elements, elves and the types with an effect of their own
// return early; the others reach the shared pop at the end.
eng::Task BubbleObj::RemoveBubbleSequence(float delaytime, bool bboss3Kill) {
    if (delaytime > 0) co_await eng::Wait(delaytime);
    BubbleSpawner* board = BubbleSpawner::Instance;
    const BoardHooks& hooks = BoardHooks::Get();

    if (isRemoveByJingling) DataManager::Instance().byaping = false;
    if (mBubbleData.key != "G" && board) {
        for (const Cell& c : BubbleSpawner::GetAround(mBubbleData.row, mBubbleData.col)) {
            BubbleObj* n = board->GetBubble(c.row, c.col);
            if (!n || n->isRemove) continue;
            n->PlayRemoveCloud();
            n->PlayRemoveGanran();
        }
    }
    if (mBubbleData.key == "RS") {
        Ranse("");
        co_await eng::Wait(R::kRanseWait);
    }

    // The pop time grows with iRemoveIndex: index 3 gives 0.15 s, with the bubble's ground asked
    // to go at 0.13 s. popDelay is awaited only further down, after the effect waits, so it adds
    // to them.
    const float popDelay = iRemoveIndex * R::kRingStagger;
    PlayRemoveGround(popDelay - R::kGroundLead);
    BoardHooks::Call(hooks.SaveKillBubble);
    Kill(fx_skillhuo);
    if (eng::Node* laser = fx_skilljiguang.get()) {
        if (laser->ChildCount() > 0 && laser->Child(0)->ChildCount() > 0)
            laser->Child(0)->Child(0)->SetActive(true);
        co_await eng::Wait(R::kLaserMarkerWait);
        Kill(fx_skilljiguang);
    }
    for (eng::Ref<eng::Node>* m :
         {&fx_skillmu, &fx_skilldian, &fx_skillbing, &fx_skilljingxiang, &fx_skill_3skill, &fx_skill_4skill})
        Kill(*m);

    checkSkill();

    const int m = RemoveController::Multiplier();
    const bool effectVictim = isRemoveByShangdian || isRemoveByMuQiu || isRemoveByBing || isRemoveByHuo ||
                              isRemoveBy3he || isRemoveBy4he;
    // With a multiplier of 2 an effect victim scores 500 and an ordinary pop 20.
    int score = m * (effectVictim ? R::kEffectScore : R::kPopScore);

    if (isRemoveBy3he) {
        PlayFX(R::fx_3skill_ball, skill3heTime, false);
        co_await eng::Wait(skill3heTime);
    }
    if (eng::Node* spider = fx_zhizhu_obj.get()) {
        BubbleObjFx::PlayOnce(spider, "remove", {});
        co_await eng::Wait(R::kSpiderRemoveWait);
    }
    // The bubble stays visible for the first second and is then hidden while the ball effect
    // plays. It does not end here: the code below still scores it and picks its ending.
    if (isRemoveBy4he) {
        co_await eng::Wait(R::kFourElementVanish);
        Vanish(node());
        PlayFX(R::fx_4skill_ball, skill4heTime, false);
        co_await eng::Wait(skill4heTime);
    }

    const BubbleObjKinds::Kind& k = kind();
    const int attr = k.attributes;
    if ((attr >= 10 && attr <= 13) || ElementCount() > 0) {
        AddScore(m * R::kEffectScore);
        eng::Object::Destroy(node(), R::kEffectEndLimit);
        co_return;
    }

    if (attr == 100 || attr == 101) {
        AddScore(score);
        if (popDelay > 0) co_await eng::Wait(popDelay);
        Vanish(node());
        // Each part scores, but only the one with i = 0 calls CreateFlyBubbleObj, so a figure
        // spread over several cells does not release several elves.
        if (mBubbleData.i != 0) {
            eng::Object::Destroy(node());
            co_return;
        }
        BoardHooks::Call(hooks.CreateFlyBubbleObj, node(), attr);
        PlayFX(attr == 100 ? R::fx_elfin_remove : R::fx_bigElf_remove, R::kElfSeconds, true);
        co_return;
    }

    // A bubble removed by isRemoveByHuo or isRemoveByBing skips its type's own effect and takes
    // the shared pop below. The types in this switch return before popDelay is awaited, so the
    // ring stagger does not hold them back.
    if (!isRemoveByHuo && !isRemoveByBing) {
        const char* fx = nullptr;
        const char* sound = nullptr;
        float seconds = 0;
        switch (mType) {
            case 7:
                fx = R::fx_kongqi_remove, sound = "b_air", seconds = R::kAirSeconds;
                break;
            case 8:
                fx = R::fx_shitou_remove, sound = "b_stone", seconds = R::kStoneSeconds;
                break;
            case 9:
                fx = R::fx_tieci, seconds = R::kSpikeSeconds;
                break;
            case 10:
                fx = R::fx_guadian_remove, sound = "b_guadian", seconds = R::kHangingPointSeconds;
                break;
            case 11:
                fx = R::fx_bing_remove, sound = "b_ice", seconds = R::kIceBlockSeconds;
                break;
            case 19:
                fx = R::fx_mfjl_remove, seconds = R::kElfBallSeconds;
                break;
            default:
                break;
        }
        if (fx) {
            AddScore(score);
            if (sound) RemoveSound(sound);
            if (mType == 19) co_await eng::Wait(R::kElfBallVanish);
            Vanish(node());
            PlayFX(fx, seconds, true);
            co_return;
        }
    }

    if (bboss3Kill) CheckBoosCutHp(2);
    if (mType == 17) score = m * R::kEffectScore;
    if (popDelay > 0) co_await eng::Wait(popDelay);
    Vanish(node());
    AddScore(score);
    if (attr == 8) BoardHooks::Call(hooks.UseBushu, node());
    if (attr == 7) BoardHooks::Call(hooks.AddBushu, node());
    // A delayed removal ends without pop or sound unless one of the four listed causes brought it.
    // The test for 0 is exact, so even a tiny delay counts as delayed.
    if (delaytime == 0 || isRemoveByShangdian || isRemoveByMuQiu || isRemoveByJingling || isRemoveByzhadan) {
        if (isRemoveByMuQiu && !isRemoveByShangdian && !isRemoveByDBHUO) {
            PlayFX(R::fx_muqiu_remove, R::kWoodPopSeconds, true);
            RemoveSound("b_boom", R::kBoomInterval);
        } else {
            PlayFX(R::fx_pop, R::kPopSeconds, true);
            if (isRemoveByTiechi) {
                RemoveSound("b_spikey");
            } else if (!isRemoveByShangdian && !isRemoveByJingling && !isRemoveByDBHUO) {
                RemoveSound("b_boom", R::kBoomInterval);
            }
        }
    } else {
        eng::Object::Destroy(node());
    }
}

void BubbleObj::AddScore(int score) {
    // With bwin100fen the amount is a flat 100, whatever score and multiplier came in, though a
    // score of 0 or less still shows nothing.
    if (score <= 0 || !isAddScore || LevelManager::Instance().bBossHuang) return;
    const BoardHooks& hooks = BoardHooks::Get();
    if (bwin100fen)
        BoardHooks::Call(hooks.ShowBoardBonus, R::kWinBonusScore, node());
    else
        BoardHooks::Call(hooks.ShowScore, score, node(), false, true, 0.0f, false);
}

// Turns the bubble into a dynamic body, reusing a rigidbody, circle or BubbleFall that is already
// there. GameOverShootBubble must make its own changes to layer, gravity and BubbleFall after this
// call, or they would be overwritten.
void BubbleObj::MakeFallingBody() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* n = node();
    if (board && board->FallParent) n->SetParent(board->FallParent.get(), true);
    const eng::Vec3 p = n->position();
    n->SetPosition({p.x, p.y, R::kFallZ});
    n->SetLayer(R::kFallLayer);
    auto* rb = n->GetComponent<eng::Rigidbody2D>();
    if (!rb) rb = n->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
    rb->SetGravityScale(R::kFallGravityScale);
    rb->SetMass(R::kFallMass);
    rb->SetDrag(R::kFallDrag);
    rb->SetFreezeRotation(false);
    if (board) rb->SetSharedMaterial(board->fallPhysicsMaterial2D);
    auto* circle = n->GetComponent<eng::CircleCollider2D>();
    if (!circle) circle = n->AddComponent<eng::CircleCollider2D>();
    circle->SetRadius(R::kFallRadius);
    circle->SetTrigger(false);
    auto* fall = n->GetComponent<BubbleFall>();
    if (!fall) fall = n->AddComponent<BubbleFall>();
    fall->SetEnabled(true);
}

void BubbleObj::FallBubble(bool bisFlyLevel) {
    isFall = true;
    eng::KillTweens(node());
    PlayRemoveCloud();
    PlayRemoveGanran();
    if (BubbleSpawner* board = BubbleSpawner::Instance;
        board && board->GetBubble(mBubbleData.row, mBubbleData.col) == this)
        board->BubbleArray[mBubbleData.row][mBubbleData.col].reset();
    MakeFallingBody();
    auto* rb = node()->GetComponent<eng::Rigidbody2D>();
    eng::Rng& rng = eng::Random::Game();
    const float kick = bisFlyLevel ? R::kFlyFallKick : R::kFallKick;
    // The difference of two draws lies between -kick and kick and favours values near 0: draws of
    // 0.8 and 0.3 push 0.5 to the right. Separate statements fix the order of the draws, which one
    // expression with both calls would leave open.
    const float a = rng.Range(0.0f, kick);
    const float b = rng.Range(0.0f, kick);
    const eng::Vec2 v = rb->velocity();
    const eng::Vec2 launch{v.x + a - b, v.y};
    if (!bisFlyLevel) {
        rb->SetVelocity(launch);
        return;
    }
    // The lift is a tween: the body joins the physics when it ends.
    rb->SetSimulated(false);
    // The callback holds a ref, not the pointer, because the body can be destroyed during the 0.2
    // s lift.
    eng::Ref<eng::Rigidbody2D> body(rb);
    eng::DOMoveY(node(), node()->position().y + R::kFlyLift, R::kFlyLiftSeconds)
        ->SetEase(eng::Ease::OutSine)
        ->OnComplete([body, launch] {
            if (eng::Rigidbody2D* r = body.get()) {
                r->SetSimulated(true);
                r->SetVelocity(launch);
            }
        });
}

void BubbleObj::GameOverShootBubble(int ivelocity, int ivelocityCount) {
    isFall = true;
    if (auto* aim = node()->GetComponent<ReadyBubble>()) aim->SetEnabled(false);
    MakeFallingBody();
    // A firework is no falling bubble: it meets nothing and ends in its burst, not in a barrel.
    eng::Node* n = node();
    eng::PhysicsWorld& physics = n->world()->GetSystem<eng::PhysicsWorld>();
    for (int l = 0; l < eng::PhysicsWorld::kLayers; ++l) physics.IgnoreLayerCollision(R::kFireworkLayer, l);
    n->SetLayer(R::kFireworkLayer);
    if (auto* fall = n->GetComponent<BubbleFall>()) fall->SetEnabled(false);
    auto* rb = n->GetComponent<eng::Rigidbody2D>();
    rb->SetGravityScale(R::kFireworkGravityScale);
    eng::Rng& rng = eng::Random::Game();
    float kick;
    // When ivelocityCount is at most 2 the kick is random between -4 and 4. Otherwise it follows
    // ivelocity in a cycle of 1 to 5, so 5 gives 5, 6 gives 1 and 7 gives 2, which spreads
    // neighbouring shots apart.
    if (ivelocityCount <= 2) {
        const float a = rng.Range(0.0f, R::kFireworkKick);
        kick = a - rng.Range(0.0f, R::kFireworkKick);
    } else {
        kick = static_cast<float>(ivelocity <= 5 ? ivelocity : ((ivelocity - 1) % 5) + 1);
    }
    rb->SetVelocity({rb->velocity().x + kick, R::kFireworkSpeed});
    const float delay = rng.Range(R::kFireworkDelayMin, R::kFireworkDelayMax);

    // The lambda captures nothing and takes its values as parameters: a coroutine keeps copies of
    // its parameters, while captures would die with the lambda object when this method returns.
    auto burst = [](BubbleObj* self, float wait) -> eng::Task {
        co_await eng::Wait(wait);
        eng::Node* at = self->node();
        // A wide sweep may carry it to the edge: it bursts where the player sees it.
        if (const eng::Camera* cam = eng::Camera::main()) {
            const eng::Rect view = cam->ViewRect();
            const eng::Vec3 p = at->position();
            const float x =
                std::clamp(p.x, view.x + R::kFireworkBurstMarginX, view.xMax() - R::kFireworkBurstMarginX);
            const float y = std::min(p.y, view.yMax() - R::kFireworkBurstMarginY);
            if (x != p.x || y != p.y) at->SetPosition({x, y, p.z});
        }
        LevelManager& lm = LevelManager::Instance();
        // The score is shared by the shots and rises after each burst, in the order of bursts, not
        // launches: 8500 is followed by 9500, then by 9999 from there on.
        BoardHooks::Call(BoardHooks::Get().ShowScore, lm.ijiesuanScore, at, false, true, 0.0f, false);
        lm.ijiesuanScore = std::min(lm.ijiesuanScore + R::kFireworkScoreStep, R::kFireworkScoreMax);
        BubbleSpawner* board = BubbleSpawner::Instance;
        eng::Node* fx = BubbleObjFx::Spawn(R::fx_end_pop_boom, board ? board->FXParent.get() : nullptr);
        const eng::Vec3 p = at->position();
        fx->SetPosition({p.x, p.y, -20.0f});
        eng::Ref<eng::Node> boom(fx);
        co_await eng::Wait(R::kFireworkHide);
        self->HideSprite();
        co_await eng::Wait(R::kFireworkLinger);
        if (eng::Node* b = boom.get()) eng::Object::Destroy(b);
        eng::Object::Destroy(self->node());
    };
    StartCoroutine(burst(this, delay));
}

// iDownType counts from 1 and must be 1 to 4 where an orb is made, as it picks the template at
// iDownType - 1. A negative index from ChargeBarrel, or a barrel that is gone, means no orb.
void BubbleObj::AddMofaball(int iDownType) {
    const int index = MuTong::ChargeBarrel(iDownType);
    MuTong* barrel = index >= 0 ? MuTong::PowerUp[index].get() : nullptr;
    if (!barrel) return;
    const eng::Vec3 p = node()->position();
    const eng::Vec3 at{p.x, p.y, p.z - R::kOrbNearer};
    eng::Node* launch = BubbleObjFx::Spawn(R::DownBubble_energy_glowFly, barrel->node());
    launch->SetPosition(at);
    if (eng::Node* part = launch->Find("fx_energy")) BubbleObjFx::PlayOnce(part, "remover", {});
    eng::Object::Destroy(launch, R::kOrbLinger);
    eng::Node* orb = BubbleObjFx::Spawn(R::DownBubble_energy_glowFlyObj[iDownType - 1], barrel->node());
    orb->SetPosition(at);
    orb->SetActive(false);
    // The task gets refs to its own nodes and the barrel, not to this bubble, which is on its way
    // off the board and may be gone before the two seconds of wait and flight are over.
    eng::TaskRunner::Current().Start(EnergyOrb(launch, orb, barrel));
}

}  // namespace hexpop
