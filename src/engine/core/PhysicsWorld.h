#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
namespace detail {
struct PhysBody;
struct PhysicsImpl;
}  // namespace detail

// The 2D physics of one World (World::GetSystem<PhysicsWorld>()), stepped at the fixed step.
// 1 world unit = 1 metre. Each step: bodies take up the nodes moved by code, the simulation
// runs, moving bodies write their pose back to their nodes (ancestors first: a kinematic body
// rides on an ancestor body that moved, a dynamic one keeps its own pose), then the contacts
// the step found are delivered to the enabled behaviours of both nodes (OnCollisionEnter2D/
// Exit2D, OnTriggerEnter2D/Exit2D, in the order they happened). Callbacks may move, add and
// destroy anything. Contacts ended by a collider leaving the physics are delivered after the
// next step; an event whose other collider is already destroyed is dropped.
//
// Layers are Node::layer() (0..31); the layer matrix says which pairs collide (all, at first).
class PhysicsWorld final : public WorldSystem {
public:
    static constexpr int kLayers = 32;
    static constexpr uint32_t kAllLayers = 0xffffffffu;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The PhysicsWorld of the current World.
    static PhysicsWorld& Current();

    Vec2 gravity() const { return gravity_; }
    void SetGravity(Vec2 g);

    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // Bit b of the mask: layer `layer` collides with layer b.
    uint32_t GetLayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, uint32_t mask);

    // The collider at a world point on the given layers, nearest the viewer (smallest z) and
    // then the first created; null when there is none. Triggers count. Queries see the nodes
    // where they are now, not where the last step left them.
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);
    // Every collider at the point, nearest the viewer first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
    // Brings every body up to its node now (queries and steps do it themselves).
    void SyncTransforms();

    // Runs one step of dt seconds (the World calls it at the fixed step).
    void FixedStep(double dt) override;

    // Bodies and colliders in the simulation (for tests and tools).
    size_t BodyCount() const;
    size_t ColliderCount() const;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void UpdateColliderShape(Collider2D* c);
    void UpdateColliderFlags(Collider2D* c);
    detail::PhysBody* BodyFor(Rigidbody2D* rb);
    void BodyStateChanged(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    // Moves the colliders of rb's subtree onto the body each belongs to now.
    void RehomeColliders(Node* root);
    void Refilter();
    void SyncBody(detail::PhysBody* pb, std::vector<Collider2D*>* stillTriggers);
    void Rehome();
    void FindStillTriggers(const std::vector<Collider2D*>& triggers);

    Vec2 gravity_{0, -9.81f};
    uint32_t layerMasks_[kLayers];
    std::unique_ptr<detail::PhysicsImpl> impl_;
};

}  // namespace eng
