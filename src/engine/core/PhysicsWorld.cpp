/*
 * Keeps a Box2D world and the node tree in agreement. A fixed step pushes poses changed by code
 * into the bodies, runs the solver, writes moving bodies back to their nodes and then delivers the
 * contact events recorded meanwhile. A collider joins the nearest Rigidbody2D at or above its
 * node, or gets an implicit static body of its own. Bodies and fixtures remember the poses they
 * last agreed with, which is how a later pass tells what moved. Box2D refuses structural changes
 * while it steps, so contact callbacks record events and colliders that change body wait in a
 * queue.
 */
#include "engine/core/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/core/Collider2D.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/PhysicsInternal.h"
#include "engine/core/Rigidbody2D.h"

namespace eng {
namespace detail {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Smallest half extent or radius of a shape: Box2D welds points closer than its linear slop.
constexpr float kMinExtent = 0.005f;
constexpr float kShapeTolerance = 1e-5f;

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
PhysBody* BodyOf(b2Body* b) {
    return reinterpret_cast<PhysBody*>(b->GetUserData().pointer);
}

}  // namespace

// Box2D refreshes broad-phase boxes a whole body at a time (SetTransform), which makes changing
// one of a body's many fixtures cost them all; its protected per-fixture Synchronize does one.
struct FixtureSync : b2Fixture {
    // Passing the current transform as both the old and the new one gives the proxy a box around
    // the present shape, with no swept motion in it.
    static void Refresh(b2Fixture* f, b2BroadPhase* broadPhase) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        (f->*(&FixtureSync::Synchronize))(broadPhase, xf, xf);
    }
};

namespace {

// The tolerance grows with the values compared: near 1 it is about 3e-5, near 100 about 2e-3. This
// absorbs the rounding of a matrix inverse and product far from the origin.
bool Near(const Affine& a, const Affine& b) {
    auto close = [](float x, float y) {
        return std::fabs(x - y) <= kShapeTolerance * (1 + std::fabs(x) + std::fabs(y));
    };
    return close(a.a, b.a) && close(a.b, b.b) && close(a.c, b.c) && close(a.d, b.d) && close(a.tx, b.tx) &&
           close(a.ty, b.ty);
}

}  // namespace

// A copy of what a contact looked like when it was reported, since the Box2D contact may be gone
// by delivery. The colliders are held as Refs because an earlier callback may have destroyed them.
struct Event {
    enum class Kind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    Kind kind;
    Ref<Collider2D> a, b;
    int pointCount = 0;
    Vec2 points[2];
    Vec2 normal;  // from a towards b
    Vec2 velA, velB;
};

// Box2D user data points at the PhysBody objects, so they live behind unique_ptr and keep their
// address when the vector grows or reorders. It serves as both listener and filter of its own
// world.
struct PhysicsImpl final : b2ContactListener, b2ContactFilter {
    PhysicsImpl() : world(b2Vec2(0, -9.81f)) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    b2World world;
    // Points at the owner's mask array rather than a copy, so a mask edit is seen by the next
    // filter call.
    const uint32_t* masks = nullptr;
    std::vector<std::unique_ptr<PhysBody>> bodies;
    size_t colliderCount = 0;
    std::vector<Event> events;
    std::vector<Ref<Collider2D>> rehome;                // colliders found on the wrong body by a sync
    std::vector<std::pair<int, PhysBody*>> writeOrder;  // moving bodies by node depth, each step
    // Trigger overlaps between two non-dynamic bodies, which Box2D does not look for: keyed
    // by the colliders' ids.
    std::map<std::pair<uint64_t, uint64_t>, std::pair<Ref<Collider2D>, Ref<Collider2D>>> manualPairs;

