/*
 * Times the engine's frame work without drawing: coroutine tasks alone, then together with
 * behaviours and tweens. The first benchmark builds a fresh World in each iteration and steps it
 * until its tasks have finished, so starting them is timed too. The other two set up one World
 * before the loop and give it endless work, which keeps the load equal from one iteration to the
 * next.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

struct Spinner : Behaviour {
    float a = 0;
    void Update() override { a += 1; }
};

Task WaitThrice() {
    co_await Wait(0.02);
    co_await Wait(0.02);
    co_await Wait(0.02);
}

// 10,000 tasks, each waiting three times, run to completion.
void BM_TenThousandTasksWaitingThrice(benchmark::State& state) {
    for (auto _ : state) {
        World w;
        for (int i = 0; i < 10000; ++i) w.tasks().Start(WaitThrice());
        while (w.tasks().RunningCount() > 0) w.Step();
        benchmark::DoNotOptimize(w.frame());
    }
}
BENCHMARK(BM_TenThousandTasksWaitingThrice)->Unit(benchmark::kMillisecond);

Task WaitForever() {
    for (;;) co_await NextFrame();
}

// The cost of resuming one waiting task (10,000 tasks resumed each frame, divided out).
void BM_ResumeOneTask(benchmark::State& state) {
    World w;
    constexpr int kTasks = 10000;
    for (int i = 0; i < kTasks; ++i) w.tasks().Start(WaitForever());
    // Drives the scheduler directly instead of through Step; advancing the time afterwards gives
    // the next pass a new frame number.
    for (auto _ : state) w.tasks().RunFrame(w.frame() + 1, 0, 0), w.time().Advance();
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_ResumeOneTask)->Unit(benchmark::kMicrosecond);

// A headless frame: 2,000 nodes (each with a behaviour), 300 running tweens, 500 waiting tasks.
void BM_HeadlessFrame(benchmark::State& state) {
    World w;
    std::vector<Node*> nodes;
    for (int i = 0; i < 2000; ++i) {
        // Every tenth node is a root and the next nine are its children: node 37 hangs under node
        // 30.
        Node* n = Node::Create("n", i % 10 == 0 || nodes.empty() ? nullptr : nodes[i - i % 10]);
        n->AddComponent<Spinner>();
        nodes.push_back(n);
    }
    for (int i = 0; i < 300; ++i)
        DOLocalMove(nodes[i * 6], Vec3{1, 2, 0}, 1.0f)
            ->SetLoops(-1, LoopType::Yoyo)
            ->SetEase(Ease::InOutSine);
    // The lambda must stay without captures: its closure is gone after this statement, while the
    // coroutine runs on.
    for (int i = 0; i < 500; ++i)
        w.tasks().Start([]() -> Task {
            for (;;) co_await Wait(0.5);
        }());
    w.Step();
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
