/*
 * Drops bubbles that touch a trigger band hung under the view. CreateBand sets up the layers, the
 * band and the bodies, and Arm gives a bubble the matching circle. Each contact then reaches
 * OnTriggerEnter2D, which uses the bubble's bflyobjstate to tell a first pass from a drop.
 */
#include "game/bubbles/BubbleDeadline.h"

#include "engine/core/BoxCollider2D.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Rigidbody2D.h"
#include "engine/core/World.h"
#include "game/board/BoardHooks.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/BubbleObjRemove.h"
#include "game/bubbles/RemoveController.h"
#include "game/bubbles/RemoveSound.h"
#include "game/data/LevelManager.h"

namespace hexpop {

namespace {

eng::Node* FindByName(eng::Node* n, std::string_view name) {
    if (!n) return nullptr;
    if (n->name() == name) return n;
    for (size_t i = 0; i < n->ChildCount(); ++i)
        if (eng::Node* f = FindByName(n->Child(i), name)) return f;
    return nullptr;
}

// The HUD's elf behind the deadline flinches, then idles again.
void Flinch(eng::World& world) {
    eng::Node* figure = FindByName(world.sceneRoot(), "elfin_gezhao");
    if (!figure) return;
    BubbleObjFx::PlayOnce(figure, "elfin_gezhao_hit", {});
    BubbleObjFx::Queue(figure, "elfin_gezhao_Static", true);
}

}  // namespace

eng::Node* BubbleDeadline::CreateBand(eng::Node* view, eng::Node* ballLayer) {
    if (!view) return nullptr;
    // The band is found again by the name set below, so a repeated call returns the existing one.
    if (eng::Node* existing = view->FindChild(kTag)) return existing;
    eng::PhysicsWorld& physics = view->world()->GetSystem<eng::PhysicsWorld>();
    // Both layers ignore every layer except each other: for l = 19 the first call enables the
    // pair, and for l = 8 the second does.
    for (int l = 0; l < eng::PhysicsWorld::kLayers; ++l) {
        physics.IgnoreLayerCollision(kBubbleLayer, l, l != kBandLayer);
        physics.IgnoreLayerCollision(kBandLayer, l, l != kBubbleLayer);
    }
    eng::Node* band = BubbleObjFx::Spawn(kTemplate, view);
    band->SetName(kTag);
    band->SetTag(kTag);
    band->SetLayer(kBandLayer);
    const eng::Vec3 p = band->localPosition();
    // Keeps the template's depth. At y = -3.0 and height 0.48 the box spans -3.24 to -2.76 in the
    // view's space.
    band->SetLocalPosition({0, kBandY, p.z});
    band->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    auto* box = band->AddComponent<eng::BoxCollider2D>();
    box->SetSize({kBandWidth, kBandHeight});
    box->SetTrigger(true);
    if (ballLayer && !ballLayer->GetComponent<eng::Rigidbody2D>())
        ballLayer->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    return band;
}

void BubbleDeadline::Arm(BubbleObj* bubble) {
    eng::Node* n = bubble->node();
    // A bubble already armed, falling or being removed is left untouched, so its layer and
    // collider don't change.
    if (n->GetComponent<BubbleDeadline>() || bubble->isFall || bubble->isRemove) return;
    n->SetLayer(kBubbleLayer);
    auto* circle = n->GetComponent<eng::CircleCollider2D>();
    if (!circle) circle = n->AddComponent<eng::CircleCollider2D>();
    circle->SetRadius(BubbleObjRemove::kFallRadius);
    circle->SetTrigger(true);
    n->AddComponent<BubbleDeadline>();
}

void BubbleDeadline::OnTriggerEnter2D(eng::Collider2D* other) {
    if (!other || !other->node()->CompareTag(kTag)) return;
    BubbleObj* b = node()->GetComponent<BubbleObj>();
    const BoardHooks& hooks = BoardHooks::Get();
    // Without a level flow the level counts as not won.
    const bool won = BoardHooks::Ask(hooks.HasLevelFlow, false) && BoardHooks::Ask(hooks.bWin, false);
    if (!b || b->isFall || b->isRemove || b->bflyobjstatePeople || won) return;
    // These checks come before the arming below, so a contact outside running play doesn't use up
    // a shot's free pass.
    if (!LevelManager::Instance().bstartbubble || !RemoveController::bwhileturestart) return;
    // A shot's first entry only sets the flag; its next entry gets past this test and drops it.
    if (!b->bflyobjstate) {
        b->bflyobjstate = true;
        return;
    }
    RemoveSound("sfx_bubbles_deadlline");
    b->FallBubble(true);
    Flinch(*node()->world());
    if (RemoveController* rc = RemoveController::Instance) rc->isFallBubbleCheck = true;
}

}  // namespace hexpop