    // Layers outside the table collide with everything. For layers 2 and 5 the answer is bit 5 of
    // masks[2]; one lookup is enough because the mask setters write both directions of a pair.
    bool LayersCollide(int la, int lb) const {
        if (la < 0 || la >= PhysicsWorld::kLayers || lb < 0 || lb >= PhysicsWorld::kLayers) return true;
        return (masks[la] >> lb) & 1u;
    }

    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider2D* a = ColliderOf(fa);
        const Collider2D* b = ColliderOf(fb);
        return LayersCollide(a->node()->layer(), b->node()->layer());
    }

    // Runs inside Box2D callbacks, where bodies and fixtures must not be changed, so it just
    // queues an event. Destroying a touching fixture outside the step also ends up here; that
    // event waits for the next FixedStep.
    void Record(b2Contact* contact, bool begin) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Event e;
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        e.kind = trigger ? (begin ? Event::Kind::TriggerEnter : Event::Kind::TriggerExit)
                         : (begin ? Event::Kind::CollisionEnter : Event::Kind::CollisionExit);
        e.a = ColliderOf(fa);
        e.b = ColliderOf(fb);
        b2Body* ba = fa->GetBody();
        b2Body* bb = fb->GetBody();
        // Only a starting solid contact has a manifold worth keeping; exits and triggers leave
        // pointCount at 0.
        if (begin && !trigger) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
            for (int i = 0; i < e.pointCount; ++i) e.points[i] = FromB2(wm.points[i]);
            e.normal = FromB2(wm.normal);
        }
        // Velocity at the contact point includes spin: a body turning at 2 rad/s adds 1 unit per
        // second at a point 0.5 from its centre. Without a point, the velocity of the centre of
        // mass has to do.
        if (e.pointCount > 0) {
            e.velA = FromB2(ba->GetLinearVelocityFromWorldPoint(ToB2(e.points[0])));
            e.velB = FromB2(bb->GetLinearVelocityFromWorldPoint(ToB2(e.points[0])));
        } else {
            e.velA = FromB2(ba->GetLinearVelocity());
            e.velB = FromB2(bb->GetLinearVelocity());
        }
        events.push_back(std::move(e));
    }
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }

    PhysBody* NewBody(Node* node, Rigidbody2D* rb, Collider2D* owner, const b2BodyDef& def) {
        auto pb = std::make_unique<PhysBody>();
        pb->node = node;
        pb->rb = rb;
        pb->owner = owner;
        // The slot equals the index in bodies, which lets DeleteBody find the entry without a
        // search.
        pb->slot = bodies.size();
        b2BodyDef d = def;
        d.userData.pointer = reinterpret_cast<uintptr_t>(pb.get());
        pb->body = world.CreateBody(&d);
        // The body starts out in agreement with its node, so the first SyncBody sees no move
        // unless the node changes in between.
        pb->syncedMatrix = node->worldMatrix();
        pb->syncedPos = FromB2(d.position);
        pb->syncedAngle = d.angle * kRad2Deg;
        bodies.push_back(std::move(pb));
        return bodies.back().get();
    }

    // Destroying the body ends its touching contacts, and Record then takes Refs to the colliders,
    // so those must still be alive here. The last entry fills the gap: with five bodies, deleting
    // slot 1 moves the body from slot 4 to slot 1 and updates its slot. Callers must not use pb
    // afterwards.
    void DeleteBody(PhysBody* pb) {
        world.DestroyBody(pb->body);
        const size_t slot = pb->slot;
        if (slot + 1 != bodies.size()) {
            bodies[slot] = std::move(bodies.back());
            bodies[slot]->slot = slot;
        }
        bodies.pop_back();
    }
};

}  // namespace detail

using detail::FromB2;
using detail::PhysBody;
using detail::PhysFixture;
using detail::ToB2;

