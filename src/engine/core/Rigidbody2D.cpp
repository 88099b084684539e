/*
 * Component in front of a Box2D body that need not exist yet. Setters store the value in the
 * component and, once there is a body, pass it to Box2D or report it through BodyStateChanged;
 * getters prefer the live body. OnEnable obtains the body from the PhysicsWorld, OnDisable only
 * reports the change, and OnDestroy or the destructor removes it. Angles are degrees here and
 * radians in Box2D.
 */
#include "engine/core/Rigidbody2D.h"

#include "engine/core/Node.h"
#include "engine/core/PhysicsInternal.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/World.h"

namespace eng {

using detail::FromB2;
using detail::ToB2;

Rigidbody2D::~Rigidbody2D() {
    // Null once OnDestroy has run, so the body is not removed twice.
    if (physics_) physics_->RemoveBody(this);
}

void Rigidbody2D::OnEnable() {
    if (!node() || !node()->world()) return;
    PhysicsWorld& pw = node()->world()->GetSystem<PhysicsWorld>();
    // Must be read before BodyFor, which supplies the body; enabling again with a body in place
    // skips the collider move.
    const bool created = !body_;
    pw.BodyFor(this);
    pw.BodyStateChanged(this);
    // Colliders that were static (or on a body further up) now move with this one.
    if (created) pw.RehomeColliders(node());
}

void Rigidbody2D::OnDisable() {
    if (physics_) physics_->BodyStateChanged(this);
}

void Rigidbody2D::OnDestroy() {
    if (!physics_) return;
    // Keep what the body knew for anyone still reading the component this frame.
    if (body_) {
        velocity_ = FromB2(body_->body->GetLinearVelocity());
        angularVelocity_ = body_->body->GetAngularVelocity() * kRad2Deg;
    }
    physics_->RemoveBody(this);
    physics_ = nullptr;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
    type_ = t;
    if (physics_) physics_->BodyStateChanged(this);
}

void Rigidbody2D::SetGravityScale(float s) {
    gravityScale_ = s;
    // Box2D does not move sleeping bodies, so one at rest would not react to the new gravity until
    // woken.
    if (body_) body_->body->SetGravityScale(s), body_->body->SetAwake(true);
}

void Rigidbody2D::SetMass(float kg) {
    // Stays above zero because AddForce divides by it.
    mass_ = kg > 0 ? kg : 1e-4f;
    if (body_ && body_->body->GetType() == b2_dynamicBody) {
        b2MassData md;
        body_->body->GetMassData(&md);
        // Inertia scales with mass to keep the distribution: mass 2 and inertia 3 set to mass 4
        // gives inertia 6.
        if (md.mass > 0) md.I *= mass_ / md.mass;
        md.mass = mass_;
        body_->body->SetMassData(&md);
    }
}

void Rigidbody2D::SetDrag(float d) {
    // Negative damping would speed the body up.
    drag_ = d < 0 ? 0 : d;
    if (body_) body_->body->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float d) {
    angularDrag_ = d < 0 ? 0 : d;
    if (body_) body_->body->SetAngularDamping(angularDrag_);
}

Vec2 Rigidbody2D::velocity() const {
    // The stored value serves only without a body, since the simulation changes the live one.
    return body_ ? FromB2(body_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_) body_->body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->body->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degPerSecond) {
    angularVelocity_ = degPerSecond;
    if (body_) body_->body->SetAngularVelocity(degPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_) {
        // Before the body exists an impulse still changes the starting velocity.
        if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!body_) {
        // The point is ignored, so an impulse here adds no spin.
        AddForce(force, mode);
        return;
    }
    if (mode == ForceMode2D::Impulse)
        body_->body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        body_->body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->body->ApplyAngularImpulse(torque, true);
    else
        body_->body->ApplyTorque(torque, true);
}

void Rigidbody2D::SetFreezeRotation(bool f) {
    freezeRotation_ = f;
    if (body_) body_->body->SetFixedRotation(f);
}

bool Rigidbody2D::IsSleeping() const {
    // Without a body the answer is awake.
    return body_ ? !body_->body->IsAwake() : false;
}
void Rigidbody2D::Sleep() {
    if (body_) body_->body->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
    if (body_) body_->body->SetAwake(true);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    // Disallowing sleep also wakes the body in Box2D.
    if (body_) body_->body->SetSleepingAllowed(allowed);
}

void Rigidbody2D::SetSimulated(bool s) {
    simulated_ = s;
    if (physics_) physics_->BodyStateChanged(this);
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> m) {
    // Stored even without a body; colliders already attached are then updated one by one.
    material_ = m;
    if (body_ && physics_)
        for (Collider2D* c : body_->colliders) physics_->UpdateColliderFlags(c);
}

Vec2 Rigidbody2D::position() const {
    // The simulated pose is preferred to the node's, which is only the fallback without a body.
    if (body_) return FromB2(body_->body->GetPosition());
    return node() ? node()->position().xy() : Vec2{};
}

float Rigidbody2D::rotation() const {
    if (body_) return body_->body->GetAngle() * kRad2Deg;
    return node() ? node()->rotation() : 0;
}

}  // namespace eng
