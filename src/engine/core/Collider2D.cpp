/*
 * Keeps a collider's entry in the physics world in step with its component. Enabling hands it to
 * the PhysicsWorld, which as a friend can reach physics_ and fixture_. The setters store the value
 * first and forward it only when physics_ is set, so they also work before that.
 */
#include "engine/core/Collider2D.h"

#include "engine/core/Node.h"
#include "engine/core/PhysicsInternal.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/World.h"

namespace eng {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    if (physics_) physics_->RemoveCollider(this);
}

void Collider2D::OnEnable() {
    if (node() && node()->world()) node()->world()->GetSystem<PhysicsWorld>().AddCollider(this);
}

void Collider2D::OnDisable() {
    if (physics_) physics_->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    if (physics_) physics_->RemoveCollider(this);
    // Cleared so the destructor does not remove the collider a second time.
    physics_ = nullptr;
}

void Collider2D::ShapeChanged() {
    if (physics_) physics_->UpdateColliderShape(this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (physics_) physics_->UpdateColliderFlags(this);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> m) {
    material_ = m;
    if (physics_) physics_->UpdateColliderFlags(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return fixture_ ? fixture_->body->rb : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!fixture_) return false;
    physics_->SyncBody(fixture_->body, nullptr);
    physics_->Rehome();
    // fixture_ is tested again because the sync and Rehome run in between.
    return fixture_ && fixture_->fixture->TestPoint(detail::ToB2(p));
}

}  // namespace eng
