/*
 * Plays animation clips on a small "door" node tree and checks poses, callback order and timing by
 * counting frames. The fixture points the resource root at test fixtures, loads the door's
 * animation data and installs callbacks that add to one log, stamping each entry with the world's
 * frame number. Time moves only when a test steps the world, and 60 steps at time scale 1 make one
 * second. Sprite changes go to a recorder instead of an image, so tests compare lists of node and
 * path. Later tests build templates that carry animator data and check the errors reported for bad
 * data.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Graphic.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// Adds nothing to Graphic; it gives a node a component whose alpha a clip can fade, without any
// picture.
struct TestGraphic : Graphic {};

// What the sprite setter was asked to show, per node name.
struct Shown {
    std::string node, sprite;
    // Memberwise equality is what lets EXPECT_EQ compare whole lists, so the order and number of
    // sprite changes are tested as well as their content.
    bool operator==(const Shown&) const = default;
};
// Kept outside the fixture because the sprite setter is shared by all animators; the constructor
// empties it so that one test's records don't reach the next.
std::vector<Shown> g_shown;

class AnimatorTest : public ::testing::Test {
public:
    // Member initialisers run before the constructor body, so this reads the root in force before
    // the body replaces it. The destructor puts it back.
    std::string savedRoot = Resources::Root();
    World world;
    Node* door = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> log;  // "start:x", "complete:x", "end:x", "event:x:e" with frames

    AnimatorTest() {
        // HEXPOP_FIXTURES must be set, as the result of getenv goes straight into a std::string.
        // The root has to change before LoadData below, which is given only a relative name.
        Resources::SetRoot(std::string(std::getenv("HEXPOP_FIXTURES")) + "/templates");
        Template::ClearCache();
        g_shown.clear();
        // Returning true without loading anything means the sprite paths in the fixtures need no
        // image files behind them.
        Animator::SetSpriteSetter([](Node& n, const std::string& path) {
            g_shown.push_back({n.name(), path});
            return true;
        });
        door = Node::Create("door");
        Node::Create("leaf", door);
        Node::Create("lock", door);
        Node::Create("shine", door)->AddComponent<TestGraphic>();
        Node::Create("glow", door);
        anim = door->AddComponent<Animator>();
        EXPECT_TRUE(anim->LoadData("Anim/door"));
        anim->OnStart([this](const std::string& c) { Note("start:" + c); });
        anim->OnComplete([this](const std::string& c) { Note("complete:" + c); });
        anim->OnEvent([this](const std::string& c, const std::string& e) { Note("event:" + c + ":" + e); });
    }
    ~AnimatorTest() override {
        // The setter, template cache and resource root outlive the fixture, so they are reset here
        // to keep later tests in the same process independent.
        Animator::SetSpriteSetter({});
        Template::ClearCache();
        Resources::SetRoot(savedRoot);
    }
    // Callbacks run in the same frame get the same suffix, so their place in the log is what shows
    // which came first.
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(world.frame())); }
    // The clip name is copied into the callback, which may run many frames after the argument has
    // gone.
    std::function<void()> EndNote(const std::string& clip) {
        return [this, clip] { Note("end:" + clip); };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    Node* leaf() { return door->Find("leaf"); }
};

TEST_F(AnimatorTest, AOnceClipEndsOnceAtItsDurationAndHoldsItsLastPose) {
    ASSERT_TRUE(anim->Play("open", false, EndNote("open")));
    EXPECT_EQ(log, (std::vector<std::string>{"start:open@0"}));
    EXPECT_FLOAT_EQ(leaf()->localRotation(), 0) << "the first pose is applied at once";
    Frames(15);  // 0.25 s
    EXPECT_FLOAT_EQ(leaf()->localRotation(), 45);
    EXPECT_EQ(leaf()->localPosition(), (Vec3{0.5f, 1, 0}));
    // At 0.25 s of 0.5 s the clip is half done. OutQuad gives 1 - (1 - 0.5)^2 = 0.75 there, so the
    // scale is 1.75, while the linear rotation above is at half of 90 degrees.
    EXPECT_FLOAT_EQ(door->localScale().x, 1 + Evaluate(Ease::OutQuad, 0.5f));
    EXPECT_FALSE(door->Find("lock")->activeSelf()) << "hidden from 0.2 s";
    EXPECT_FLOAT_EQ(door->Find("shine")->GetComponent<TestGraphic>()->alpha(), 0.5f);
    Frames(14);
    EXPECT_TRUE(anim->IsPlaying("open"));
    EXPECT_EQ(log.size(), 2u) << "not over at 29 frames";
    Frames(1);  // 30 frames = 0.5 s
    // The order matters: the general completion callback runs before the end callback given to
    // Play, both in the frame where the clip reaches its duration.
    EXPECT_EQ(log, (std::vector<std::string>{"start:open@0", "event:open:creak@15", "complete:open@30",
                                             "end:open@30"}));
    EXPECT_FLOAT_EQ(leaf()->localRotation(), 90);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->currentClip(), "open");
    Frames(60);
    EXPECT_EQ(log.size(), 4u) << "the end callback runs exactly once";
    EXPECT_FLOAT_EQ(leaf()->localRotation(), 90);
}

TEST_F(AnimatorTest, AQueuedClipFollowsTheCurrentOne) {
    anim->Play("open", false, EndNote("open"));
    anim->Queue("open_static", true, EndNote("open_static"));
    EXPECT_EQ(anim->QueuedCount(), 1u);
    // The switch takes place within frame 30: "open" reports its completion and end, then the
    // queued clip starts, with no idle frame between them.
    Frames(30);
    EXPECT_TRUE(anim->IsPlaying("open_static"));
    EXPECT_EQ(log.back(), "start:open_static@30");
    EXPECT_EQ(anim->QueuedCount(), 0u);
    EXPECT_FLOAT_EQ(leaf()->localRotation(), 90);

    // After a loop the queued clip waits for the end of the current pass (1 s).
    log.clear();
    Frames(10);
    // The looping pass began at frame 30 and lasts 60 frames. Queued at frame 40, "open" must
    // still wait at frame 89 and take over at frame 90.
    anim->Queue("open", false);
    Frames(49);
    EXPECT_TRUE(anim->IsPlaying("open_static"));
    Frames(1);
    EXPECT_TRUE(anim->IsPlaying("open"));
    // No "end:open_static" entry appears, although that clip was queued with an end callback: a
    // loop replaced from the queue reports a completed pass but doesn't run its end callback.
    EXPECT_EQ(log, (std::vector<std::string>{"complete:open_static@90", "start:open@90"}));
    EXPECT_FLOAT_EQ(leaf()->localRotation(), 0);

    // Play drops the queue; Stop holds the pose.
    anim->Queue("open_static", true);
    anim->Play("close_static", true);
    EXPECT_EQ(anim->QueuedCount(), 0u);
    anim->Stop();
    Frames(90);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimatorTest, ALoopingClipNeverEnds) {
    anim->Play("open_static", true, EndNote("open_static"));
    Frames(600);  // ten passes
    EXPECT_TRUE(anim->IsPlaying("open_static"));
    int completes = 0;
    for (const std::string& l : log) {
        EXPECT_EQ(l.rfind("end:", 0), std::string::npos) << l;
        // A backward search from position 0 can match only at the start, so this is a prefix test.
        // Its true or false adds 1 or 0, and 600 frames at 60 a pass give 10.
        completes += l.rfind("complete:", 0) == 0;
    }
    EXPECT_EQ(completes, 10);
    EXPECT_NEAR(anim->time(), 0, 1e-9) << "each pass starts exactly where the last one ended";
}

TEST_F(AnimatorTest, ASkinSwapsTheSpriteAndFramesFollowIt) {
    ASSERT_TRUE(anim->SetSkin("skill2"));
    EXPECT_EQ(g_shown, (std::vector<Shown>{{"glow", "Img/fx/energy2"}}));
    g_shown.clear();
    anim->Play("sparkle");
    // The frames change at 0, 0.1 and 0.2 s, giving a, b and c. Three records for thirteen poses
    // show that the setter is called only when the picture changes.
    Frames(12);  // 0.2 s at 10 frames a second
    EXPECT_EQ(g_shown,
              (std::vector<Shown>{
                  {"glow", "Img/fx/skill2_a"}, {"glow", "Img/fx/skill2_b"}, {"glow", "Img/fx/skill2_c"}}));
    g_shown.clear();
    // Changing skin in mid-clip shows the new skin's own sprite first, then the clip's current
    // frame again from the new skin. The clip keeps its place, so frame c is shown, not a.
    anim->SetSkin("skill1");
    EXPECT_EQ(g_shown, (std::vector<Shown>{{"glow", "Img/fx/energy1"}, {"glow", "Img/fx/skill1_c"}}));
    g_shown.clear();
    Frames(6);
    EXPECT_EQ(g_shown, (std::vector<Shown>{{"glow", "Img/fx/skill1_a"}})) << "frames cycle over a loop";

    // Both failures below are expected, so their messages are kept off the console while the
    // capture still collects them for the checks.
    Log::MuteStderr(true);
    Log::Capture cap;
    EXPECT_FALSE(anim->SetSkin("skill9"));
    EXPECT_FALSE(anim->Play("nothing", true));
    Log::MuteStderr(false);
    EXPECT_TRUE(cap.Contains("no skin \"skill9\""));
    EXPECT_TRUE(cap.Contains("no clip \"nothing\""));
    EXPECT_TRUE(anim->IsPlaying("sparkle")) << "an unknown clip changes nothing";
    EXPECT_EQ(anim->skin(), "skill1");

    EXPECT_TRUE(anim->SetAttachment("glow", ""));
    EXPECT_FALSE(door->Find("glow")->activeSelf());
    EXPECT_TRUE(anim->SetAttachment("glow", "Img/fx/star"));
    EXPECT_TRUE(door->Find("glow")->activeSelf());
}

TEST_F(AnimatorTest, TimeFollowsScaledGameTimeAndTheAnimatorsSpeed) {
    const struct {
        double timeScale;
        float speed;
        bool unscaled;
        int endFrame;  // 0: never within 200 frames
    } cases[] = {
        {1, 1, false, 30}, {0.5, 1, false, 60}, {1, 2, false, 15}, {0, 1, false, 0}, {0, 1, true, 30}};
    // One animator serves all cases, so each sets all three controls. The case with time scale 0
    // and no unscaled time leaves its clip unfinished; the next Play replaces it, and its callback
    // to this iteration's locals, before another frame runs.
    for (const auto& c : cases) {
        world.time().SetTimeScale(c.timeScale);
        anim->SetSpeed(c.speed);
        anim->SetUnscaled(c.unscaled);
        int endedAt = 0;
        // The world's frame count carries on from case to case, so the end is measured from here.
        const int64_t start = world.frame();
        anim->Play("open", false, [&] { endedAt = static_cast<int>(world.frame() - start); });
        Frames(200);
        EXPECT_EQ(endedAt, c.endFrame) << "time scale " << c.timeScale << ", speed " << c.speed;
    }
}

TEST_F(AnimatorTest, CallbacksMayReplaceTheClipOrDestroyTheNode) {
    // The new clip is started from inside the old one's end callback, so finishing "open" must not
    // afterwards clear or stop what the callback started.
    anim->Play("open", false, [this] { anim->Play("open_static", true); });
    Frames(30);
    EXPECT_TRUE(anim->IsPlaying("open_static"));
    Ref<Node> r(door);
    // The node, and the animator now running this callback, are destroyed in the middle of the
    // update. One 60-frame pass of the loop triggers it, and the Ref then tests false.
    anim->OnComplete([this](const std::string&) { world.DestroyImmediate(door); });
    Frames(60);
    EXPECT_FALSE(r);
}

TEST_F(AnimatorTest, TemplatesCarryAnimatorDataAndStartItWhenBuilt) {
    g_shown.clear();
    Node* fx = Instantiate("Prefabs/fx/fx_energy");
    ASSERT_NE(fx, nullptr);
    auto* a = fx->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->skin(), "skill3");
    EXPECT_EQ(g_shown, (std::vector<Shown>{{"glow", "Img/fx/energy3"}}));
    EXPECT_TRUE(a->IsPlaying("remover"));
    // No Play call is made here: building the template has already set the skin and started the
    // clip. Halfway through 0.4 s the scale has fallen from 1 to 0.5.
    Frames(12);  // 0.2 s of 0.4
    EXPECT_FLOAT_EQ(fx->Find("glow")->localScale().x, 0.5f);
    Frames(12);
    EXPECT_FALSE(a->isPlaying()) << "played once, as the template says";
    EXPECT_FLOAT_EQ(fx->Find("glow")->localScale().x, 0);
}

TEST_F(AnimatorTest, BadAnimatorPropertiesFailTheTemplate) {
    const struct {
        const char* path;
        std::vector<std::string> fragments;
    } cases[] = {
        {"Prefabs/bad/bad_animator",
         {"bad_animator.json: $ \"bad_animator\", component \"Animator\" ($.components[0]): property "
          "\"play\": no "
          "clip \"missing\"",
          "property \"skin\": no skin \"nope\""}},
        {"Prefabs/bad/bad_animator_data",
         {"property \"data\": $.components[0].data.clips.fly.tracks[0]: property \"keys\": key 0: expected "
          "degrees",
          "$.components[0].data.clips.still: property \"duration\": a clip needs a duration"}},
        {"Prefabs/bad/bad_animator_file",
         {"animation data \"Anim/none\" cannot be used", "missing animation data"}},
    };
    for (const auto& c : cases) {
        std::string all;
        // Errors are joined with newlines, and no fragment contains one, so a fragment can't match
        // across two errors. Several fragments per case show that checking goes on after the first
        // problem.
        for (const std::string& e : Template::Check(c.path)) all += e + "\n";
        for (const std::string& f : c.fragments)
            EXPECT_NE(all.find(f), std::string::npos) << f << " not in:\n" << all;
    }
}

}  // namespace
