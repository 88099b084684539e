/*
 * Compares the event system's raycast with a slow but plain one on random scenes. ReferenceCollect
 * walks a tree and gathers the graphics of each canvas in drawing order, and ReferenceRaycast
 * sorts the canvases and tests those graphics from the top down. The test builds 40 worlds of 60
 * nodes, steps each one once and then asks both sides about 100 points. The generator has a fixed
 * seed, so a failing round and point come up again on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// The raycast as first written: the whole scene tree is walked for canvases, canvas groups and
// graphics, then the canvases are tried from the highest sorting order down, each from its last
// graphic. The event system must hit the same graphic.
struct Hits {
    const Canvas* canvas;
    // Each graphic goes with the node of its outermost canvas, whose matrix takes a canvas point
    // into the world.
    std::vector<std::pair<const Graphic*, const Node*>> graphics;
    float scale;
};

// `canvas` is an index into `out`, or -1 outside any canvas; a pointer would dangle when `out`
// grows. It and `root` are passed by value, so what a node sets reaches its own graphics and its
// children but not its siblings.
void ReferenceCollect(const Node* n, int canvas, const Node* root, std::vector<Hits>& out) {
    if (!n->activeSelf()) return;
    for (size_t i = 0; i < n->ComponentCount(); ++i) {
        const Component* c = n->ComponentAt(i);
        if (!c->enabled()) continue;
        if (const auto* cv = dynamic_cast<const Canvas*>(c)) {
            // A nested canvas takes over the scale and the root of the one around it, but gets a
            // list and a sorting order of its own.
            const float scale = canvas < 0 ? cv->scaleFactor() : out[canvas].scale;
            if (canvas < 0) root = n;
            canvas = static_cast<int>(out.size());
            out.push_back({cv, {}, scale});
        } else if (const auto* g = dynamic_cast<const CanvasGroup*>(c); g && !g->blocksRaycasts()) {
            // Leaving here skips the node's own graphics as well as its whole subtree.
            return;
        }
    }
    // A second pass, so that a canvas anywhere among the node's components is known before the
    // graphics beside it are filed.
    if (canvas >= 0)
        for (size_t i = 0; i < n->ComponentCount(); ++i) {
            const auto* g = dynamic_cast<const Graphic*>(n->ComponentAt(i));
            if (g && g->enabled() && g->IsUi() && g->raycastTarget())
                out[canvas].graphics.push_back({g, root});
        }
    // Children come after their parent and later siblings after earlier ones, so the last graphic
    // of a list is the topmost.
    for (size_t i = 0; i < n->ChildCount(); ++i) ReferenceCollect(n->Child(i), canvas, root, out);
}

const Graphic* ReferenceRaycast(World& w, Vec2 screen) {
    std::vector<Hits> canvases;
    for (const Node* r : {w.sceneRoot(), w.persistentRoot()})
        for (size_t i = 0; i < r->ChildCount(); ++i) ReferenceCollect(r->Child(i), -1, nullptr, canvases);
    std::vector<size_t> order(canvases.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The sort must be stable: canvases of equal order stay as collected, and the backward walk
    // tries the later one first. With orders 1, 0, 1 the sorted indices are 1, 0, 2 and the
    // canvases are tried as 2, 0, 1.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return canvases[a].canvas->sortingOrder() < canvases[b].canvas->sortingOrder();
    });
    for (auto ci = order.rbegin(); ci != order.rend(); ++ci) {
        const Vec2 canvasPoint = Canvas::ScreenToCanvas(screen) / canvases[*ci].scale;
        const auto& list = canvases[*ci].graphics;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const Node* n = it->first->node();
            // From canvas units to the world through the outermost canvas, then into the graphic's
            // own space, where its rectangle is upright whatever its scale.
            const Vec2 local = n->InverseTransformPoint(it->second->worldMatrix().Apply(canvasPoint));
            const Rect r = Image::LocalRect(n);
            if (r.w > 0 && r.h > 0 && r.Contains(local)) return it->first;
        }
    }
    return nullptr;
}

// Random trees of panels: canvases (some nested, some disabled, in few sorting orders), canvas
// groups that block or not, inactive nodes, world sprites and UI images of random size and place
// (some not raycast targets), under the scene root and the persistent root; then random points.
TEST(RaycastReference, HitsWhatTheWholeTreeWalkHits) {
    Rng rng(1234);
    int hits = 0;
    for (int round = 0; round < 40; ++round) {
        World world;
        std::vector<Node*> nodes;
        for (int i = 0; i < 60; ++i) {
            // A parent is picked from the nodes made before, so no cycle can arise. About one node
            // in five starts a new tree.
            Node* parent = nodes.empty() || rng.Below(5) == 0 ? nullptr : nodes[rng.Below(nodes.size())];
            Node* n = Node::Create("n" + std::to_string(i), parent);
            if (!parent && rng.Below(4) == 0) world.DontDestroyOnLoad(n);
            n->SetLocalPosition({rng.Range(-300.0f, 300.0f), rng.Range(-500.0f, 500.0f), 0});
            n->SetSize({rng.Range(0.0f, 400.0f), rng.Range(0.0f, 400.0f)});
            if (rng.Below(6) == 0) n->SetLocalScale(rng.Range(0.5f, 2.0f));
            switch (rng.Below(7)) {
                case 0: {
                    auto* c = n->AddComponent<Canvas>();
                    c->SetSortingOrder(static_cast<int>(rng.Below(3)));
                    if (rng.Below(6) == 0) c->SetEnabled(false);
                    break;
                }
                case 1:
                    n->AddComponent<CanvasGroup>()->SetBlocksRaycasts(rng.Below(3) != 0);
                    break;
                case 2:
                    n->AddComponent<SpriteRenderer>();
                    break;
                // Four of the seven outcomes land here, so images are the most common component.
                default: {
                    auto* img = n->AddComponent<Image>();
                    img->SetRaycastTarget(rng.Below(5) != 0);
                    break;
                }
            }
            nodes.push_back(n);
        }
        for (Node* n : nodes)
            if (rng.Below(8) == 0) n->SetActive(false);
        world.Step();
        EventSystem* es = EventSystem::current();
        ASSERT_NE(es, nullptr);
        for (int k = 0; k < 100; ++k) {
            const Vec2 p{rng.Range(0.0f, 720.0f), rng.Range(0.0f, 1280.0f)};
            const Graphic* want = ReferenceRaycast(world, p);
            // Two misses also count as agreement, which is why the hits are counted and checked at
            // the end: more than 250 of the 4000 points must hit something.
            ASSERT_EQ(es->Raycast(p), want) << "round " << round << " point " << k;
            hits += want != nullptr;
        }
    }
    EXPECT_GT(hits, 250) << "the points must hit graphics often enough to compare";
}

}  // namespace
