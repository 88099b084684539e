#pragma once
// Box2D bookkeeping shared by PhysicsWorld, Rigidbody2D and the colliders. Never included by
// headers the game sees.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Collider2D;
class Node;
class Rigidbody2D;
}  // namespace eng

namespace eng::detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// One Box2D body: a Rigidbody2D's, or the implicit static body of a collider without one.
struct PhysBody {
    b2Body* body = nullptr;
    Node* node = nullptr;         // the node whose pose the body shares
    Rigidbody2D* rb = nullptr;    // null for an implicit static body
    Collider2D* owner = nullptr;  // the collider an implicit body belongs to
    std::vector<Collider2D*> colliders;
    // The node pose the body last agreed with (world position, rotation in degrees); a node
    // found elsewhere was moved by code and the body follows it.
    Affine syncedMatrix;
    Vec2 syncedPos;
    float syncedAngle = 0;
    size_t slot = 0;
};

// One collider's fixture and the inputs its shape was built from.
struct PhysFixture {
    b2Fixture* fixture = nullptr;
    PhysBody* body = nullptr;
    Affine nodeMatrix;    // the collider node's world matrix when the shape was built
    Vec2 bodyPos;         // the body pose then
    float bodyAngle = 0;  // radians
    Affine rel;           // the shape's frame in the body's frame
    int layer = 0;
    Node* parent = nullptr;  // the collider node's parent then
};

}  // namespace eng::detail