namespace {

// Mass is explicit: the fixtures decide the centre and the inertia's shape only.
void ApplyMass(PhysBody* pb) {
    // Static and kinematic bodies have no use for mass, and implicit bodies have no Rigidbody2D to
    // take it from.
    if (!pb->rb || pb->body->GetType() != b2_dynamicBody) return;
    // Recompute from the fixtures first, so that the scaling below starts from their area and not
    // from a mass set earlier. With density 1, fixtures of area 2 and inertia 3 under a
    // Rigidbody2D of mass 10 give k = 5 and inertia 15.
    pb->body->ResetMassData();
    b2MassData md;
    pb->body->GetMassData(&md);
    // The floor keeps the mass positive; Box2D would replace a mass of zero or less with 1.
    const float mass = std::max(pb->rb->mass(), 1e-4f);
    if (md.mass > 0) {
        const float k = mass / md.mass;
        md.mass = mass;
        md.I *= k;
    } else {
        // No fixture contributes mass, so there is no inertia to scale: the mass sits at the
        // body's origin.
        md.mass = mass;
        md.center = b2Vec2(0, 0);
        md.I = 0;
    }
    pb->body->SetMassData(&md);
}

// The collider's own material wins over its body's; with neither, the defaults of
// PhysicsMaterial2D apply. BuildShape's counterpart for surface values, read when a fixture is
// made and again by UpdateColliderFlags.
PhysicsMaterial2D MaterialOf(const Collider2D* c) {
    if (c->sharedMaterial()) return *c->sharedMaterial();
    if (const Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->sharedMaterial())
        return *rb->sharedMaterial();
    return {};
}

// The collider's shape in its body's frame.
void BuildShape(const Collider2D* c, const Affine& rel, b2CircleShape& circle, b2PolygonShape& poly,
                bool& isCircle) {
    const Collider2D::Shape s = c->LocalShape();
    // The offset is added before rel is applied, so it scales and turns with the collider's node.
    const Vec2 centre = s.center + c->offset();
    if (s.kind == Collider2D::Shape::Kind::Circle) {
        isCircle = true;
        circle.m_p = ToB2(rel.Apply(centre));
        // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale
        // (2, 3) becomes 1.5.
        circle.m_radius =
            std::max(detail::kMinExtent, std::fabs(s.radius) * std::max(rel.ScaleX(), rel.ScaleY()));
        return;
    }
    isCircle = false;
    const Vec2 h{std::fabs(s.size.x) / 2, std::fabs(s.size.y) / 2};
    // The minimum is divided by the scale because rel multiplies it back in: at scale 0.1 the
    // local half extent is held at 0.05 or more, which is 0.005 in the body's frame. The inner
    // 1e-6 avoids a division by zero.
    const float sx = rel.ScaleX(), sy = rel.ScaleY();
    // Keep the box from collapsing below Box2D's welding distance.
    const Vec2 hh{std::max(h.x, detail::kMinExtent / std::max(sx, 1e-6f)),
                  std::max(h.y, detail::kMinExtent / std::max(sy, 1e-6f))};
    // Transforming the four corners lets the shape take rotation, skew and uneven scale. A
    // mirrored scale reverses their order, which does not matter because Set builds the convex
    // hull itself.
    b2Vec2 pts[4] = {ToB2(rel.Apply(centre + Vec2{-hh.x, -hh.y})),
                     ToB2(rel.Apply(centre + Vec2{hh.x, -hh.y})), ToB2(rel.Apply(centre + Vec2{hh.x, hh.y})),
                     ToB2(rel.Apply(centre + Vec2{-hh.x, hh.y}))};
    poly.Set(pts, 4);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::PhysicsImpl>()) {
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), kAllLayers);
    // The filter reads this array through a raw pointer, so it has to be in place before anything
    // can collide.
    impl_->masks = layerMasks_;
    impl_->world.SetGravity(ToB2(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the physics forget their bodies; Box2D frees the rest.
    for (auto& pb : impl_->bodies) {
        // Implicit static bodies have no Rigidbody2D, so for them just the collider side is
        // cleared.
        if (pb->rb) {
            pb->rb->body_ = nullptr;
            pb->rb->physics_ = nullptr;
        }
        for (Collider2D* c : pb->colliders) {
            // This frees the bookkeeping record; the Box2D fixture itself goes with the world.
            c->fixture_.reset();
            c->physics_ = nullptr;
        }
    }
    // The world is the first member of PhysicsImpl and so is destroyed last, after the event list.
    // With the listener cleared, no contact callback can reach that list.
    impl_->world.SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().GetSystem<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(Vec2 g) {
    gravity_ = g;
    impl_->world.SetGravity(ToB2(g));
    // A sleeping body ignores the new gravity until something wakes it.
    for (auto& pb : impl_->bodies)
        if (pb->body->GetType() == b2_dynamicBody) pb->body->SetAwake(true);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) {
        Log::Error("IgnoreLayerCollision: layer out of range (" + std::to_string(a) + ", " +
                   std::to_string(b) + ")");
        return;
    }
    // Both rows are changed to keep the table symmetric: ignoring 2 and 5 clears bit 5 of row 2
    // and bit 2 of row 5.
    if (ignore) {
        layerMasks_[a] &= ~(1u << b);
        layerMasks_[b] &= ~(1u << a);
    } else {
        layerMasks_[a] |= 1u << b;
        layerMasks_[b] |= 1u << a;
    }
    // Box2D does not ask the filter again about existing contacts unless they are flagged, so a
    // mask change alone would leave touching pairs as they were.
    Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // Answers the same way as LayersCollide, which lets out-of-range layers collide.
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return !((layerMasks_[a] >> b) & 1u);
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    return layer >= 0 && layer < kLayers ? layerMasks_[layer] : kAllLayers;
}

// Sets the whole row of layer and mirrors it into the others, so it also overrides what they held
// for this layer. For layer 3 with mask 1, row 3 keeps bit 0 alone, and bit 3 is cleared in the
// rows of the other layers except row 0, where it is set.
void PhysicsWorld::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= kLayers) return;
    for (int b = 0; b < kLayers; ++b) {
        const bool on = (mask >> b) & 1u;
        if (on) {
            layerMasks_[layer] |= 1u << b;
            layerMasks_[b] |= 1u << layer;
        } else {
            layerMasks_[layer] &= ~(1u << b);
            layerMasks_[b] &= ~(1u << layer);
        }
    }
    Refilter();
}

