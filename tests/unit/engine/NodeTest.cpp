/*
 * Tests the node tree, deferred and delayed destruction, world transforms, behaviour hooks and
 * scene loading against a live World. The fixture owns that world and a string log; g_log lets
 * Probe behaviours append "tag.Hook" entries to the log, so a test can compare the exact order in
 * which hooks ran. Nodes come from the static Node::Create and land in the fixture's world. Frames
 * advance when a test calls world.Step(), which moves game time on by 1/60 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// Target of Probe::Say, which dereferences it unchecked, so a NodeTest fixture must exist before a
// Probe hook can run.
std::vector<std::string>* g_log = nullptr;

struct Probe : Behaviour {
    std::string tag;
    explicit Probe(std::string t) : tag(std::move(t)) {}
    void Say(const char* what) { g_log->push_back(tag + "." + what); }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void OnDisable() override { Say("OnDisable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

class NodeTest : public ::testing::Test {
public:
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    World world;
    NodeTest() { g_log = &log; }
};

TEST_F(NodeTest, FindWalksNamePathsAndChildOrderIsCreationOrder) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    Node* c = Node::Create("c", b);
    Node* b2 = Node::Create("b2", a);
    b->SetActive(false);
    EXPECT_EQ(a->Find("b/c"), c) << "inactive nodes are found";
    EXPECT_EQ(world.Find("a/b2"), b2);
    EXPECT_EQ(a->Find("b/x"), nullptr);
    // An empty path yields null rather than the node itself.
    EXPECT_EQ(a->Find(""), nullptr);
    EXPECT_EQ(c->Path(), "a/b/c");
    // b leaves a's child list here, so b2 moves up and a is left with one child.
    b->SetParent(b2);
    EXPECT_EQ(a->ChildCount(), 1u);
    EXPECT_EQ(b2->Child(0), b);
    Node* d = Node::Create("d", a);
    b->SetParent(a);
    EXPECT_EQ(a->Child(0), b2);
    EXPECT_EQ(a->Child(1), d);
    EXPECT_EQ(a->Child(2), b) << "re-parenting appends";
}

TEST_F(NodeTest, DestroyIsDeferredToTheEndOfTheFrameThenRefsReadNull) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    Probe* p = b->AddComponent<Probe>("p");
    Ref<Node> rb(b);
    Ref<Probe> rp(p);
    Object::Destroy(b);
    EXPECT_TRUE(rb);
    EXPECT_EQ(a->ChildCount(), 1u) << "still a child until the end of the frame";
    EXPECT_TRUE(b->IsDestroying());
    world.Step();
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rp);
    EXPECT_EQ(a->ChildCount(), 0u);
    EXPECT_EQ(log.back(), "p.OnDestroy");
}

TEST_F(NodeTest, DelayedDestroyWaitsForGameTime) {
    Ref<Node> r(Node::Create("x"));
    Object::Destroy(r.get(), 0.5f);
    // 29 steps of 1/60 s make about 0.483 s, just short of the 0.5 s delay; the 30th step reaches
    // it and removes the node within that same step.
    for (int i = 0; i < 29; ++i) world.Step();
    EXPECT_TRUE(r);
    // A pending delay does not mark the node as destroying, unlike a Destroy without one.
    EXPECT_FALSE(r->IsDestroying());
    world.Step();
    EXPECT_FALSE(r);
}

TEST_F(NodeTest, WorldTransformComposesAndKeepWorldReparentKeepsPlacement) {
    Node* a = Node::Create("a");
    a->SetLocalPosition({1, 2, -3});
    a->SetLocalScale(2);
    a->SetLocalRotation(90);
    Node* b = Node::Create("b", a);
    b->SetLocalPosition({1, 0, -1});
    // b's local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and shifted by (1, 2),
    // giving (1, 4).
    const Vec3 p = b->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(p.z, -4) << "depth adds up, unscaled";
    EXPECT_NEAR(b->rotation(), 90, 1e-5);
    b->SetParent(nullptr, true);
    EXPECT_NEAR(b->position().x, 1, 1e-5);
    EXPECT_NEAR(b->position().y, 4, 1e-5);
    EXPECT_NEAR(b->lossyScale().x, 2, 1e-5);
    b->SetPosition({5, 5, 0});
    b->SetParent(a, true);
    EXPECT_NEAR(b->position().x, 5, 1e-4);
    EXPECT_NEAR(b->position().y, 5, 1e-4);
    a->SetLocalPosition({0, 0, 0});
    // a went from (1, 2) to the origin, so b's x shifts by -1, from 5 to 4.
    EXPECT_NEAR(b->position().x, 4, 1e-4) << "a parent move moves the child";
}

TEST_F(NodeTest, LifecycleOrderAcrossActivationAndFrames) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    a->SetActive(false);
    // x is added before y although its node is the child, so creation order and activation order
    // differ and the expected logs can tell them apart.
    b->AddComponent<Probe>("x");
    a->AddComponent<Probe>("y");
    EXPECT_TRUE(log.empty()) << "components of inactive nodes wait for activation";
    a->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"y.Awake", "y.OnEnable", "x.Awake", "x.OnEnable"}));
    log.clear();
    world.Step();
    world.Step();
    // Start runs before the first Update, in the order the behaviours were enabled; updates
    // follow creation order (x was created first).
    EXPECT_EQ(log, (std::vector<std::string>{"y.Start", "x.Start", "x.Update", "y.Update", "x.Update", "y.Update"}));
    log.clear();
    b->SetActive(false);
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"x.OnDisable", "y.Update"}));
}

struct ThrowsInAwake : Behaviour {
    void Awake() override { throw std::runtime_error("bad awake"); }
};

TEST_F(NodeTest, AHookThatThrowsIsLoggedAndTheSubtreeStillActivates) {
    // The capture still receives messages while stderr is muted, so the expected error can be
    // checked without showing up in the test output.
    Log::Capture capture;
    Log::MuteStderr(true);
    Node* a = Node::Create("a");
    a->SetActive(false);
    Node* b = Node::Create("b", a);
    b->AddComponent<ThrowsInAwake>();
    // c comes after the throwing sibling, so its log entries show that activation went on past the
    // exception.
    Node::Create("c", a)->AddComponent<Probe>("c");
    a->SetActive(true);
    Log::MuteStderr(false);
    EXPECT_TRUE(capture.Contains("Awake error in a/b: bad awake"));
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(NodeTest, SceneChangeKeepsOnlyPersistentNodes) {
    World::RegisterScene("NodeTestB", [](World&) { Node::Create("fromB"); });
    Node::Create("old");
    Node* keep = Node::Create("keep");
    world.DontDestroyOnLoad(keep);
    world.LoadScene("NodeTestB");
    world.Step();
    EXPECT_EQ(world.Find("old"), nullptr);
    EXPECT_NE(world.Find("keep"), nullptr);
    EXPECT_NE(world.Find("fromB"), nullptr);
    EXPECT_EQ(world.sceneName(), "NodeTestB");
}

}  // namespace
