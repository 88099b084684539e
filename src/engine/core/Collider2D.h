#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/PhysicsMaterial2D.h"

namespace eng {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
namespace detail {
struct PhysBody;
struct PhysFixture;
}  // namespace detail

struct ContactPoint2D {
    Vec2 point;   // world position of the contact
    Vec2 normal;  // unit normal pointing from the other collider towards the receiver
};

// What a behaviour learns about a collision, from its own point of view.
struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body (null when static)
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
    Node* node = nullptr;                   // the other collider's node
    // Velocity of the other collider's body minus the receiver's, at the contact, taken when
    // the contact began (before the step resolved it).
    Vec2 relativeVelocity;
    int contactCount = 0;  // 0 for an exit
    ContactPoint2D contacts[2];
};

// A 2D collision shape on a node. It belongs to the nearest Rigidbody2D on its node or an
// ancestor; without one it is a static collider that follows its node. It takes part in the
// physics while it is enabled on an active node. The shape is in the node's local space:
// offset and size scale with the node.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // The collider's own material; without one it uses its body's, else the default.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> m);
    // The body this collider moves with (null for a static collider without a Rigidbody2D).
    Rigidbody2D* attachedRigidbody() const;
    // True when the world point lies inside the shape (false while not in the physics).
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shape in the node's local space, before the node's scale.
    struct Shape {
        enum class Kind { Circle, Box } kind = Kind::Circle;
        Vec2 center;
        float radius = 0;
        Vec2 size;
    };
    virtual Shape LocalShape() const = 0;

protected:
    // Re-applies the shape after a property change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vec2 offset_{};
    std::optional<PhysicsMaterial2D> material_;
    PhysicsWorld* physics_ = nullptr;
    std::unique_ptr<detail::PhysFixture> fixture_;  // while in the physics
};

}  // namespace eng
