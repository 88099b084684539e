/*
 * Ends a bubble's fall by handing it to a barrel and removing it. Contacts with a catch area call
 * Land directly, and Update calls it for bubbles that rest, fall too long or slip below the catch
 * line.
 */
#include "game/bubbles/BubbleFall.h"

#include "engine/core/Collider2D.h"
#include "engine/core/Node.h"
#include "engine/core/Rigidbody2D.h"
#include "engine/core/World.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/RemoveSound.h"

namespace hexpop {

void BubbleFall::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.node) return;
    const int layer = collision.node->layer();
    if (layer >= kBarrelLayer && layer <= kLastBarrelLayer) {
        Land(collision.node->GetComponentInParent<MuTong>());
    } else if (layer == kRimLayer) {
        RemoveSound("b_bounce_bucket_hit");
    }
}

void BubbleFall::OnEnable() {
    // Each enabling restarts the time limit.
    since_ = eng::World::Current().time().time();
}

void BubbleFall::Update() {
    const eng::Vec3 p = node()->position();
    const auto* rb = node()->GetComponent<eng::Rigidbody2D>();
    const bool resting = rb && rb->simulated() && rb->IsSleeping();
    const bool tooLong = eng::World::Current().time().time() - since_ > kMaxSeconds;
    if (resting || tooLong || p.y < MuTong::CatchLineY() - kLostBelow) Land(MuTong::Under(p.x));
}

void BubbleFall::Land(MuTong* barrel) {
    BubbleObj* b = node()->GetComponent<BubbleObj>();
    // Contact and Update can both reach Land; the isRemove test keeps a removed bubble from being
    // credited again.
    if (!b || b->isRemove) return;
    if (barrel) barrel->RuDai(node()->position());
    b->RemoveBubble(true, 0, false, true);
}

}  // namespace hexpop
