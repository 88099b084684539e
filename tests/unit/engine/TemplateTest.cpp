/*
 * Builds node trees from JSON template fixtures and checks the result, the order of waking, the
 * error messages and the caching. The fixture points Resources at the fixture folder, empties the
 * template cache and registers TemplateProbe, whose Awake appends its label to g_awake. Tests then
 * call Instantiate, which loads and builds, or Template::Load and Template::Check on their own.
 * Root, cache and g_awake are shared by the whole process, so the fixture sets them up before each
 * test and puts the root back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Rigidbody2D.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// Global because the registry creates the probes and a test has no earlier hold on them; it
// collects the labels of all probes in one list so that the order across nodes can be compared.
std::vector<std::string> g_awake;

// A game-side behaviour registered by name, with two properties. At Awake it notes whether
// the rest of its tree (the last node of the root's template) was already there.
struct TemplateProbe : Behaviour {
    std::string label;
    int count = 0;
    bool sawWholeTree = false;
    void Awake() override {
        g_awake.push_back(label);
        // The lookup is relative to the probe's own node, so it can succeed only for the probe on
        // the root; the test reads the flag from that one.
        sawWholeTree = node()->Find("bigSpark/core") != nullptr;
    }
};

class TemplateTest : public ::testing::Test {
public:
    // Initialised before the constructor body runs, so it holds the root that was in force before
    // SetRoot replaces it.
    std::string savedRoot = Resources::Root();
    World world;
    TemplateTest() {
        // HEXPOP_FIXTURES must be set in the environment, since a std::string cannot be built from
        // a null pointer.
        Resources::SetRoot(std::string(std::getenv("HEXPOP_FIXTURES")) + "/templates");
        // Templates are cached by path and the paths are relative to the root, so entries loaded
        // under another root must not be found here.
        Template::ClearCache();
        g_awake.clear();
        // Repeated for every test, which works because a later registration under the same name
        // replaces the earlier one. The setter fills in label before Awake runs; otherwise g_awake
        // would collect empty strings.
        ComponentRegistry::Register<TemplateProbe>("TemplateProbe",
                                                   [](TemplateProbe& p, TemplateProps& props) {
                                                       p.label = props.String("label");
                                                       p.count = props.Int("count", 0);
                                                   });
    }
    ~TemplateTest() override {
        // Keeps templates read from the fixture folder from being served to later tests that use
        // the restored root.
        Template::ClearCache();
        Resources::SetRoot(savedRoot);
    }
};

TEST_F(TemplateTest, BuildsTheTreeWithItsComponentsAndWakesItWhenComplete) {
    Node* parent = Node::Create("FxLayer");
    // A parent away from the origin tells local and world position apart: (0, 0, -3) under (10, 0,
    // 0) gives (10, 0, -3) in the world.
    parent->SetPosition({10, 0, 0});
    Node* fx = Instantiate("Prefabs/fx/fx_pop", parent);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name(), "fx_pop") << "the root is named after the path";
    EXPECT_EQ(fx->parent(), parent);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->localPosition(), (Vec3{0, 0, -3}));
    EXPECT_EQ(fx->position(), (Vec3{10, 0, -3})) << "the template's position is local to the parent";
    EXPECT_EQ(fx->layer(), 9);
    EXPECT_TRUE(fx->CompareTag("fx"));
    auto* probe = fx->GetComponent<TemplateProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "root");
    EXPECT_EQ(probe->count, 3);

    ASSERT_EQ(fx->ChildCount(), 4u);
    EXPECT_EQ(fx->Child(0)->name(), "glow");
    EXPECT_EQ(fx->Child(1)->name(), "sparks");
    EXPECT_EQ(fx->Child(2)->name(), "body");
    EXPECT_EQ(fx->Child(3)->name(), "bigSpark");
    EXPECT_EQ(fx->Child(0)->localScale(), (Vec3{0.64f, 0.64f, 0.64f}));
    EXPECT_FLOAT_EQ(fx->Child(0)->localRotation(), 45);
    EXPECT_FALSE(fx->Child(1)->activeSelf());
    EXPECT_EQ(fx->Find("sparks/spark1")->localPosition(), (Vec3{0.1f, 0.2f, 0}));

    Node* body = fx->Find("body");
    auto* rb = body->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->gravityScale(), 11);
    EXPECT_FLOAT_EQ(rb->mass(), 0.5f);
    EXPECT_FLOAT_EQ(rb->drag(), 0.3f);
    EXPECT_FLOAT_EQ(rb->sharedMaterial()->bounciness, 0.6f);
    auto* col = body->GetComponent<CircleCollider2D>();
    ASSERT_NE(col, nullptr);
    EXPECT_FLOAT_EQ(col->radius(), 0.3f);
    EXPECT_EQ(col->offset(), (Vec2{0, 0.1f}));
    EXPECT_TRUE(col->isTrigger());
    EXPECT_EQ(col->attachedRigidbody(), rb);
    EXPECT_FALSE(body->GetComponent<TemplateProbe>()->enabled());

    // The nested template with the outer node's overrides.
    Node* big = fx->Find("bigSpark");
    EXPECT_EQ(big->localPosition(), (Vec3{0.5f, 0.5f, 0})) << "kept from the inner template";
    EXPECT_EQ(big->localScale(), (Vec3{2, 2, 1})) << "overridden";
    EXPECT_EQ(big->size(), (Vec2{64, 32}));
    EXPECT_EQ(big->pivot(), (Vec2{0, 1}));
    EXPECT_NE(big->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_NE(big->Find("core"), nullptr);

    // Awake ran once the whole tree existed, in tree order, and not under the inactive child.
    EXPECT_EQ(g_awake, (std::vector<std::string>{"root", "glow", "off"}));
    EXPECT_TRUE(probe->sawWholeTree);
    // This probe has its label although it is missing from g_awake: properties are applied to
    // inactive nodes too, only Awake is held back.
    EXPECT_EQ(fx->Find("sparks")->GetComponent<TemplateProbe>()->label, "sparks");

    // Each instantiate is a fresh tree from the one parsed template.
    EXPECT_EQ(Template::Load("Prefabs/fx/fx_pop"), Template::Load("Prefabs/fx/fx_pop"));
    // Without a parent argument the new tree goes under the scene root.
    Node* second = Instantiate("Prefabs/fx/fx_pop");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->parent(), world.sceneRoot());
    EXPECT_NE(second->Find("body"), body);
}

// One faulty template and what must be reported about it. The name becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct ErrorCase {
    const char* name;
    const char* path;
    std::vector<std::string> fragments;  // every one must appear in the logged errors
    bool foundAtLoad = true;             // false: a nested template's fault, found when built
};

class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<ErrorCase> {};

// Runs the same faulty path through Instantiate, Load and Check. Instantiate must return null, log
// the fault and remove whatever it had built, Load fails only if the fault lies in the file
// itself, and Check returns the errors without side effects.
TEST_P(TemplateErrors, FailsWithAMessageThatLocatesTheFaultAndLeavesNothing) {
    const ErrorCase& c = GetParam();
    Log::MuteStderr(true);
    Log::Capture cap;
    Node* parent = Node::Create("parent");
    Node* n = Instantiate(c.path, parent);
    Log::MuteStderr(false);
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(parent->ChildCount(), 0u) << "a failed instantiate leaves nothing behind";
    EXPECT_GE(cap.Errors(), 1);
    std::string all;
    // The lines are joined because a case may expect several fragments that are logged as separate
    // messages, such as the three faults of BadProperty.
    for (auto& l : cap.lines()) all += l.text + "\n";
    for (const std::string& f : c.fragments)
        EXPECT_NE(all.find(f), std::string::npos) << f << " not in:\n" << all;
    EXPECT_TRUE(g_awake.empty()) << "nothing of a failed tree woke up";
    Log::MuteStderr(true);
    // For Cycle and MissingNested the outer file is valid in itself, so Load succeeds and only
    // building it, or Check, meets the fault.
    EXPECT_EQ(Template::Load(c.path) == nullptr, c.foundAtLoad);
    Log::MuteStderr(false);

    // Check reports the same without logging or building anything.
    Log::Capture quiet;
    const auto errors = Template::Check(c.path);
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(quiet.Errors(), 0);
    // The one child is the parent node made above; a second one would mean that Check had built
    // something.
    EXPECT_EQ(world.sceneRoot()->ChildCount(), 1u);
}

// Each fragment gives the fault's place as a path from the root node, with indexes counted from
// zero: $.children[1].components[1] is the second component of the second child. BadProperty and
// BadNode hold several faults each, so they also show that reading goes on after the first one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrors,
    ::testing::Values(
        ErrorCase{"Missing", "Prefabs/fx/fx_nothing", {"missing template \"Prefabs/fx/fx_nothing\""}},
        ErrorCase{"InvalidJson",
                  "Prefabs/bad/not_json",
                  {"Prefabs/bad/not_json.json: invalid JSON at line 4, column 18"}},
        ErrorCase{"UnknownComponent",
                  "Prefabs/bad/unknown_component",
                  {"unknown_component.json: $.children[1] \"glow\", component \"SpriteRendrer\" "
                   "($.children[1].components[1]): unknown component"}},
        ErrorCase{"BadProperty",
                  "Prefabs/bad/bad_property",
                  {"bad_property.json: $.children[0] \"ball\", component \"CircleCollider2D\" "
                   "($.children[0].components[0]): property \"radius\": expected a number",
                   "property \"radios\": unknown property",
                   "$.children[1] \"box\", component \"Rigidbody2D\" ($.children[1].components[0]): property "
                   "\"bodyType\": expected one of dynamic, kinematic, static"}},
        ErrorCase{"BadNode",
                  "Prefabs/bad/bad_node",
                  {"bad_node.json: $ \"panel\": property \"position\": expected [x, y] or [x, y, z]",
                   "$.children[0] \"x\": property \"layer\": must be 0..31",
                   "$.children[0] \"x\": property \"colour\": unknown property"}},
        ErrorCase{"Cycle",
                  "Prefabs/bad/cycle",
                  {"$.children[0] \"again\": template \"Prefabs/bad/cycle\" includes itself"},
                  false},
        ErrorCase{
            "MissingNested",
            "Prefabs/bad/missing_nested",
            {"missing_nested.json: $.children[0] \"inner\": template \"Prefabs/bad/nowhere\" cannot be used",
             "missing template \"Prefabs/bad/nowhere\""},
            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateTest, AFailedTemplateStaysFailedUntilTheCacheIsCleared) {
    Log::MuteStderr(true);
    Log::Capture cap;
    EXPECT_EQ(Template::Load("Prefabs/bad/not_json"), nullptr);
    EXPECT_EQ(Instantiate("Prefabs/bad/not_json"), nullptr);
    Log::MuteStderr(false);
    // Load and Instantiate each report once, so the cached failure is not silent on its second
    // use.
    EXPECT_EQ(cap.Count("invalid JSON"), 2) << "each use reports it";
    // A failed template does not keep others from loading through the same cache.
    EXPECT_NE(Template::Load("Prefabs/fx/fx_spark"), nullptr);
}

// The failure on an unknown component must not stick: the cache is not cleared between the calls,
// yet each registration takes effect at the next Instantiate. The first call needs LateProbe to be
// unregistered, so no other test may use that name.
TEST_F(TemplateTest, AComponentRegisteredAfterALoadIsUsedFromTheNextInstantiate) {
    Log::MuteStderr(true);
    Log::Capture cap;
    EXPECT_EQ(Instantiate("Prefabs/fx/fx_late"), nullptr);
    Log::MuteStderr(false);
    EXPECT_TRUE(cap.Contains("component \"LateProbe\" ($.components[0]): unknown component"));

    // The prefix is captured by value because the registry runs the setter at a later Instantiate,
    // after this lambda has returned and its parameter is gone.
    auto reg = [](std::string prefix) {
        ComponentRegistry::Register<TemplateProbe>(
            "LateProbe",
            [prefix](TemplateProbe& p, TemplateProps& props) { p.label = prefix + props.String("label"); });
    };
    reg("first:");
    Node* n = Instantiate("Prefabs/fx/fx_late");
    ASSERT_NE(n, nullptr);
    // LateProbe is only the registered name; the component it creates is a TemplateProbe, so it is
    // looked up by that type.
    EXPECT_EQ(n->GetComponent<TemplateProbe>()->label, "first:late");
    reg("second:");
    n = Instantiate("Prefabs/fx/fx_late");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->GetComponent<TemplateProbe>()->label, "second:late") << "the last registration wins";
}

}  // namespace
