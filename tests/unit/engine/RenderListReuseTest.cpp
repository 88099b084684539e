/*
 * Checks that a render list built with the help of the previous frame's list is the same as one
 * built from nothing. Two lists take turns as the current and the previous one, while a third is
 * built afresh from the same world at each step. Between steps a few random setters are called on
 * sprites, images, labels, the group or the camera. ExpectSame compares the two results, and the
 * totals at the end show that commands really were reused. The seed is fixed, so a failing step
 * can be repeated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RenderList.h"
#include "engine/core/Rng.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// The scene and the changes pick from these with rng.Below(4), so that bound has to follow the
// number of entries.
const char* const kPictures[] = {"Img/bubble/1", "Img/bubble/2", "Img/loading/bar_fill", "Img/ui/panel"};

// Two lists of the same frame must be the same: items, their commands and the vertices those
// use, field by field.
void ExpectSame(const RenderList& a, const RenderList& b, int step) {
    // A failed ASSERT leaves only this function, so the caller has to ask HasFatalFailure. Equal
    // sizes are settled first because the loop indexes both lists with one counter.
    ASSERT_EQ(a.items().size(), b.items().size()) << "step " << step;
    for (size_t i = 0; i < a.items().size(); ++i) {
        const DrawItem &x = a.items()[i], &y = b.items()[i];
        ASSERT_EQ(x.id, y.id) << "step " << step << " item " << i;
        ASSERT_EQ(x.hash, y.hash) << "step " << step << " item " << i;
        ASSERT_EQ(x.bounds, y.bounds) << "step " << step << " item " << i;
        ASSERT_EQ(x.cmdCount, y.cmdCount) << "step " << step << " item " << i;
        for (uint32_t k = 0; k < x.cmdCount; ++k) {
            // Each list is read through its own firstCmd, and below through its own firstVertex.
            // The offsets themselves are not compared, only what they lead to.
            const DrawCmd &p = a.cmds()[x.firstCmd + k], &q = b.cmds()[y.firstCmd + k];
            ASSERT_EQ(p.sprite, q.sprite);
            ASSERT_EQ(p.text, q.text);
            ASSERT_EQ(p.color, q.color);
            ASSERT_EQ(p.flip, q.flip);
            ASSERT_EQ(p.mesh, q.mesh);
            ASSERT_EQ(p.src, q.src);
            ASSERT_EQ(p.dst, q.dst);
            ASSERT_EQ(p.vertexCount, q.vertexCount);
            for (uint32_t v = 0; v < p.vertexCount; ++v) {
                const RenderVertex &m = a.vertices()[p.firstVertex + v], &n = b.vertices()[q.firstVertex + v];
                ASSERT_EQ(m.pos, n.pos);
                ASSERT_EQ(m.uv, n.uv);
            }
        }
    }
}

// A scene of world sprites and a canvas of images (simple, sliced, filled, radial), labels and
// a canvas group, changed at random a few things a step (moves, scales, rotations, colours,
// pictures, flips, sizes, pivots, fills, texts, alphas, activity, order, the camera): the list
// built from the last one must equal the list built from nothing, step after step.
TEST(RenderListReuse, ReusedCommandsEqualFreshOnes) {
    World world;
    Rng rng(77);
    Node* cam = Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    std::vector<SpriteRenderer*> sprites;
    std::vector<Image*> images;
    std::vector<Text*> labels;
    for (int i = 0; i < 20; ++i) {
        Node* n = Node::Create("s" + std::to_string(i));
        n->SetLocalPosition({rng.Range(-3.0f, 3.0f), rng.Range(-6.0f, 6.0f), rng.Range(-1.0f, 1.0f)});
        auto* s = n->AddComponent<SpriteRenderer>();
        s->SetSprite(kPictures[rng.Below(4)]);
        sprites.push_back(s);
    }
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<Canvas>();
    Node* group = Node::Create("group", canvas);
    auto* g = group->AddComponent<CanvasGroup>();
    for (int i = 0; i < 16; ++i) {
        // Odd images go under the group, so a change of its alpha touches 8 of the 16 and leaves
        // the others alone.
        Node* n = Node::Create("i" + std::to_string(i), i % 2 ? group : canvas);
        n->SetLocalPosition({rng.Range(-300.0f, 300.0f), rng.Range(-600.0f, 600.0f), 0});
        n->SetSize({rng.Range(20.0f, 300.0f), rng.Range(20.0f, 300.0f)});
        auto* img = n->AddComponent<Image>();
        img->SetSprite(kPictures[rng.Below(4)]);
        img->SetType(static_cast<Image::Type>(rng.Below(3)));
        // Images 3, 7, 11 and 15 fill radially; the rest keep the default method. The method is
        // set whatever type was drawn above, and shows only where the type uses it.
        if (i % 4 == 3) img->SetFillMethod(Image::FillMethod::Radial360);
        img->SetFillAmount(rng.Range(0.2f, 1.0f));
        images.push_back(img);
    }
    for (int i = 0; i < 4; ++i) {
        Node* n = Node::Create("t" + std::to_string(i), canvas);
        n->SetLocalPosition({0, -400.0f + 200 * i, 0});
        n->SetSize({400, 60});
        auto* t = n->AddComponent<Text>();
        t->SetText("Score " + std::to_string(i));
        labels.push_back(t);
    }
    // One entry for each kind of change, picked with equal chance. The lambdas hold the locals
    // above by reference, so they must not outlive this test.
    const std::vector<std::function<void()>> changes = {
        [&] {
            // The shift is at most 0.01 units, so even a tiny move has to end in the same list as
            // a fresh build.
            Node* n = sprites[rng.Below(20)]->node();
            const Vec3 p = n->localPosition();
            n->SetLocalPosition({p.x + rng.Range(-0.01f, 0.01f), p.y, p.z});
        },
        [&] { sprites[rng.Below(20)]->node()->SetLocalRotation(rng.Range(0.0f, 30.0f)); },
        [&] { sprites[rng.Below(20)]->node()->SetLocalScale(rng.Range(0.8f, 1.2f)); },
        [&] { sprites[rng.Below(20)]->SetAlpha(rng.Range(0.0f, 1.0f)); },
        [&] { sprites[rng.Below(20)]->SetSprite(kPictures[rng.Below(4)]); },
        [&] { sprites[rng.Below(20)]->SetFlipX(rng.Below(2) == 0); },
        [&] {
            SpriteRenderer* s = sprites[rng.Below(20)];
            // Nothing sets the mode back, so sliced sprites build up over the run and later
            // changes of picture, flip or alpha fall on them too.
            s->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
            s->SetSize({rng.Range(0.5f, 2.0f), rng.Range(0.5f, 2.0f)});
        },
        [&] { sprites[rng.Below(20)]->node()->SetActive(rng.Below(3) != 0); },
        [&] { images[rng.Below(16)]->SetFillAmount(rng.Range(0.0f, 1.0f)); },
        [&] {
            images[rng.Below(16)]->node()->SetSize({rng.Range(20.0f, 300.0f), rng.Range(20.0f, 300.0f)});
        },
        [&] {
            images[rng.Below(16)]->node()->SetPivot({rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f)});
        },
        [&] {
            images[rng.Below(16)]->SetTint({1, rng.Range(0.5f, 1.0f), 1, 1});
        },
        [&] { images[rng.Below(16)]->SetPreserveAspect(rng.Below(2) == 0); },
        [&] { images[rng.Below(16)]->node()->SetAsFirstSibling(); },
        [&] { labels[rng.Below(4)]->SetText("Score " + std::to_string(rng.Below(1000))); },
        [&] { labels[rng.Below(4)]->SetFontSize(20 + static_cast<int>(rng.Below(30))); },
        [&] {
            labels[rng.Below(4)]->node()->SetSize({rng.Range(100.0f, 500.0f), 60});
        },
        [&] { g->SetAlpha(rng.Range(0.0f, 1.0f)); },
        [&] {
            // Moves the view of the world sprites though none of them changed, so comparing a
            // sprite's own state would not be enough to reuse its commands.
            const Vec3 p = cam->localPosition();
            cam->SetLocalPosition({p.x, p.y + rng.Range(-0.05f, 0.05f), p.z});
        },
    };
    // 450 / 720 and 800 / 1280 are both 0.625, so the reference size fits the output with the same
    // scale on both axes.
    const RenderViewport view = RenderViewport::Fit(450, 800, 720, 1280);
    RenderList lists[2], fresh;
    // The first build gets a previous list that is still empty, which covers the case of nothing
    // to reuse.
    lists[0].Build(world, view, nullptr, &lists[1]);
    size_t reused = 0, items = 0;
    for (int step = 1; step <= 300; ++step) {
        // Zero to three changes. Steps with none are wanted too: there the list has to come out
        // the same with nothing altered.
        const int n = static_cast<int>(rng.Below(4));
        for (int k = 0; k < n; ++k) changes[rng.Below(static_cast<uint32_t>(changes.size()))]();
        RenderList& cur = lists[step % 2];
        // Step 1 builds lists[1] from lists[0], step 2 builds lists[0] from lists[1], and so on,
        // so a list is never its own source.
        cur.Build(world, view, nullptr, &lists[1 - step % 2]);
        // Built from the same world with no change in between and without a previous list, so any
        // difference comes from the reuse.
        fresh.Build(world, view);
        ExpectSame(cur, fresh, step);
        // Stops at the first step that differs; each later list is built from that one and would
        // only repeat the failure.
        if (HasFatalFailure()) return;
        reused += cur.reused();
        items += cur.items().size();
    }
    // The sums cover the 300 steps but not the first build. Without this bound a list that reused
    // nothing would pass every comparison above.
    EXPECT_GT(reused, items / 2) << "most graphics are the same from one step to the next";
    // Equal sums would mean that no graphic was ever built anew, in spite of the changes.
    EXPECT_LT(reused, items) << "some change every step";
}

}  // namespace
