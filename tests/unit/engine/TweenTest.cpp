/*
 * Steps a World at 60 frames a second and checks where tweens have put their node after a known
 * number of frames. A tween is started by a DO function, set up through chained calls before the
 * first step, and then advanced by world.Step(). The tests cover easing curves, callbacks, delays
 * and loops, sequences, paths, time scale, and how tweens end by completion, by KillTweens or with
 * their node. Expected values follow from frames divided by 60.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

class TweenTest : public ::testing::Test {
public:
    World world;
    // Declared after world on purpose: members are initialised in order, and Create takes no world
    // argument, so the world has to exist first.
    Node* n = Node::Create("n");
    void Frames(int k) {
        for (int i = 0; i < k; ++i) world.Step();
    }
};

// The expected x a quarter and half of the way along, which for a move from 0 to 1 is the value of
// the curve itself.
struct EaseCase {
    Ease ease;
    float at25, at50;
};
class EaseValues : public TweenTest, public ::testing::WithParamInterface<EaseCase> {};

// A 1 s move of x from 0 to 1, read after 15 and 30 frames (a quarter and half of the way).
TEST_P(EaseValues, MoveFollowsTheCurveAtKnownFrames) {
    const EaseCase c = GetParam();
    DOMoveX(n, 1.0f, 1.0f)->SetEase(c.ease);
    Frames(15);
    EXPECT_NEAR(n->position().x, c.at25, 1e-4);
    Frames(15);
    EXPECT_NEAR(n->position().x, c.at50, 1e-4);
    Frames(30);
    EXPECT_FLOAT_EQ(n->position().x, 1.0f);
}
// InQuad at a quarter is 0.25 squared, 0.0625, and OutQuad is 1 - 0.75 squared, 0.4375. The Back
// curves leave the range on purpose: InBack first goes below 0 and OutBack passes 1 before it
// settles.
INSTANTIATE_TEST_SUITE_P(
    Tween, EaseValues,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.5f}, EaseCase{Ease::InSine, 0.0761205f, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.3826834f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.1464466f, 0.5f},
                      EaseCase{Ease::InQuad, 0.0625f, 0.25f}, EaseCase{Ease::OutQuad, 0.4375f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.125f, 0.5f}, EaseCase{Ease::InCubic, 0.015625f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.578125f, 0.875f}, EaseCase{Ease::InOutCubic, 0.0625f, 0.5f},
                      EaseCase{Ease::InBack, -0.0641365f, -0.0876975f},
                      EaseCase{Ease::OutBack, 0.8174147f, 1.0876975f}));

TEST_F(TweenTest, CompleteCallbackRunsExactlyOnceAndNeverForAKilledTween) {
    int done = 0, killedDone = 0, forcedDone = 0;
    auto a = DOMoveX(n, 1, 0.1f)->OnComplete([&] { ++done; });
    Node* other = Node::Create("o");
    DOMoveY(other, 1, 0.1f)->OnComplete([&] { ++killedDone; });
    auto forced = DOScale(n, 2.0f, 5.0f)->OnComplete([&] { ++forcedDone; });
    // Halfway through the 6-frame moves, so the destroyed node's tween is still running when it is
    // killed.
    Frames(3);
    Object::Destroy(other);
    // Complete jumps to the end value, scale 2, after 3 of 300 frames and runs the callback. The
    // second Complete and the Kill find the tween finished and must not run it again.
    forced->Complete();
    forced->Complete();
    forced->Kill(true);
    Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(killedDone, 0);
    EXPECT_EQ(forcedDone, 1);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FLOAT_EQ(n->localScale().x, 2.0f);
}

// The tween on n waits for frames 1 to 30, then runs 0 to 1 in frames 31 to 60 and again in 61 to
// 90. The one on m goes up, down and up in the same three spans. Frames 45 and 75 fall in the
// middle of a span, so both read 0.5 wherever n is moving.
TEST_F(TweenTest, DelayLoopsRestartAndYoyo) {
    Node* m = Node::Create("m");
    int steps = 0;
    DOMoveX(n, 1, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f)->SetLoops(2, LoopType::Restart);
    DOMoveX(m, 1, 0.5f)->SetEase(Ease::Linear)->SetLoops(3, LoopType::Yoyo)->OnStepComplete([&] { ++steps; });
    Frames(30);  // n: delay over; m: end of loop 1
    EXPECT_FLOAT_EQ(n->position().x, 0.0f);
    EXPECT_FLOAT_EQ(m->position().x, 1.0f);
    Frames(15);
    EXPECT_FLOAT_EQ(n->position().x, 0.5f);
    EXPECT_FLOAT_EQ(m->position().x, 0.5f) << "yoyo comes back";
    Frames(30);
    EXPECT_FLOAT_EQ(n->position().x, 0.5f) << "restart begins again from the start value";
    EXPECT_FLOAT_EQ(m->position().x, 0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(n->position().x, 1.0f);
    EXPECT_FLOAT_EQ(m->position().x, 1.0f);
    EXPECT_EQ(steps, 3);
}

// The first move fills 0 to 0.1 s and the second 0.1 to 0.2 s. The joined scale starts with the
// second move and lasts until 0.3 s, so the interval after it ends at 0.4 s, frame 24.
// InsertCallback takes a time from the start of the sequence, so it runs on frame 3 although it
// was added last.
TEST_F(TweenTest, SequenceChainsCapturesStartsLazilyAndRunsCallbacksInOrder) {
    std::vector<std::string> log;
    auto seq = NewSequence();
    seq->Append(DOMoveX(n, 1, 0.1f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { log.push_back("mid@" + std::to_string(world.frame())); })
        ->Append(DOMoveX(n, 3, 0.1f)->SetEase(Ease::Linear))
        ->Join(DOScale(n, 2.0f, 0.2f)->SetEase(Ease::Linear))
        ->AppendInterval(0.1f)
        ->InsertCallback(0.05f, [&] { log.push_back("early@" + std::to_string(world.frame())); });
    seq->OnComplete([&] { log.push_back("end@" + std::to_string(world.frame())); });
    Frames(6);  // 0.1 s: first move done
    EXPECT_FLOAT_EQ(n->position().x, 1.0f);
    Frames(3);  // halfway through the second move, which starts from 1, not 0
    EXPECT_FLOAT_EQ(n->position().x, 2.0f);
    // The scale is 0.05 s into its 0.2 s, a quarter of the way from 1 to 2.
    EXPECT_FLOAT_EQ(n->localScale().x, 1.25f);
    Frames(21);
    EXPECT_FLOAT_EQ(n->position().x, 3.0f);
    EXPECT_FLOAT_EQ(n->localScale().x, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"early@3", "mid@6", "end@24"}));
}

TEST_F(TweenTest, TweensDieWithTheirNodeAndKillTweensStopsThem) {
    Node* child = Node::Create("c", n);
    auto t = DOLocalMoveY(child, 5, 1);
    auto u = DOLocalMoveX(n, 5, 1);
    Frames(2);
    KillTweens(n);
    Object::Destroy(child);
    // Destroy takes effect at the end of a frame, so the child's tween is checked only after
    // further steps.
    Frames(2);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(u->IsActive());
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
    // A killed tween leaves the node where it was and does not jump to the end value of 5.
    EXPECT_LT(n->position().x, 1.0f);
}

TEST_F(TweenTest, PathPassesItsWaypointsAndEndsOnTheLast) {
    const std::vector<Vec3> wp{{1, 1, 0}, {2, 0, 0}};
    DOPath(n, wp, 1.0f, false, 20)->SetEase(Ease::Linear);
    float bestD = 1e9f;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        // The position is seen once per frame and may step over the waypoint, so the closest
        // approach is kept. The path is at least 2.83 long, about 0.047 per frame, hence a bound
        // of 0.05 and not an exact match.
        bestD = std::min(bestD, Vec3::Distance(n->position(), wp[0]));
    }
    EXPECT_LT(bestD, 0.05f);
    EXPECT_NEAR(n->position().x, 2.0f, 1e-4);
    EXPECT_NEAR(n->position().y, 0.0f, 1e-4);
}

TEST_F(TweenTest, UnscaledTweenRunsWhilePausedAndRelativeEndAddsToStart) {
    n->SetPosition({2, 0, 0});
    DOMoveX(n, 1, 0.5f)->SetRelative()->SetUnscaled()->SetEase(Ease::Linear);
    Node* m = Node::Create("m");
    DOMoveX(m, 1, 0.5f);
    world.time().SetTimeScale(0);
    // Half a second of real time passes but no game time: the unscaled tween ends at 2 + 1 = 3,
    // and the ordinary one has not moved.
    Frames(30);
    EXPECT_FLOAT_EQ(n->position().x, 3.0f);
    EXPECT_FLOAT_EQ(m->position().x, 0.0f);
}

}  // namespace