// Refiltering flags the fixtures' contacts for a new check and makes the broad phase look again
// for pairs that were refused before. Both take effect in the next step.
void PhysicsWorld::Refilter() {
    for (auto& pb : impl_->bodies)
        for (b2Fixture* f = pb->body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

size_t PhysicsWorld::BodyCount() const {
    return impl_->bodies.size();
}
size_t PhysicsWorld::ColliderCount() const {
    return impl_->colliderCount;
}

// --- bodies --------------------------------------------------------------------------------

namespace {
b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Searches from the collider's own node upwards. Destruction is deferred to the end of the frame,
// so nodes and bodies on their way out are still in the tree and must be skipped. A disabled or
// unsimulated Rigidbody2D still counts.
Rigidbody2D* NearestBody(const Collider2D* c) {
    for (Node* n = c->node(); n; n = n->parent()) {
        if (n->IsDestroying()) continue;
        for (size_t i = 0; i < n->ComponentCount(); ++i)
            if (auto* rb = dynamic_cast<Rigidbody2D*>(n->ComponentAt(i)); rb && !rb->IsDestroying())
                return rb;
    }
    return nullptr;
}
}  // namespace

// Makes the body on first need, so a collider added before its Rigidbody2D has one can trigger the
// creation. Later calls return the same body.
PhysBody* PhysicsWorld::BodyFor(Rigidbody2D* rb) {
    if (rb->body_) return rb->body_;
    if (impl_->world.IsLocked()) throw std::logic_error("physics body created during the physics step");
    Node* n = rb->node();
    b2BodyDef def;
    def.type = ToB2(rb->type_);
    // The starting state comes from the node and from the values stored in the component. Angles
    // are degrees on the engine side and radians in Box2D.
    def.position = ToB2(n->position().xy());
    def.angle = n->rotation() * kDeg2Rad;
    def.linearVelocity = ToB2(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    def.gravityScale = rb->gravityScale_;
    def.fixedRotation = rb->freezeRotation_;
    def.allowSleep = rb->sleepingAllowed_;
    def.enabled = rb->simulated_ && rb->isActiveAndEnabled();
    rb->physics_ = this;
    rb->body_ = impl_->NewBody(n, rb, nullptr, def);
    // There are no fixtures yet, so this settles the mass alone; AddCollider repeats it once there
    // is a shape to give inertia.
    ApplyMass(rb->body_);
    return rb->body_;
}

void PhysicsWorld::BodyStateChanged(Rigidbody2D* rb) {
    PhysBody* pb = rb->body_;
    // Nothing to update: BodyFor reads the same fields when the body is made.
    if (!pb) return;
    b2Body* b = pb->body;
    const bool enabled = rb->simulated_ && rb->isActiveAndEnabled() && !rb->IsDestroying();
    if (b->IsEnabled() != enabled) {
        if (enabled) {
            // Take up wherever the node went while the body was out of the simulation.
            b->SetTransform(ToB2(pb->node->position().xy()), pb->node->rotation() * kDeg2Rad);
            // Record the pose just handed over, so that the next SyncBody does not take it for a
            // new move.
            pb->syncedMatrix = pb->node->worldMatrix();
            pb->syncedPos = pb->node->position().xy();
            pb->syncedAngle = pb->node->rotation();
        }
        // Enabling creates the broad-phase proxies at the body's current transform, hence the move
        // above comes first.
        b->SetEnabled(enabled);
    }
    if (b->GetType() != ToB2(rb->type_)) {
        b->SetType(ToB2(rb->type_));
        // Changing the type makes Box2D recompute the mass from the fixtures, which would lose the
        // explicit one.
        ApplyMass(pb);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    PhysBody* pb = rb->body_;
    if (!pb) return;
    // Work on a copy, because the body's own list is cleared and then deleted with it.
    std::vector<Collider2D*> orphans = pb->colliders;
    for (Collider2D* c : orphans) {
        impl_->colliderCount--;
        // AddCollider returns early for a collider that has a fixture record, so it must be gone
        // before the re-adding below. The Box2D fixtures are destroyed along with the body.
        c->fixture_.reset();
    }
    pb->colliders.clear();
    // Cleared before the colliders are re-added. Unless rb or its node is already being destroyed,
    // NearestBody finds it again and BodyFor builds it a new body.
    rb->body_ = nullptr;
    impl_->DeleteBody(pb);
    // Colliders that stay find the next body up, or become static.
    for (Collider2D* c : orphans)
        if (!c->IsDestroying() && !c->node()->IsDestroying() && c->isActiveAndEnabled()) AddCollider(c);
}

void PhysicsWorld::RehomeColliders(Node* root) {
    std::vector<Collider2D*> list;
    root->GetComponentsInChildren<Collider2D>(list, false);
    for (Collider2D* c : list) {
        if (!c->fixture_) continue;
        // An implicit static body has a null rb, which matches a null result, so a collider that
        // still has no body above it is left alone.
        if (NearestBody(c) != c->fixture_->body->rb) {
            RemoveCollider(c);
            AddCollider(c);
        }
    }
}

// --- colliders -----------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D* c) {
    // Adding twice is harmless; the existing fixture stays.
    if (c->fixture_) return;
    if (impl_->world.IsLocked()) throw std::logic_error("collider added during the physics step");
    c->physics_ = this;
    Rigidbody2D* rb = NearestBody(c);
    PhysBody* pb;
    if (rb) {
        pb = BodyFor(rb);
    } else {
        // The implicit body takes the node's pose, which leaves mainly the node's scale for rel to
        // carry.
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(c->node()->position().xy());
        def.angle = c->node()->rotation() * kDeg2Rad;
        pb = impl_->NewBody(c->node(), nullptr, c, def);
    }
    auto pf = std::make_unique<PhysFixture>();
    // These are the inputs the shape is built from; SyncBody compares them later to decide whether
    // it has to be rebuilt.
    pf->body = pb;
    pf->nodeMatrix = c->node()->worldMatrix();
    pf->bodyPos = FromB2(pb->body->GetPosition());
    pf->bodyAngle = pb->body->GetAngle();
    pf->layer = c->node()->layer();
    pf->parent = c->node()->parent();
    // Brings the node's matrix into the body's frame. The body has no scale, so the node's scale
    // ends up in the shape: with an unrotated body at (3, 1) and a node at (5, 1) scaled by 2, rel
    // moves by (2, 0) and scales by 2.
    pf->rel = Affine::Trs(pf->bodyPos, pf->bodyAngle * kRad2Deg, {1, 1}).Inverse() * pf->nodeMatrix;
    const Affine& rel = pf->rel;
    b2CircleShape circle;
    b2PolygonShape poly;
    bool isCircle = true;
    BuildShape(c, rel, circle, poly, isCircle);
    const PhysicsMaterial2D m = MaterialOf(c);
    b2FixtureDef def;
    def.shape = isCircle ? static_cast<const b2Shape*>(&circle) : &poly;
    // Density 1 makes Box2D's mass equal to the area, and ApplyMass scales the total to the
    // Rigidbody2D's mass.
    def.density = 1;
    def.friction = m.friction;
    def.restitution = m.bounciness;
    def.isSensor = c->isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    // Box2D clones the shape, so the local circle and polygon may go out of scope.
    pf->fixture = pb->body->CreateFixture(&def);
    c->fixture_ = std::move(pf);
    pb->colliders.push_back(c);
    impl_->colliderCount++;
    ApplyMass(pb);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    if (!c->fixture_) return;
    if (impl_->world.IsLocked()) throw std::logic_error("collider removed during the physics step");
    PhysBody* pb = c->fixture_->body;
    // Ending a touching contact makes Record take a Ref to c, so the collider must still be alive
    // when it is removed.
    pb->body->DestroyFixture(c->fixture_->fixture);
    c->fixture_.reset();
    impl_->colliderCount--;
    pb->colliders.erase(std::remove(pb->colliders.begin(), pb->colliders.end(), c), pb->colliders.end());
    // Owner is set for implicit bodies alone, and such a body has no purpose without its collider.
    // A Rigidbody2D's body stays and gets its inertia from the remaining shapes.
    if (pb->owner == c)
        impl_->DeleteBody(pb);
    else
        ApplyMass(pb);
}

// Rewrites the existing shape in place. Replacing the fixture would end its contacts and start
// them again, and the game would hear an exit and an enter for a mere change of size.
void PhysicsWorld::UpdateColliderShape(Collider2D* c) {
    PhysFixture* pf = c->fixture_.get();
    if (!pf) return;
    b2Body* body = pf->body->body;
    pf->nodeMatrix = c->node()->worldMatrix();
    pf->bodyPos = FromB2(body->GetPosition());
    pf->bodyAngle = body->GetAngle();
    pf->rel = Affine::Trs(pf->bodyPos, pf->bodyAngle * kRad2Deg, {1, 1}).Inverse() * pf->nodeMatrix;
    const Affine& rel = pf->rel;
    b2CircleShape circle;
    b2PolygonShape poly;
    bool isCircle = true;
    BuildShape(c, rel, circle, poly, isCircle);
    b2Shape* shape = pf->fixture->GetShape();
    // The new geometry can be copied in only where the fixture's shape is of the same kind.
    if (isCircle && shape->GetType() == b2Shape::e_circle) {
        auto* s = static_cast<b2CircleShape*>(shape);
        s->m_p = circle.m_p;
        s->m_radius = circle.m_radius;
    } else if (!isCircle && shape->GetType() == b2Shape::e_polygon) {
        *static_cast<b2PolygonShape*>(shape) = poly;
    }
    // Re-synchronise this fixture's broad-phase proxy; contacts carry on.
    detail::FixtureSync::Refresh(
        pf->fixture, &const_cast<b2ContactManager&>(impl_->world.GetContactManager()).m_broadPhase);
    // The area and centre may have changed, and with them the inertia.
    ApplyMass(pf->body);
}

void PhysicsWorld::UpdateColliderFlags(Collider2D* c) {
    PhysFixture* pf = c->fixture_.get();
    if (!pf) return;
    const PhysicsMaterial2D m = MaterialOf(c);
    pf->fixture->SetFriction(m.friction);
    pf->fixture->SetRestitution(m.bounciness);
    if (pf->fixture->IsSensor() != c->isTrigger()) pf->fixture->SetSensor(c->isTrigger());
    // A contact stores its mixed friction and restitution when it is made, so those already on the
    // body have to recompute them from the fixtures.
    for (b2ContactEdge* e = pf->body->body->GetContactList(); e; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
}

// --- queries -------------------------------------------------------------------------------

namespace {
// The box query yields candidates by bounding box; TestPoint then decides by the real shape.
// Layers outside the table pass whatever the mask.
struct PointQuery final : b2QueryCallback {
    b2Vec2 point;
    uint32_t mask;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
        Collider2D* c = detail::ColliderOf(f);
        const int layer = c->node()->layer();
        const bool onMask = layer < 0 || layer >= PhysicsWorld::kLayers || ((mask >> layer) & 1u);
        if (onMask && f->TestPoint(point)) hits.push_back(c);
        // Returning false would stop the query at the first candidate.
        return true;
    }
};
}  // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    // Nodes may have been moved by code since the last step, and the query must see them where
    // they are now. This can move colliders between bodies, so it must not run while the world is
    // stepping.
    SyncTransforms();
    PointQuery q;
    q.point = ToB2(point);
    q.mask = layerMask;
    b2AABB box;
    box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
    impl_->world.QueryAABB(&q, box);
    // The broad phase reports hits in no useful order. Nearest to the viewer comes first, and
    // equal depths fall back to the lower id, meaning the object created earlier.
    std::sort(q.hits.begin(), q.hits.end(), [](Collider2D* a, Collider2D* b) {
        const float za = a->node()->worldZ(), zb = b->node()->worldZ();
        return za != zb ? za < zb : a->id() < b->id();
    });
    return q.hits;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

// --- the step ------------------------------------------------------------------------------

namespace {

// Exact on purpose, unlike Near: it asks whether the node was touched at all, and an untouched
// cached matrix compares equal.
bool SameMatrix(const Affine& a, const Affine& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

int Depth(const Node* n) {
    int d = 0;
    for (const Node* p = n->parent(); p; p = p->parent()) ++d;
    return d;
}

// Puts the node where the step left its body. Called ancestors first, so a node that an
// ancestor's write-back has just carried (its matrix no longer the one the body was synced
// to) is seen as carried: a kinematic body adds its own motion of the step to where it was
// carried and its body follows the node; a dynamic body is simulated in the world and keeps
// its own pose.
void WriteBack(PhysBody* pb) {
    b2Body* b = pb->body;
    if (b->GetType() == b2_staticBody) return;
    Node* n = pb->node;
    const bool carried = !SameMatrix(n->worldMatrix(), pb->syncedMatrix);
    // A sleeping body has not moved, so unless its node was carried there is nothing to write.
    if (!carried && !b->IsAwake()) return;
    const Vec2 p = FromB2(b->GetPosition());
    const float a = b->GetAngle() * kRad2Deg;
    if (!carried) {
        // Writing just what changed avoids needless transform updates; z belongs to the node, as
        // the physics is flat.
        if (p != pb->syncedPos) n->SetPosition(Vec3{p, n->position().z});
        if (a != pb->syncedAngle) n->SetRotation(a);
    } else if (b->GetType() == b2_kinematicBody) {
        const Vec3 at = n->position();
        // Adds the step's own motion to the carried place: a node carried from x = 2 to 5, whose
        // body moved from 2 to 2.5, ends at 5.5, and the body is then set to 5.5 too.
        if (p != pb->syncedPos) n->SetPosition(Vec3{at.xy() + (p - pb->syncedPos), at.z});
        if (a != pb->syncedAngle) n->SetRotation(n->rotation() + (a - pb->syncedAngle));
        const Vec2 np = n->position().xy();
        const float na = n->rotation();
        if (np != p || na != a) b->SetTransform(ToB2(np), na * kDeg2Rad);
    } else {
        // This undoes the carrying: the world pose from the solver wins over the ancestor's move.
        n->SetPosition(Vec3{p, n->position().z});
        n->SetRotation(a);
    }
    // Read back from the node and not from p and a, since the trip through local coordinates can
    // round. Otherwise the next SyncBody would take the difference for a move by code.
    pb->syncedMatrix = n->worldMatrix();
    pb->syncedPos = {pb->syncedMatrix.tx, pb->syncedMatrix.ty};
    pb->syncedAngle = n->rotation();
}

void Deliver(Collider2D* self, Collider2D* other, const detail::Event& e, bool selfIsA) {
    using Kind = detail::Event::Kind;
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.otherRigidbody = self->attachedRigidbody();
    col.node = other->node();
    // Velocity of the other as seen from self. If self falls at (0, -5) onto a resting floor this
    // is (0, 5), and the normal below points from the floor up to self.
    col.relativeVelocity = selfIsA ? e.velB - e.velA : e.velA - e.velB;
    col.contactCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) col.contacts[i] = {e.points[i], selfIsA ? -e.normal : e.normal};

    // The collider's node and its body's node hear it; gather first, since a callback may
    // destroy or add anything.
    std::vector<Ref<Component>> receivers;
    auto gather = [&](Node* n) {
        for (size_t i = 0; i < n->ComponentCount(); ++i)
            if (Component* c = n->ComponentAt(i); c->IsBehaviour()) receivers.emplace_back(c);
    };
    gather(self->node());
    // When the body sits on the collider's own node its components are already gathered and must
    // not hear the event twice.
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->node() != self->node()) gather(rb->node());
    Ref<Collider2D> otherRef(other);
    const char* what = e.kind == Kind::CollisionEnter  ? "OnCollisionEnter2D"
                       : e.kind == Kind::CollisionExit ? "OnCollisionExit2D"
                       : e.kind == Kind::TriggerEnter  ? "OnTriggerEnter2D"
                                                       : "OnTriggerExit2D";
    for (const Ref<Component>& r : receivers) {
        Component* c = r.get();
        // Checked again for each receiver, because an earlier callback may have disabled or
        // destroyed it or the other collider.
        if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
        // An exception is logged here so that one failing component does not keep the rest from
        // their events.
        try {
            switch (e.kind) {
                case Kind::CollisionEnter:
                    c->OnCollisionEnter2D(col);
                    break;
                case Kind::CollisionExit:
                    c->OnCollisionExit2D(col);
                    break;
                case Kind::TriggerEnter:
                    c->OnTriggerEnter2D(other);
                    break;
                case Kind::TriggerExit:
                    c->OnTriggerExit2D(other);
                    break;
            }
        } catch (const std::exception& ex) {
            Log::Error(std::string(what) + " error in " + (c->node() ? c->node()->Path() : std::string("?")) +
                       ": " + ex.what());
        }
    }
}

}  // namespace

// Takes up nodes moved, scaled or re-layered by code since the body last looked.
void PhysicsWorld::SyncBody(PhysBody* pb, std::vector<Collider2D*>* stillTriggers) {
    b2Body* body = pb->body;
    // A disabled body is left behind; BodyStateChanged moves it to its node when it is enabled
    // again.
    if (!body->IsEnabled()) return;
    Node* n = pb->node;
    const Affine& m = n->worldMatrix();
    const bool moved = !SameMatrix(m, pb->syncedMatrix);
    if (moved) {
        const Vec2 pos{m.tx, m.ty};
        const float ang = n->rotation();
        // A change of scale alters the matrix but not the pose, so the body need not be moved for
        // it.
        if (pos != pb->syncedPos || ang != pb->syncedAngle) {
            body->SetTransform(ToB2(pos), ang * kDeg2Rad);
            // SetTransform does not wake a sleeping body, and one left asleep would hang where it
            // was put.
            if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
            pb->syncedPos = pos;
            pb->syncedAngle = ang;
        }
        pb->syncedMatrix = m;
    }
    const bool still = body->GetType() != b2_dynamicBody;
    const Vec2 bp = FromB2(body->GetPosition());
    const float ba = body->GetAngle();
    for (Collider2D* c : pb->colliders) {
        PhysFixture* pf = c->fixture_.get();
        Node* cn = c->node();
        // A collider on the body's node changes shape only when that node's matrix changes;
        // one on a child can change on its own.
        if (moved || cn != n) {
            const Affine& cm = cn->worldMatrix();
            // A cheap test first, then the relative frame. If a body moves from x = 1 to 4 and
            // carries a child collider from 2 to 5, the child's offset is still 1: Near holds and
            // just the stored inputs are refreshed, so the shape is not rebuilt.
            if (!SameMatrix(cm, pf->nodeMatrix) || bp != pf->bodyPos || ba != pf->bodyAngle) {
                const Affine now = Affine::Trs(bp, ba * kRad2Deg, {1, 1}).Inverse() * cm;
                if (!detail::Near(pf->rel, now)) {
                    UpdateColliderShape(c);
                } else {
                    pf->nodeMatrix = cm;
                    pf->bodyPos = bp;
                    pf->bodyAngle = ba;
                }
            }
        }
        if (pf->layer != cn->layer()) {
            pf->layer = cn->layer();
            // Contacts made under the old layer stay until the filter is asked again.
            pf->fixture->Refilter();
        }
        // A collider re-parented away from its body, or a static one that moved or was
        // re-parented under a body, changes body (after this pass, which must not change the
        // lists it walks).
        const bool reparented = cn->parent() != pf->parent;
        pf->parent = cn->parent();
        if (pb->rb ? reparented && cn != n && !cn->IsChildOf(n) : (moved || reparented) && NearestBody(c))
            impl_->rehome.emplace_back(c);
        else if (stillTriggers && still && c->isTrigger())
            stillTriggers->push_back(c);
    }
}

void PhysicsWorld::Rehome() {
    std::vector<Ref<Collider2D>> list;
    // Swapping empties the queue before the work starts, and the Refs skip colliders that have
    // died since they were queued.
    list.swap(impl_->rehome);
    for (const Ref<Collider2D>& r : list) {
        Collider2D* c = r.get();
        if (!c || !c->fixture_) continue;
        // AddCollider may create a body and RemoveCollider may delete one, so this has to run
        // after the loop over bodies has ended.
        RemoveCollider(c);
        AddCollider(c);
    }
}

void PhysicsWorld::SyncTransforms() {
    for (auto& owned : impl_->bodies) SyncBody(owned.get(), nullptr);
    Rehome();
}

void PhysicsWorld::FixedStep(double dt) {
    detail::PhysicsImpl& im = *impl_;
    std::vector<Collider2D*> stillTriggers;  // triggers on non-dynamic bodies
    // The same pass as SyncTransforms, which also collects the triggers that FindStillTriggers
    // will examine after the step.
    for (auto& owned : im.bodies) SyncBody(owned.get(), &stillTriggers);
    Rehome();

    // The world is locked during this call: contact callbacks record events, and adding or
    // removing colliders would throw.
    im.world.Step(static_cast<float>(dt), detail::kVelocityIterations, detail::kPositionIterations);

    // Ancestors first: a body below another one is written back after it has been carried.
    im.writeOrder.clear();
    for (auto& owned : im.bodies)
        if (owned->rb && owned->body->IsEnabled() && owned->body->GetType() != b2_staticBody)
            im.writeOrder.emplace_back(Depth(owned->node), owned.get());
    // Only depth is compared; the stable sort keeps bodies of equal depth in their list order.
    std::stable_sort(im.writeOrder.begin(), im.writeOrder.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [depth, pb] : im.writeOrder) WriteBack(pb);

    // Runs before the queue is taken, so its events go out in the same batch as those from Box2D.
    FindStillTriggers(stillTriggers);

    std::vector<detail::Event> batch;
    // Callbacks may remove colliders and thereby record new events. Those land in the emptied
    // queue for the next step and do not disturb this loop.
    batch.swap(im.events);
    for (const detail::Event& e : batch) {
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;
        Deliver(a, b, e, true);
        // The callbacks of the first delivery may have destroyed either collider, so both Refs are
        // read again before the other side is told.
        a = e.a.get();
        b = e.b.get();
        if (!a || !b) continue;
        Deliver(b, a, e, false);
    }
}

namespace {
struct OverlapQuery final : b2QueryCallback {
    b2Fixture* self = nullptr;
    const detail::PhysicsImpl* im = nullptr;
    std::vector<b2Fixture*> hits;
    bool ReportFixture(b2Fixture* f) override {
        b2Body* ob = f->GetBody();
        b2Body* sb = self->GetBody();
        // Pairs with a dynamic body already get their events from Box2D contacts; reporting them
        // here would send them twice.
        if (ob == sb || ob->GetType() == b2_dynamicBody) return true;
        // Trigger messages need a Rigidbody2D on one side.
        if (!detail::BodyOf(sb)->rb && !detail::BodyOf(ob)->rb) return true;
        if (!im->LayersCollide(detail::ColliderOf(self)->node()->layer(),
                               detail::ColliderOf(f)->node()->layer()))
            return true;
        // The box query finds nearby candidates, and this tests the actual shapes at their current
        // transforms.
        if (b2TestOverlap(self->GetShape(), 0, f->GetShape(), 0, sb->GetTransform(), ob->GetTransform()))
            hits.push_back(f);
        return true;
    }
};
}  // namespace

// Box2D only looks for contacts that involve a dynamic body; a trigger between kinematic and
// static bodies is found here, by overlap, once per step.
void PhysicsWorld::FindStillTriggers(const std::vector<Collider2D*>& triggers) {
    detail::PhysicsImpl& im = *impl_;
    // With no triggers but old pairs left, the work must go on, as those pairs still need their
    // exit events.
    if (triggers.empty() && im.manualPairs.empty()) return;
    decltype(im.manualPairs) now;
    for (Collider2D* c : triggers) {
        OverlapQuery q;
        q.self = c->fixture_->fixture;
        q.im = &im;
        im.world.QueryAABB(&q, q.self->GetAABB(0));
        for (b2Fixture* f : q.hits) {
            Collider2D* o = detail::ColliderOf(f);
            // Two overlapping triggers find each other, once from either side. Ordering by id
            // gives both the same key: ids 7 and 12 make (7, 12) either way, and emplace keeps a
            // single entry.
            Collider2D* lo = c->id() < o->id() ? c : o;
            Collider2D* hi = lo == c ? o : c;
            now.emplace(std::make_pair(lo->id(), hi->id()),
                        std::make_pair(Ref<Collider2D>(lo), Ref<Collider2D>(hi)));
        }
    }
    // Comparing the old and new sets gives the events: pairs that vanished exit, pairs that
    // appeared enter, and pairs in both stay silent. A pair with a destroyed collider also exits
    // here, but FixedStep drops that event because its Ref is null.
    for (auto& [key, pair] : im.manualPairs) {
        if (now.count(key)) continue;
        detail::Event e;
        e.kind = detail::Event::Kind::TriggerExit;
        e.a = pair.first;
        e.b = pair.second;
        im.events.push_back(std::move(e));
    }
    for (auto& [key, pair] : now) {
        if (im.manualPairs.count(key)) continue;
        detail::Event e;
        e.kind = detail::Event::Kind::TriggerEnter;
        e.a = pair.first;
        e.b = pair.second;
        im.events.push_back(std::move(e));
    }
    // The current overlaps become the reference for the next step.
    im.manualPairs.swap(now);
}

}  // namespace eng
