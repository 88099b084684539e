#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/PhysicsMaterial2D.h"

namespace eng {

class PhysicsWorld;
namespace detail {
struct PhysBody;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A physics body that moves its node. Dynamic bodies fall and collide and write their
// position and rotation back to the node after each step; kinematic bodies move only by
// their velocity; static ones stay where their node is. Moving the node or an ancestor from
// code between steps teleports the body. Below a body that moved in the step, a kinematic body
// rides along (its velocity adds to the ride) and a dynamic one keeps its own world pose. The colliders of
// the node and of its descendants (up to the next body) move with it. Properties may be set at any time,
// before or after the body exists.
//
// Units: metres (world units), seconds, degrees; mass in kilograms (explicit, default 1; the
// colliders only decide the centre of mass and the rotational inertia).
class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D t);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float s);
    float mass() const { return mass_; }
    void SetMass(float kg);
    // Linear and angular drag (Box2D damping: v *= 1 / (1 + dt x drag) each step).
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degPerSecond);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool f);

    // A resting body sleeps until something touches it or it is given a velocity or force.
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void Sleep();
    void WakeUp();
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);

    // A body that is not simulated takes no part in the physics (its colliders neither).
    bool simulated() const { return simulated_; }
    void SetSimulated(bool s);

    // Material for the body's colliders that have none of their own.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> m);

    // The body's world position and rotation (the node's until the body exists).
    Vec2 position() const;
    float rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void ApplyAll();
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    bool freezeRotation_ = false;
    bool sleepingAllowed_ = true;
    bool simulated_ = true;
    std::optional<PhysicsMaterial2D> material_;
    PhysicsWorld* physics_ = nullptr;
    detail::PhysBody* body_ = nullptr;
};

}  // namespace eng
