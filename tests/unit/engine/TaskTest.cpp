/*
 * Drives coroutine tasks through a World one frame at a time and checks the frame on which each
 * resumes. A Host component starts the task, each world.Step() advances time by 1/60 s at normal
 * time scale, and tasks append to the fixture's events list, often with the frame number. Code
 * before a task's first wait runs inside StartCoroutine, so events can appear before any step.
 * Later cases check how tasks end: by a stop, by an exception, or with their node.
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

// Tasks are started through a component, so the tests need one that has no behaviour of its own.
struct Host : Behaviour {};

class TaskTest : public ::testing::Test {
public:
    World world;
    std::vector<std::string> events;
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    Host* MakeHost(const char* name = "host") { return Node::Create(name)->AddComponent<Host>(); }
    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(world.frame())); }
};

// The name is taken by value because a coroutine keeps its by-value parameters across waits; a
// reference to the caller's temporary string would dangle by the time it is read.
Task WaitThenMark(TaskTest* t, double s, std::string name) {
    co_await Wait(s);
    t->events.push_back(name);
}

struct WaitCase {
    double seconds;
    int framesUntilResume;  // after the frame in which the wait began
};
class WaitFrames : public TaskTest, public ::testing::WithParamInterface<WaitCase> {};

// A wait of t seconds resumes on the first frame whose game time reached t after it began,
// and never in the frame it began.
TEST_P(WaitFrames, ResumesOnTheFirstFrameThatReachedTheTime) {
    const WaitCase c = GetParam();
    Host* h = MakeHost();
    world.Step();  // frame 1: the wait begins here
    const int64_t began = world.frame();
    int64_t resumed = -1;
    // The pointers are passed as arguments, not captured: captures live in the lambda object, a
    // temporary that is gone before the task resumes.
    h->StartCoroutine([](World* w, double s, int64_t* out) -> Task {
        co_await Wait(s);
        *out = w->frame();
    }(&world, c.seconds, &resumed));
    // Stops one frame short of the expected one, to catch an early resume. For a count of 1 this
    // runs no frame at all.
    Frames(c.framesUntilResume - 1);
    EXPECT_EQ(resumed, -1) << "resumed early";
    world.Step();
    EXPECT_EQ(resumed, began + c.framesUntilResume);
}
// At 60 frames a second 0.5 s is 30 frames, while 0.02 s is 1.2 frames and so resumes on the
// second. A wait of 0 still takes one frame.
INSTANTIATE_TEST_SUITE_P(Task, WaitFrames,
                         ::testing::Values(WaitCase{0, 1}, WaitCase{1.0 / 60, 1}, WaitCase{0.5, 30}, WaitCase{1, 60},
                                           WaitCase{0.02, 2}, WaitCase{0.1, 6}, WaitCase{2.0, 120}));

TEST_F(TaskTest, TimeScaleZeroHoldsGameWaitsButNotRealtimeOrFrames) {
    Host* h = MakeHost();
    h->StartCoroutine([](TaskTest* t) -> Task {
        co_await Wait(0.1);
        t->Mark("game");
    }(this));
    h->StartCoroutine([](TaskTest* t) -> Task {
        co_await WaitRealtime(0.1);
        t->Mark("real");
    }(this));
    h->StartCoroutine([](TaskTest* t) -> Task {
        co_await NextFrame();
        t->Mark("next");
    }(this));
    world.time().SetTimeScale(0);
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"next@1", "real@6"}));
    // Game time stood still for the 20 frames so far, so the 0.1 s wait still needs its full 6
    // frames and ends on frame 26.
    world.time().SetTimeScale(1);
    Frames(6);
    EXPECT_EQ(events.back(), "game@26");
}

TEST_F(TaskTest, HalfTimeScaleDoublesTheWait) {
    Host* h = MakeHost();
    world.time().SetTimeScale(0.5);
    h->StartCoroutine(WaitThenMark(this, 0.5, "done"));
    // Each frame adds only 1/120 s of game time, so 0.5 s takes 60 frames; after 59 nothing may
    // have happened.
    Frames(59);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
}

TEST_F(TaskTest, RunsAtOnceUpToTheFirstWaitAndAwaitsChildren) {
    Host* h = MakeHost();
    auto child = [](TaskTest* t) -> Task {
        t->Mark("child-start");
        co_await Wait(0.05);
        t->Mark("child-end");
    };
    h->StartCoroutine([](TaskTest* t, decltype(child) mk) -> Task {
        t->Mark("parent-start");
        co_await mk(t);
        t->Mark("parent-after-child");
        // The condition already holds here, with four events recorded, yet the task resumes only
        // on the next frame, which gives until@4 and not until@3.
        co_await Until([t] { return t->events.size() >= 3; });
        t->Mark("until");
    }(this, child));
    EXPECT_EQ(events, (std::vector<std::string>{"parent-start@0", "child-start@0"}));
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"parent-start@0", "child-start@0", "child-end@3",
                                                "parent-after-child@3"}));
    Frames(1);
    EXPECT_EQ(events.back(), "until@4");
}

TEST_F(TaskTest, EndsWithItsNodeOnDestroyOrDeactivationButNotWhenOwnedByPersistentNode) {
    Host* a = MakeHost("a");
    Host* b = MakeHost("b");
    Node* keeper = Node::Create("keeper");
    world.DontDestroyOnLoad(keeper);
    Host* c = keeper->AddComponent<Host>();
    auto loop = [](TaskTest* t, std::string name) -> Task {
        for (;;) {
            co_await NextFrame();
            t->events.push_back(name);
        }
    };
    TaskHandle ha = a->StartCoroutine(loop(this, "a"));
    b->StartCoroutine(loop(this, "b"));
    c->StartCoroutine(loop(this, "c"));
    world.Step();
    // Destroy and SetActive differ in timing: the destroyed node's task gets one more step, while
    // the deactivated node's task is gone at once.
    Object::Destroy(a->node());
    b->node()->SetActive(false);
    EXPECT_TRUE(ha.IsRunning()) << "destroy is deferred to the end of the frame";
    events.clear();
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "c"})) << "a lives until the end of the frame";
    EXPECT_FALSE(ha.IsRunning());
    events.clear();
    world.Step();
    EXPECT_EQ(events, std::vector<std::string>{"c"});
    World::RegisterScene("TaskTestEmpty", [](World&) {});
    world.LoadScene("TaskTestEmpty");
    // The scene change is carried out during this step, so events are cleared after it and the
    // next step shows only what survived.
    world.Step();
    events.clear();
    world.Step();
    EXPECT_EQ(events, std::vector<std::string>{"c"}) << "tasks on persistent nodes outlive scene changes";
}

TEST_F(TaskTest, StoppingATaskFromInsideItselfEndsItAfterTheStep) {
    Host* h = MakeHost();
    TaskHandle self;
    int steps = 0;
    self = h->StartCoroutine([](TaskHandle* me, int* n) -> Task {
        for (;;) {
            ++*n;
            me->Stop();  // the handle is known from the second step on
            co_await NextFrame();
        }
    }(&self, &steps));
    // The first pass runs inside StartCoroutine, before self is assigned, so its Stop has no task
    // to end. The second pass, on frame 1, stops the task but still runs to its next wait. It is
    // never resumed from there, so steps stays at 2.
    Frames(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(TaskTest, AnExceptionIsLoggedAndEndsOnlyThatTask) {
    Log::Capture log;
    Log::MuteStderr(true);
    Host* h = MakeHost();
    h->StartCoroutine([]() -> Task {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }());
    h->StartCoroutine(WaitThenMark(this, 0.05, "other"));
    // The throw comes on frame 1 and the other task's 0.05 s wait ends on frame 3, so four frames
    // show that it outlived the failure and that both tasks were then removed.
    Frames(4);
    Log::MuteStderr(false);
    EXPECT_TRUE(log.Contains("Task error: boom"));
    EXPECT_EQ(events, std::vector<std::string>{"other"});
    EXPECT_EQ(world.tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, InactiveComponentCannotStartATask) {
    Log::Capture log;
    Log::MuteStderr(true);
    Host* h = MakeHost();
    h->node()->SetActive(false);
    // The refused start still returns a handle, one that is not running, and logs a single error.
    TaskHandle t = h->StartCoroutine(WaitThenMark(this, 0, "x"));
    Log::MuteStderr(false);
    EXPECT_FALSE(t.IsRunning());
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
