#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/BoxCollider2D.h"
#include "engine/core/CircleCollider2D.h"
#include "engine/core/Node.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Rigidbody2D.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

constexpr int kSteps = 150;  // three seconds: the fall, the landing and the settling

Node* StaticBox(Vec2 at, Vec2 size, int layer) {
    Node* n = Node::Create("box");
    n->SetLayer(layer);
    n->SetPosition(Vec3{at, 0});
    n->AddComponent<BoxCollider2D>()->SetSize(size);
    return n;
}

// Five barrels across the bottom of the 7.2 unit wide view, rims on layer 17.
void Barrels() {
    for (int i = 0; i < 5; ++i) {
        const float x = -2.88f + 1.44f * i;
        StaticBox({x, -6.2f}, {1.3f, 0.3f}, 12 + i);
        StaticBox({x - 0.67f, -5.6f}, {0.1f, 1.2f}, 17);
        StaticBox({x + 0.67f, -5.6f}, {0.1f, 1.2f}, 17);
    }
}

// A falling bubble that lands on a barrel floor (layers 12-16) is destroyed at once.
struct Catch : Behaviour {
    void OnCollisionEnter2D(const Collision2D& c) override {
        const int layer = c.node->layer();
        if (layer >= 12 && layer <= 16) node()->world()->DestroyImmediate(node());
    }
};

// Falling bubbles as the game makes them: gravity scale 11, mass 0.5, drag 0.3, radius 0.3.
void FallingBubbles(int n, bool caught) {
    const PhysicsMaterial2D bounce{0.2f, 0.3f};
    for (int i = 0; i < n; ++i) {
        Node* b = Node::Create("bubble");
        b->SetLayer(9);
        b->SetPosition({-3.2f + 0.64f * (i % 11), 2.0f + 0.56f * (i / 11), -8});
        auto* rb = b->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(11);
        rb->SetMass(0.5f);
        rb->SetDrag(0.3f);
        rb->SetSharedMaterial(bounce);
        rb->SetVelocity({(i % 7) * 0.3f - 0.9f, 0});
        b->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        if (caught) b->AddComponent<Catch>();
    }
}

// The cost of one physics step while 60 bubbles fall into the barrels, averaged over three
// seconds from the drop (scene building is not timed). caught: the game's rule, a bubble that
// reaches a barrel floor is destroyed; otherwise they pile up (the worst case). board: the
// 1,650 colliders of a full board are in the world too (1: static, 2: on one kinematic body).
void BM_SixtyBubblesIntoFiveBarrels(benchmark::State& state) {
    const bool caught = state.range(0) != 0;
    const bool board = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        PhysicsWorld& pw = world->GetSystem<PhysicsWorld>();
        Barrels();
        if (board) {
            // The resting board: 150 rows x 11 columns of bubble colliders, each a static body
            // of its own (board 1) or all on one kinematic body on their parent (board 2).
            Node* grid = Node::Create("grid");
            if (state.range(1) == 2)
                grid->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            for (int r = 0; r < 150; ++r)
                for (int c = 0; c < 11 - (r & 1); ++c) {
                    Node* b = Node::Create("cell", grid);
                    b->SetLocalPosition({-3.2f + 0.64f * c + (r & 1) * 0.32f, 5.5f + 0.56f * r, 0});
                    b->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
                }
        }
        FallingBubbles(60, caught);
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) pw.FixedStep(GameTime::kFixedSeconds);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(kSteps) * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SixtyBubblesIntoFiveBarrels)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->ArgNames({"caught", "board"})
    ->Unit(benchmark::kMillisecond);

// A tap on a barrel: which collider is under the point, with the whole board in the world.
void BM_OverlapPointOnAFullBoard(benchmark::State& state) {
    World world;
    PhysicsWorld& pw = world.GetSystem<PhysicsWorld>();
    Barrels();
    Node* grid = Node::Create("grid");
    for (int r = 0; r < 150; ++r)
        for (int c = 0; c < 11 - (r & 1); ++c) {
            Node* b = Node::Create("cell", grid);
            b->SetLocalPosition({-3.2f + 0.64f * c + (r & 1) * 0.32f, 5.5f + 0.56f * r, 0});
            b->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        }
    for (auto _ : state) benchmark::DoNotOptimize(pw.OverlapPoint({1.44f, -6.2f}));
}
BENCHMARK(BM_OverlapPointOnAFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
