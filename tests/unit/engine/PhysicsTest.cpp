/*
 * Runs the physics of a World and compares where nodes end up and which contact events they hear
 * with values worked out by hand. The fixture holds one World and its PhysicsWorld; its helpers
 * place balls, boxes and open barrels, and stepping the world then moves bodies, writes their
 * poses to the nodes and delivers events. A recording behaviour on a node copies each event as it
 * arrives, so a test steps first and inspects the record afterwards. Changes to layers, gravity,
 * parents or components are made between steps, and some checks follow at once without a step to
 * pin down that the change has already taken effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Rigidbody2D.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// One recorded event. For trigger events there is no Collision2D, so collision stays default and
// bodyPosition stays zero; those two fields mean something for "enter" and "exit" alone.
struct Hit {
    std::string kind;
    std::string other;
    int64_t frame;
    Collision2D collision;
    Vec3 selfPosition;  // the receiver's node position when it heard the event
    Vec2 bodyPosition;  // and its body's
};

// Records every contact event its node hears; `onEnter` runs inside OnCollisionEnter2D.
struct Probe : Behaviour {
    std::vector<Hit> hits;
    std::function<void(Probe&, const Collision2D&)> onEnter;
    // Both names are copied into strings, so a hit can still be compared after the other node has
    // been destroyed. In a collision the other* fields are the receiver's own side, which is why
    // bodyPosition is taken from otherRigidbody; without a body it is zero.
    void Add(const char* kind, Collider2D* other, const Collision2D* c) {
        Rigidbody2D* rb = c ? c->otherRigidbody : nullptr;
        hits.push_back({kind, other ? other->node()->name() : "?", node()->world()->frame(),
                        c ? *c : Collision2D{}, node()->position(), rb ? rb->position() : Vec2{}});
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("enter", c.collider, &c);
        // Runs after the hit is stored, because the callback may destroy nodes. Count() called
        // from inside it already includes this event.
        if (onEnter) onEnter(*this, c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Add("exit", c.collider, &c); }
    void OnTriggerEnter2D(Collider2D* o) override { Add("trigger-enter", o, nullptr); }
    void OnTriggerExit2D(Collider2D* o) override { Add("trigger-exit", o, nullptr); }
    int Count(const std::string& kind) const {
        int n = 0;
        // The comparison yields 0 or 1, so an unknown kind simply counts zero.
        for (auto& h : hits) n += h.kind == kind;
        return n;
    }
};

class PhysicsTest : public ::testing::Test {
public:
    World world;
    // Must stay below world: members are initialised in declaration order and this reference is
    // obtained from it.
    PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();

    Node* Ball(const char* name, Vec2 at, int layer = 0, float radius = 0.3f) {
        Node* n = Node::Create(name);
        n->SetLayer(layer);
        n->SetPosition(Vec3{at, -8});
        // The body goes on before the collider, so the circle belongs to a dynamic body from the
        // start. ACollidersJoinsABodyAddedAfterIt covers the opposite order.
        n->AddComponent<Rigidbody2D>();
        n->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return n;
    }
    // Adds no Rigidbody2D, so without a parent that has one the box is a static collider. The
    // position set here is the world position; a test that wants a place relative to the parent
    // sets the local position afterwards.
    Node* Box(const char* name, Vec2 at, Vec2 size, int layer = 0, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLayer(layer);
        n->SetPosition(Vec3{at, 0});
        n->AddComponent<BoxCollider2D>()->SetSize(size);
        return n;
    }
    // An open box: a floor with its top at y = 0 and two walls.
    Node* Barrel(const char* name, float x, int layer = 0) {
        // The floor is 0.5 high and centred at -0.25, which puts its top at 0. The walls are 0.1
        // wide and centred 0.65 away, so their inner faces stand at 0.6, flush with the ends of
        // the 1.2 wide floor. The walls are separate nodes without a parent: destroying the
        // returned floor leaves them standing.
        Node* b = Box(name, {x, -0.25f}, {1.2f, 0.5f}, layer);
        Box("wallL", {x - 0.65f, 0.5f}, {0.1f, 1.5f}, layer);
        Box("wallR", {x + 0.65f, 0.5f}, {0.1f, 1.5f}, layer);
        return b;
    }
    // Counts frames, not physics steps: 60 frames are one second and hold 50 fixed steps. Some
    // frames therefore run no fixed step at all, and a test that needs a contact to be noticed has
    // to run more than one.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }
};

TEST_F(PhysicsTest, BallFallingIntoABoxHearsOneEnterAfterTheStepAndComesToRest) {
    Node* floor = Barrel("floor", 0);
    Node* ball = Ball("ball", {0, 3});
    auto* ballProbe = ball->AddComponent<Probe>();
    auto* floorProbe = floor->AddComponent<Probe>();
    // The fall of 2.7 m takes about 0.74 s, so three seconds leave over two for the ball to settle
    // and fall asleep.
    Frames(180);

    ASSERT_EQ(ballProbe->Count("enter"), 1) << "the resting ball must not hear the floor again";
    ASSERT_EQ(floorProbe->Count("enter"), 1);
    EXPECT_EQ(ballProbe->Count("exit"), 0);
    const Hit& h = ballProbe->hits[0];
    EXPECT_EQ(h.other, "floor");
    EXPECT_EQ(floorProbe->hits[0].other, "ball");
    EXPECT_EQ(h.frame, floorProbe->hits[0].frame) << "both sides hear it in the same step";
    // Delivered after the step: the node already shows where the step left the body.
    EXPECT_FLOAT_EQ(h.selfPosition.y, h.bodyPosition.y);
    // At touchdown the centre is about 0.3 above the floor. At 7.3 m/s a step of 1/50 s covers
    // about 0.15 m, so a node still showing the pose from before the step could stand as high as
    // 0.45.
    EXPECT_LT(h.selfPosition.y, 0.33f);
    EXPECT_FLOAT_EQ(h.selfPosition.z, -8) << "depth is kept";
    EXPECT_EQ(h.collision.otherCollider->node(), ball);
    EXPECT_EQ(h.collision.rigidbody, nullptr) << "the floor is static";
    ASSERT_GE(h.collision.contactCount, 1);
    EXPECT_NEAR(h.collision.contacts[0].point.y, 0, 0.05);
    EXPECT_NEAR(h.collision.contacts[0].normal.y, 1, 1e-4) << "normal points from the floor to the ball";
    EXPECT_NEAR(floorProbe->hits[0].collision.contacts[0].normal.y, -1, 1e-4);
    // Fell 2.7 m: the impact speed is about sqrt(2 g h) = 7.3 m/s.
    EXPECT_NEAR(h.collision.relativeVelocity.y, 7.3, 0.4);
    // Relative velocity is the other side's minus the receiver's: the ball sees 0 - (-7.3) and the
    // floor sees -7.3 - 0. The tolerance leaves room for fixed steps, each of which adds 9.81 /
    // 50, about 0.2 m/s.
    EXPECT_NEAR(floorProbe->hits[0].collision.relativeVelocity.y, -7.3, 0.4);

    EXPECT_NEAR(ball->position().y, 0.3, 0.02);
    EXPECT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
}

// The ignored pairs are applied before the nodes are created; collides is what the ball and the
// floor should then do.
struct LayerCase {
    const char* name;
    int ballLayer, floorLayer;
    std::vector<std::pair<int, int>> ignored;
    bool collides;
};

class PhysicsLayers : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PhysicsLayers, TheLayerMatrixDecidesWhoCollides) {
    const LayerCase& c = GetParam();
    for (auto [a, b] : c.ignored) physics.IgnoreLayerCollision(a, b);
    Node* floor = Box("floor", {0, -0.25f}, {4, 0.5f}, c.floorLayer);
    Node* ball = Ball("ball", {0, 1}, c.ballLayer);
    auto* probe = floor->AddComponent<Probe>();
    // A second is enough to tell the outcomes apart. A ball that collides has to fall just 0.7 m
    // and rests at 0.3, while one that passes through drops about 5 m to around -4, well below the
    // bound of -2.
    Frames(60);
    EXPECT_EQ(probe->Count("enter"), c.collides ? 1 : 0);
    if (c.collides)
        EXPECT_NEAR(ball->position().y, 0.3, 0.02);
    else
        EXPECT_LT(ball->position().y, -2);
}

// The pair is given in both orders because the matrix must be symmetric. OtherPairIgnored gives
// both layers an ignored partner, though not each other, so a filter that looked at one layer
// alone would fail there.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsLayers,
                         ::testing::Values(LayerCase{"DefaultCollides", 9, 12, {}, true},
                                           LayerCase{"IgnoredPair", 9, 12, {{9, 12}}, false},
                                           LayerCase{"IgnoredTheOtherWayRound", 9, 12, {{12, 9}}, false},
                                           LayerCase{"OtherPairIgnored", 9, 12, {{9, 13}, {12, 17}}, true},
                                           LayerCase{"SameLayerIgnored", 9, 9, {{9, 9}}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ChangingANodesLayerRefiltersItsContacts) {
    physics.IgnoreLayerCollision(9, 12);
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(12, 9));
    EXPECT_FALSE(physics.GetLayerCollisionMask(9) & (1u << 12));
    Box("floor", {0, -0.25f}, {4, 0.5f}, 12);
    Node* ball = Ball("ball", {0, 1}, 0);
    Frames(60);
    EXPECT_NEAR(ball->position().y, 0.3, 0.02) << "layer 0 rests on the floor";
    ball->SetLayer(9);
    // The ball has been resting and may be asleep, and a sleeping body is not moved by gravity.
    // Without the wake-up it could hang in place even though its contact is now filtered out.
    ball->GetComponent<Rigidbody2D>()->WakeUp();
    Frames(30);
    // Half a second is about 25 steps, a drop of 1.27 m from 0.3 to roughly -0.97.
    EXPECT_LT(ball->position().y, -0.8) << "layer 9 falls through";
}

struct MotionCase {
    const char* name;
    float gravityScale, drag, mass;
    Vec2 startVelocity;
};

class PhysicsMotion : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

// One second of flight against the integrator's own formula: each step v = (v + g s dt) /
// (1 + dt drag), then x += v dt. Mass does not change a fall.
TEST_P(PhysicsMotion, GravityScaleAndDragFollowTheStepFormula) {
    const MotionCase& c = GetParam();
    Node* ball = Ball("ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(c.gravityScale);
    rb->SetDrag(c.drag);
    rb->SetMass(c.mass);
    rb->SetVelocity(c.startVelocity);
    Frames(60);  // 50 fixed steps

    const double dt = 1.0 / 50, g = -9.81;
    double vx = c.startVelocity.x, vy = c.startVelocity.y, x = 0, y = 0;
    // Velocity is updated first and position then uses the new value; swapping the two would
    // change the distance. For FreeFall the 50 steps give y = -9.81 * 0.0004 * (1 + 2 + ... + 50)
    // = -5.003, not the -4.905 of the continuous formula, and the tolerance is tight enough to
    // tell them apart.
    for (int i = 0; i < 50; ++i) {
        vx = vx / (1 + dt * c.drag);
        vy = (vy + g * c.gravityScale * dt) / (1 + dt * c.drag);
        x += vx * dt;
        y += vy * dt;
    }
    // The tolerance grows with the value because the bodies store floats and the cases differ
    // widely in size: FallingBubble reaches about 93 m/s and is allowed 0.09, while a speed of
    // zero is allowed 0.001.
    EXPECT_NEAR(rb->velocity().x, vx, 1e-3 * (1 + std::fabs(vx)));
    EXPECT_NEAR(rb->velocity().y, vy, 1e-3 * (1 + std::fabs(vy)));
    EXPECT_NEAR(ball->position().x, x, 1e-3 * (1 + std::fabs(x)));
    EXPECT_NEAR(ball->position().y, y, 1e-3 * (1 + std::fabs(y)));
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsMotion,
                         ::testing::Values(MotionCase{"FreeFall", 1, 0, 1, {0, 0}},
                                           MotionCase{"FallingBubble", 11, 0.3f, 0.5f, {0.4f, 0}},
                                           MotionCase{"NoGravity", 0, 0, 1, {1, 2}},
                                           MotionCase{"HeavyDrag", 2, 5, 3, {3, 0}},
                                           MotionCase{"Firework", 11, 0.3f, 0.5f, {-2, 12}},
                                           MotionCase{"Rising", -1, 0, 1, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ImpulsesDivideByTheExplicitMass) {
    physics.SetGravity({0, 0});
    Node* ball = Ball("ball", {0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetMass(0.5f);
    // An impulse of 1 on a mass of 0.5 adds 2 m/s at once, so no step is needed before reading the
    // velocity. The second impulse comes after the radius has grown and must add the same 2,
    // giving 4; a mass recomputed from the larger area would add less.
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5);
    ball->GetComponent<CircleCollider2D>()->SetRadius(1);
    EXPECT_FLOAT_EQ(rb->mass(), 0.5f) << "a bigger shape keeps the mass";
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 4, 1e-5);
}

TEST_F(PhysicsTest, DestroyingBodiesInsideContactCallbacksIsSafe) {
    // Barrel 1 swallows a ball with a deferred destroy, barrel 2 destroys the ball at once,
    // barrel 3 is destroyed at once by the ball that lands in it.
    Node* b1 = Barrel("b1", -3);
    Node* b2 = Barrel("b2", 0);
    Node* b3 = Barrel("b3", 3);
    Node* x = Ball("x", {-3, 1});
    Node* y = Ball("y", {0, 1});
    Node* z = Ball("z", {3, 1});
    auto* p1 = b1->AddComponent<Probe>();
    auto* p2 = b2->AddComponent<Probe>();
    auto* py = y->AddComponent<Probe>();
    auto* pz = z->AddComponent<Probe>();
    // y's probe goes with y: what it is told is counted here.
    int yTold = 0;
    py->onEnter = [&yTold](Probe&, const Collision2D&) { ++yTold; };
    // In a callback c.node is the other party, here the ball, not the barrel that hears the event.
    p1->onEnter = [](Probe&, const Collision2D& c) { Object::Destroy(c.node); };
    p2->onEnter = [this](Probe&, const Collision2D& c) { world.DestroyImmediate(c.node); };
    pz->onEnter = [this](Probe&, const Collision2D& c) { world.DestroyImmediate(c.node); };
    // The raw pointers x, y and b3 dangle once the callbacks have run. The Refs turn null instead,
    // so from here on the test asks them.
    Ref<Node> rx(x), ry(y), rz(z), rb3(b3);
    // Each collider without a Rigidbody2D has a static body of its own, so this is 12: three
    // barrels of a floor and two walls, plus three balls. Losing x, y and the floor b3 leaves 9;
    // the walls of barrel 3 remain.
    const size_t bodies = physics.BodyCount();

    Frames(60);
    EXPECT_FALSE(rx);
    EXPECT_FALSE(ry);
    EXPECT_FALSE(rb3);
    ASSERT_TRUE(rz);
    EXPECT_EQ(p1->Count("enter"), 1);
    EXPECT_EQ(p2->Count("enter"), 1);
    EXPECT_EQ(yTold, 0) << "y was destroyed before its side was told";
    EXPECT_EQ(pz->Count("enter"), 1);
    EXPECT_EQ(p1->Count("exit") + p2->Count("exit"), 0) << "exits of destroyed colliders are dropped";
    EXPECT_EQ(physics.BodyCount(), bodies - 3);
    EXPECT_LT(rz->position().y, -0.5) << "z fell on once its barrel floor was gone";
}

TEST_F(PhysicsTest, TriggersReportEnterAndExitWithoutStoppingTheBody) {
    // The zone reaches from -0.5 to 0.5, so a ball of radius 0.3 overlaps it from about y = 0.8
    // down to -0.8. Ninety frames carry the ball far past that, which gives time for the exit as
    // well.
    Node* zone = Box("zone", {0, 0}, {4, 1});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    auto* zp = zone->AddComponent<Probe>();
    Node* ball = Ball("ball", {0, 2});
    auto* bp = ball->AddComponent<Probe>();
    Frames(90);
    EXPECT_LT(ball->position().y, -2);
    EXPECT_EQ(zp->Count("trigger-enter"), 1);
    EXPECT_EQ(zp->Count("trigger-exit"), 1);
    EXPECT_EQ(bp->Count("trigger-enter"), 1);
    EXPECT_EQ(zp->Count("enter"), 0);
}

TEST_F(PhysicsTest, KinematicBodyMovedIntoAStaticTriggerIsReported) {
    Node* zone = Box("flybg", {0, 5}, {6, 1});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    auto* zp = zone->AddComponent<Probe>();
    Node* bubble = Node::Create("bubble");
    bubble->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    bubble->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* bp = bubble->AddComponent<Probe>();
    Frames(3);
    EXPECT_EQ(zp->Count("trigger-enter"), 0);
    // The zone spans y from 4.5 to 5.5 and the bubble now covers 4.5 to 5.1. The body has no
    // velocity and is placed purely through its node, so the enter shows that the pose reached the
    // physics before contacts were looked for.
    bubble->SetPosition({1, 4.8f, 0});
    Frames(3);
    EXPECT_EQ(zp->Count("trigger-enter"), 1);
    EXPECT_EQ(bp->Count("trigger-enter"), 1);
    Frames(3);
    EXPECT_EQ(zp->Count("trigger-enter"), 1) << "staying inside is not a new enter";
    bubble->SetPosition({1, 2, 0});
    Frames(2);
    EXPECT_EQ(zp->Count("trigger-exit"), 1);
    // A static collider without any Rigidbody2D gets no trigger messages.
    Node* still = Box("still", {-1, 5}, {0.2f, 0.2f});
    auto* sp = still->AddComponent<Probe>();
    Frames(3);
    EXPECT_EQ(sp->Count("trigger-enter"), 0);
}

TEST_F(PhysicsTest, BodiesFollowTheirNodes) {
    // A static collider moved by code: the ball lands where it is now.
    Node* floor = Box("floor", {0, -0.25f}, {2, 0.5f});
    floor->SetPosition({5, -1.25f, 0});
    Node* ball = Ball("ball", {5, 1});
    Frames(60);
    EXPECT_NEAR(ball->position().x, 5, 1e-3);
    // The moved floor has its top at -1.25 + 0.25 = -1, so the ball's centre rests 0.3 above that.
    // At the floor's first place there is nothing left to land on.
    EXPECT_NEAR(ball->position().y, -0.7, 0.02);

    // A dynamic node teleported by code.
    ball->SetPosition({-4, 10, -8});
    Frames(1);
    // If the step wrote the body's old pose back over the node, the ball would return to (5,
    // -0.7). The new position has to win, and one step from rest lowers it by just 0.004 m.
    EXPECT_NEAR(ball->position().x, -4, 1e-4);
    EXPECT_GT(ball->position().y, 9.9);

    // A kinematic body moves by its velocity and carries its node; gravity does not touch it.
    Node* k = Node::Create("k");
    auto* krb = k->AddComponent<Rigidbody2D>();
    krb->SetBodyType(RigidbodyType2D::Kinematic);
    krb->SetVelocity({1, 0});
    Frames(60);
    EXPECT_NEAR(k->position().x, 1, 1e-4);
    EXPECT_NEAR(k->position().y, 0, 1e-6);

    // Rotation is written back unless frozen.
    physics.SetGravity({0, 0});
    Node* spin = Ball("spin", {20, 0});
    auto* srb = spin->GetComponent<Rigidbody2D>();
    // With no angular drag the rate stays at 90 degrees per second, so one second gives exactly a
    // quarter turn. Once rotation is frozen, another second must add nothing.
    srb->SetAngularDrag(0);
    srb->SetAngularVelocity(90);
    Frames(60);
    EXPECT_NEAR(spin->rotation(), 90, 0.01);
    srb->SetFreezeRotation(true);
    Frames(60);
    EXPECT_NEAR(spin->rotation(), 90, 0.01);
}

TEST_F(PhysicsTest, ChildNodesWriteBackInWorldSpace) {
    Node* parent = Node::Create("FallParent");
    parent->SetPosition({2, 3, 0});
    parent->SetLocalScale(0.5f);
    Node* ball = Node::Create("ball", parent);
    ball->SetLocalPosition({0, 0, -8});
    ball->AddComponent<Rigidbody2D>()->SetVelocity({1, 0});
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.6f);
    Frames(60);
    // The velocity is in world units: one second moves the ball from x = 2 to 3. In the parent's
    // space that is (3 - 2) / 0.5 = 2.
    EXPECT_NEAR(ball->position().x, 3, 1e-3);
    EXPECT_NEAR(ball->localPosition().x, 2, 1e-3) << "local units are halved by the parent's scale";
    // The scaled circle ends at x = 3.3, between the two points tested. Without the parent's scale
    // it would reach 3.6 and contain both.
    EXPECT_TRUE(ball->GetComponent<CircleCollider2D>()->OverlapPoint({3.25f, 3}));
    EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->OverlapPoint({3.35f, 3})) << "radius scaled to 0.3";
}

// Below a body that moves in the step, kinematic bodies add their own motion to where their
// ancestors took them (their bodies keep up at once), and dynamic bodies keep their own pose.
TEST_F(PhysicsTest, KinematicBodiesRideOnMovingAncestorsAndDynamicOnesKeepTheirPose) {
    physics.SetGravity({0, 0});
    // Carriers have no collider, so nothing but their own velocity and spin moves them.
    auto carrier = [&](const char* name, Vec2 v, float spin) {
        Node* n = Node::Create(name);
        auto* rb = n->AddComponent<Rigidbody2D>();
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetVelocity(v);
        rb->SetAngularVelocity(spin);
        return n;
    };
    // Children are made after their carrier, so they follow it in the body list: the result
    // must not depend on the order bodies are written back in.
    auto child = [&](Node* parent, const char* name, Vec2 local, RigidbodyType2D type, Vec2 v) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({local, 0});
        auto* rb = n->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetVelocity(v);
        n->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        return n;
    };
    Node* turning = carrier("turning", {1, 0}, 90);
    Node* still = child(turning, "still", {2, 0}, RigidbodyType2D::Kinematic, {});
    Node* loose = child(turning, "loose", {-1, 0}, RigidbodyType2D::Dynamic, {});
    Node* sliding = carrier("sliding", {1, 0}, 0);
    sliding->SetPosition({0, -5, 0});
    Node* moving = child(sliding, "moving", {0, -1}, RigidbodyType2D::Kinematic, {0, -0.5f});
    // A plain node moved by code carries its kinematic and static children.
    Node* arm = Node::Create("arm");
    Node* onArm = Node::Create("onArm", arm);
    onArm->SetLocalPosition({0, 1, 0});
    onArm->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Node* fixed = Box("fixed", {0, 0}, {0.2f, 0.2f}, 0, arm);
    fixed->SetLocalPosition({0, -1, 0});

    for (int i = 1; i <= 60; ++i) {
        // The arm has no body, so its motion comes from these assignments alone: 0.05 m a frame,
        // ending at 10 + 0.05 * 60 = 13. Moving it each frame makes the children follow
        // repeatedly, not just once.
        arm->SetPosition({10 + 0.05f * i, 0, 0});
        Frames(1);
    }
    // One second: the carriers went 1 m right, and one turned 90 degrees.
    EXPECT_NEAR(turning->rotation(), 90, 1e-3);
    // The carrier ends at (1, 0), turned by 90 degrees. For still, local (2, 0) turns into (0, 2)
    // and lands at (1, 2). For loose, the world position stays (-1, 0), which is (-2, 0) from the
    // carrier; turned back by 90 degrees that is local (0, 2), so its local position changes
    // although it never moved.
    const struct {
        Node* node;
        Vec2 world, local;
    } want[] = {
        {still, {1, 2}, {2, 0}},           // at (2, 0) of its carrier, turned with it
        {moving, {1, -6.5f}, {0, -1.5f}},  // carried 1 m right, and 0.5 m down by itself
        {onArm, {13, 1}, {0, 1}},
        {loose, {-1, 0}, {0, 2}},  // simulated in the world: the carrier does not take it along
    };
    for (const auto& w : want) {
        Node* n = w.node;
        EXPECT_NEAR(n->position().x, w.world.x, 1e-3) << n->name();
        EXPECT_NEAR(n->position().y, w.world.y, 1e-3) << n->name();
        EXPECT_NEAR(n->localPosition().x, w.local.x, 1e-3) << n->name();
        EXPECT_NEAR(n->localPosition().y, w.local.y, 1e-3) << n->name();
        const Vec2 body = n->GetComponent<Rigidbody2D>()->position();
        EXPECT_NEAR(body.x, n->position().x, 1e-4) << n->name() << ": the body is where its node is";
        EXPECT_NEAR(body.y, n->position().y, 1e-4) << n->name();
    }
    EXPECT_NEAR(still->rotation(), 90, 1e-3);
    EXPECT_NEAR(loose->rotation(), 0, 1e-3);
    // The queries go by the collider shapes, so they show that the shapes travelled too, including
    // the static box below the arm.
    EXPECT_EQ(physics.OverlapPoint({13, -1}), fixed->GetComponent<BoxCollider2D>());
    EXPECT_EQ(physics.OverlapPoint({1, 2}), still->GetComponent<CircleCollider2D>());
}

TEST_F(PhysicsTest, BodiesLeaveWithTheirComponentOrNodeAndComeBackWhenReactivated) {
    Node* ball = Ball("ball", {0, 0});
    EXPECT_EQ(physics.BodyCount(), 1u);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({2, 0});
    ball->SetActive(false);
    // Read without a step in between: deactivating takes the collider out at once, and activating
    // puts it back at once.
    EXPECT_EQ(physics.ColliderCount(), 0u);
    Frames(30);
    EXPECT_FLOAT_EQ(ball->position().x, 0) << "an inactive body does not move";
    ball->SetActive(true);
    EXPECT_EQ(physics.ColliderCount(), 1u);
    EXPECT_FLOAT_EQ(rb->velocity().x, 2) << "velocity survives deactivation";

    rb->SetSimulated(false);
    Frames(30);
    EXPECT_FLOAT_EQ(ball->position().x, 0);
    rb->SetSimulated(true);

    // Removing the body leaves the collider behind as a static one.
    world.DestroyImmediate(rb);
    EXPECT_EQ(physics.BodyCount(), 1u);
    EXPECT_EQ(physics.ColliderCount(), 1u);
    EXPECT_EQ(ball->GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
    Node* other = Ball("other", {0, 2});
    Frames(60);
    // The lower ball's top is at 0.3 and the other's radius is 0.3, so the upper centre rests at
    // 0.6. Both share x = 0, which keeps it balanced there.
    EXPECT_NEAR(other->position().y, 0.6, 0.02) << "rests on the now static ball";

    Object::Destroy(ball);
    Object::Destroy(other);
    // Object::Destroy is deferred, so a frame has to pass before the counts can reach zero.
    Frames(1);
    EXPECT_EQ(physics.BodyCount(), 0u);
    EXPECT_EQ(physics.ColliderCount(), 0u);
}

TEST_F(PhysicsTest, ACollidersJoinsABodyAddedAfterIt) {
    // The falling-bubble order: a bubble with a static collider becomes a dynamic body.
    Node* bubble = Node::Create("bubble");
    auto* col = bubble->AddComponent<CircleCollider2D>();
    col->SetRadius(0.3f);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    auto* rb = bubble->AddComponent<Rigidbody2D>();
    EXPECT_EQ(col->attachedRigidbody(), rb);
    EXPECT_EQ(physics.BodyCount(), 1u) << "the static body was replaced";
    Frames(30);
    EXPECT_LT(bubble->position().y, -1);
    // A collider on a child moves with the parent's body.
    Node* child = Node::Create("child", bubble);
    child->SetLocalPosition({1, 0, 0});
    auto* cc = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(cc->attachedRigidbody(), rb);
    const float y0 = bubble->position().y;
    Frames(5);
    // The point is taken at the bubble's current height, so it hits only if the child's shape has
    // fallen along with the parent's body.
    EXPECT_TRUE(cc->OverlapPoint({1, bubble->position().y}));
    EXPECT_LT(bubble->position().y, y0);
}

TEST_F(PhysicsTest, ReparentedCollidersChangeBody) {
    // The board carries its bubbles on one kinematic body; a bubble placed under it joins it
    // and, moved with the board into the deadline zone, is reported there.
    Node* board = Node::Create("board");
    board->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    Node* zone = Box("flybg", {0, -3}, {8, 1});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
    auto* zp = zone->AddComponent<Probe>();
    Node* bubble = Node::Create("bubble");
    bubble->SetPosition({2, 5, 0});
    auto* col = bubble->AddComponent<CircleCollider2D>();
    col->SetRadius(0.3f);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    bubble->SetParent(board);
    Frames(2);
    EXPECT_EQ(col->attachedRigidbody(), board->GetComponent<Rigidbody2D>());
    // The bubble hangs 5 above the board, so this takes it to 5 - 7.9 = -2.9, inside the zone that
    // spans -3.5 to -2.5. The bubble's own position is never set; the board alone brings it there.
    board->SetPosition({0, -7.9f, 0});
    Frames(2);
    EXPECT_EQ(zp->Count("trigger-enter"), 1);
    EXPECT_TRUE(col->OverlapPoint({2, -2.9f}));
    // Taken off the board it is a static collider of its own again.
    bubble->SetParent(nullptr, true);
    // The same point still hits because the bubble was detached with its world position kept. Had
    // it kept its local (2, 5) instead, the collider would have jumped up there.
    EXPECT_TRUE(col->OverlapPoint({2, -2.9f}));
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, BouncinessTable) {
    const struct {
        float bounciness;
        float minPeak, maxPeak;  // highest point after the first bounce, dropped from 2 m
    } cases[] = {{0, -1, 0.32f}, {0.5f, 0.4f, 0.6f}, {1, 1.7f, 2.1f}};
    float x = 0;
    // A bounce returns the square of the bounciness times the drop height: 2 m gives 0, 0.5 and 2
    // m for the three cases, and the bounds bracket these values.
    for (const auto& c : cases) {
        Node* floor = Box("floor", {x, -0.25f}, {1, 0.5f});
        floor->GetComponent<BoxCollider2D>()->SetSharedMaterial(PhysicsMaterial2D{0.4f, c.bounciness});
        Node* ball = Ball("ball", {x, 2.3f});
        ball->GetComponent<Rigidbody2D>()->SetSharedMaterial(PhysicsMaterial2D{0.4f, c.bounciness});
        auto* probe = ball->AddComponent<Probe>();
        float peak = -10;
        for (int i = 0; i < 240; ++i) {
            world.Step();
            // Recording runs from the first landing to the second: before it the starting height
            // would win, and after it no later bounce matters. Subtracting the radius measures
            // from the ball's underside. A ball that never lands keeps -10 and fails the lower
            // bound.
            if (probe->Count("enter") == 1) peak = std::max(peak, ball->position().y - 0.3f);
        }
        EXPECT_GE(peak, c.minPeak) << "bounciness " << c.bounciness;
        EXPECT_LE(peak, c.maxPeak) << "bounciness " << c.bounciness;
        // Earlier floors and balls stay in the world, so each case gets its own place.
        x += 5;
    }
}

TEST_F(PhysicsTest, PointQueriesFindTheNearestColliderOnTheMask) {
    Node* back = Box("back", {0, 0}, {2, 2}, 12);
    back->SetPosition({0, 0, 5});
    Node* front = Box("front", {0, 0}, {1, 1}, 13);
    front->SetPosition({0, 0, -1});
    Node* trigger = Box("trigger", {3, 0}, {1, 1}, 0);
    trigger->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Ball("ball", {-3, 0});

    // Nearest means the smallest z: front lies at -1 and back at 5. The point (0.2, 0.2) is inside
    // both, while (0.8, 0.8) is outside front's half size of 0.5 and inside back's 1.
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f})->node(), front);
    EXPECT_EQ(physics.OverlapPoint({0.8f, 0.8f})->node(), back);
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f}, 1u << 12)->node(), back);
    EXPECT_EQ(physics.OverlapPoint({3, 0})->node(), trigger) << "triggers count";
    EXPECT_EQ(physics.OverlapPoint({-3.1f, 0})->node()->name(), "ball");
    EXPECT_EQ(physics.OverlapPoint({1.5f, 1.5f}), nullptr);
    auto all = physics.OverlapPointAll({0.2f, 0.2f});
    ASSERT_EQ(all.size(), 2u);
    // The list is ordered like the single query, nearest first, so back comes second.
    EXPECT_EQ(all[1]->node(), back);
    front->SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f})->node(), back);
}

TEST_F(PhysicsTest, ScalingANodeResizesItsCollider) {
    Node* n = Box("box", {0, 0}, {1, 1});
    auto* c = n->GetComponent<BoxCollider2D>();
    EXPECT_FALSE(c->OverlapPoint({0.8f, 0}));
    n->SetLocalScale(Vec3{2, 1, 1});
    Frames(1);
    // Doubling x moves the side from 0.5 to 1, which takes in 0.8; y still ends at 0.5. After the
    // quarter turn the long side lies along y, so the point that missed now hits.
    EXPECT_TRUE(c->OverlapPoint({0.8f, 0}));
    EXPECT_FALSE(c->OverlapPoint({0, 0.8f}));
    n->SetLocalRotation(90);
    Frames(1);
    EXPECT_TRUE(c->OverlapPoint({0, 0.8f}));
    c->SetOffset({0, 1});
    // Turned by 90 degrees, the offset (0, 1) points to (-1, 0), which becomes the box's centre.
    // Before the offset the box ended at x = -0.5. No frame runs in between, so the new offset
    // must apply at once.
    EXPECT_TRUE(c->OverlapPoint({-1, 0})) << "the offset turns with the node";
}

TEST_F(PhysicsTest, TimeScaleZeroPausesPhysics) {
    Node* ball = Ball("ball", {0, 0});
    // Frames still run at scale zero, but no simulated time passes, so gravity must not move the
    // ball at all.
    world.time().SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(ball->position().y, 0);
    world.time().SetTimeScale(1);
    Frames(30);
    EXPECT_LT(ball->position().y, -0.5);
}

}  // namespace
