/*
 * Checks that the renderer redraws and presents only the parts of the screen that changed. The
 * fixture builds a small scene, renders it once so that the renderer has a previous frame to
 * compare with, and clears the recording device. Tests then change something, render again and
 * compare the reported regions with what the device was asked to draw and present. The last tests
 * call the region merging directly with plain rectangles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RenderTestDevice.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RenderDiff.h"
#include "engine/core/Renderer.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

// A small scene on a 720 x 1280 partial-present device: two sprites (64 px, at world (-2, 2)
// and (2, 2): output (128..192, 408..472) and (528..592, 408..472)), a UI label and a UI image
// in a canvas group.
class DirtyRegionTest : public ::testing::Test {
public:
    World world;
    // Must be declared before the renderer, which is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    test::RenderTestDevice device;
    Renderer renderer{device};
    SpriteRenderer *left = nullptr, *right = nullptr;
    Text* label = nullptr;
    Image* icon = nullptr;
    CanvasGroup* group = nullptr;

    DirtyRegionTest() {
        Node* cam = Node::Create("Main Camera");
        cam->AddComponent<Camera>();
        left = AddSprite("left", {-2, 2, 0});
        right = AddSprite("right", {2, 2, 0});
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* l = Node::Create("Label", canvas);
        l->SetLocalPosition({0, -400, 0});
        l->SetSize({400, 60});
        label = l->AddComponent<Text>();
        label->SetText("Score 10");
        label->SetAlignment(TextAnchor::MiddleCenter);
        Node* g = Node::Create("Group", canvas);
        group = g->AddComponent<CanvasGroup>();
        Node* i = Node::Create("Icon", g);
        i->SetLocalPosition({0, -200, 0});
        i->SetSize({80, 80});
        icon = i->AddComponent<Image>();
        icon->SetSprite("Img/bubble/2");
        // The first frame has nothing to compare with and is drawn whole. Doing it here, then
        // resetting the device, means the counts in each test cover only what that test causes.
        EXPECT_TRUE(renderer.Render(world));
        EXPECT_TRUE(renderer.stats().whole);
        device.Reset();
    }
    SpriteRenderer* AddSprite(const char* name, Vec3 at) {
        Node* n = Node::Create(name);
        n->SetLocalPosition(at);
        auto* s = n->AddComponent<SpriteRenderer>();
        s->SetSprite("Img/bubble/1");
        return s;
    }
    // One region has to contain the whole rectangle; being covered by several regions together
    // doesn't count.
    static bool Covers(const std::vector<RectI>& regions, const RectI& r) {
        for (const RectI& g : regions)
            if (g.Contains(r)) return true;
        return false;
    }
    // A plain sum, so pixels shared by two regions would count twice and make the area limit
    // stricter.
    static int64_t Area(const std::vector<RectI>& regions) {
        int64_t a = 0;
        for (const RectI& r : regions) a += r.Area();
        return a;
    }
};

// A world unit is 100 output pixels, with the origin at (360, 640) and y pointing down in the
// output. For (-2, 2) the centre is (360 - 200, 640 - 200) = (160, 440), and taking off half of 64
// gives (128, 408). The icon at canvas (0, -200) has its centre at (360, 840), which gives (320,
// 800).
constexpr RectI kLeft{128, 408, 64, 64};
constexpr RectI kRight{528, 408, 64, 64};
constexpr RectI kIcon{320, 800, 80, 80};

TEST_F(DirtyRegionTest, NothingChangedDrawsAndPresentsNothing) {
    EXPECT_FALSE(renderer.Render(world));
    EXPECT_TRUE(renderer.stats().skipped);
    // A step in which nothing moves must not make the scene count as changed.
    world.Step();
    EXPECT_FALSE(renderer.Render(world));
    EXPECT_EQ(device.presents, 0);
    EXPECT_TRUE(device.draws.empty());
    EXPECT_TRUE(device.fills.empty());
}

TEST_F(DirtyRegionTest, AChangeThatDrawsTheSameRedrawsNothing) {
    // The serial moves, but the frame draws the same pixels.
    left->node()->SetLocalPosition({-2, 2, 0.5f});
    left->node()->SetLocalPosition({-2, 2, 0});
    icon->SetFillAmount(0.5f);  // a Simple image ignores its fill
    EXPECT_FALSE(renderer.Render(world));
    // Not skipped this time: the setters marked the world as changed, so the frame was built and
    // compared, and only that comparison found nothing to draw. An unchanged world stops earlier,
    // with the skipped flag set.
    EXPECT_FALSE(renderer.stats().skipped);
    EXPECT_EQ(device.presents, 0);
}

struct ChangeCase {
    const char* name;
    std::function<void(DirtyRegionTest&)> change;
    // Includes the old place of whatever moved or vanished, as well as the new one.
    std::vector<RectI> mustCover;
    RectI untouched;  // a graphic that did not change and must not be redrawn
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class DirtyChangeTest : public DirtyRegionTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(DirtyChangeTest, OnlyTheChangedRegionsAreRedrawnAndPresented) {
    const ChangeCase& c = GetParam();
    c.change(*this);
    ASSERT_TRUE(renderer.Render(world));
    const auto& regions = renderer.lastRegions();
    EXPECT_FALSE(renderer.stats().whole);
    for (const RectI& r : c.mustCover)
        EXPECT_TRUE(Covers(regions, r)) << c.name << " misses " << r.x << "," << r.y;
    for (const RectI& g : regions)
        EXPECT_FALSE(g.Overlaps(c.untouched)) << c.name << ": redrew an unchanged graphic";
    // A moved 64 x 64 sprite needs about 2 x 4096 = 8192 pixels and the scaled icon 120 x 120 =
    // 14400, so the limit leaves a little room yet stays far below the 921600 of the full screen.
    EXPECT_LT(Area(regions), 20000) << c.name << ": more than the change was redrawn";
    EXPECT_EQ(device.presented, regions);
    EXPECT_EQ(device.presents, 1);
    // Everything drawn touches a region; the untouched sprite is not drawn.
    for (const DrawCmd& d : device.draws) {
        const RectI r = RectI::Cover(d.dst.x, d.dst.y, d.dst.xMax(), d.dst.yMax());
        // Meshes are accepted without comparing their rectangle; the other commands must overlap
        // at least one region.
        bool touches = d.mesh;
        for (const RectI& g : regions) touches = touches || g.Overlaps(r);
        EXPECT_TRUE(touches) << c.name;
    }
    // The next frame is quiet again.
    device.Reset();
    // A second render without changes shows that the new frame became the one to compare with;
    // otherwise the same difference would be found again.
    EXPECT_FALSE(renderer.Render(world));
    EXPECT_EQ(device.presents, 0);
}

// Where a graphic disappears or changes in place, its old rectangle is the one to cover. In
// "Scaled" the icon grows from 80 to 120 pixels around its centre (360, 840), so it starts at
// (300, 780).
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyChangeTest,
    ::testing::Values(
        ChangeCase{"Moved",
                   [](auto& t) {
                       // Half a unit down is 50 pixels, from y = 408 to 458. Both places must be
                       // redrawn, or the old picture would stay on the screen.
                       t.left->node()->SetLocalPosition({-2, 1.5f, 0});
                   },
                   {kLeft, {128, 458, 64, 64}},
                   kRight},
        ChangeCase{"Appeared",
                   [](auto& t) {
                       // The world origin is output point (360, 640); half of 64 less gives (328,
                       // 608).
                       t.AddSprite("new", {0, 0, 0});
                   },
                   {{328, 608, 64, 64}},
                   kLeft},
        ChangeCase{"Deactivated", [](auto& t) { t.right->node()->SetActive(false); }, {kRight}, kLeft},
        ChangeCase{"Destroyed", [](auto& t) { t.world.DestroyImmediate(t.right->node()); }, {kRight}, kLeft},
        ChangeCase{"PictureChanged", [](auto& t) { t.right->SetSprite("Img/bubble/3"); }, {kRight}, kLeft},
        ChangeCase{"ColourChanged",
                   [](auto& t) {
                       t.left->SetColor({1, 0.5f, 0.5f, 1});
                   },
                   {kLeft},
                   kRight},
        ChangeCase{"Faded", [](auto& t) { t.left->SetAlpha(0.5f); }, {kLeft}, kRight},
        ChangeCase{"GroupAlpha", [](auto& t) { t.group->SetAlpha(0.3f); }, {kIcon}, kLeft},
        ChangeCase{"Rotated", [](auto& t) { t.right->node()->SetLocalRotation(10); }, {kRight}, kLeft},
        ChangeCase{
            "Scaled", [](auto& t) { t.icon->node()->SetLocalScale(1.5f); }, {{300, 780, 120, 120}}, kLeft}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirtyRegionTest, OverlappingSpritesThatSwapOrderAreRedrawn) {
    right->node()->SetLocalPosition({-1.8f, 2, 0});  // now overlaps left, drawn after it
    ASSERT_TRUE(renderer.Render(world));
    device.Reset();
    // Both sprites keep their place and picture; only their order changes. Left spans 128..192, so
    // the part shared with right is 148..192, 44 pixels wide, and only there can the result
    // differ.
    left->node()->SetAsLastSibling();
    ASSERT_TRUE(renderer.Render(world));
    // Where they overlap (right now spans 148..212).
    EXPECT_TRUE(Covers(renderer.lastRegions(), {148, 408, 44, 64}));
    EXPECT_FALSE(renderer.stats().whole);
}

TEST_F(DirtyRegionTest, TextChangeRedrawsTheOldAndNewText) {
    label->SetText("A much longer score line");
    ASSERT_TRUE(renderer.Render(world));
    const auto regions = renderer.lastRegions();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(regions.empty());
    // The label sits at y = 640 + 400 - 30 .. + 30 in output pixels.
    for (const RectI& r : regions) {
        // Only the height is checked, with two pixels of slack on either side, because the width
        // depends on the length of the text.
        EXPECT_GE(r.y, 1010 - 2);
        EXPECT_LE(r.yMax(), 1070 + 2);
    }
}

TEST_F(DirtyRegionTest, CameraMoveRedrawsTheWorldAndResizeRedrawsEverything) {
    // Moving the camera 0.1 units to the right shifts the sprites 10 pixels to the left, so the
    // regions must hold both old and new places. The canvas doesn't follow the camera, so the icon
    // stays untouched.
    Camera::main()->node()->SetLocalPosition({0.1f, 0, 0});
    ASSERT_TRUE(renderer.Render(world));
    for (const RectI& r :
         {kLeft, kRight, RectI{kLeft.x - 10, kLeft.y, 64, 64}, RectI{kRight.x - 10, kRight.y, 64, 64}})
        EXPECT_TRUE(Covers(renderer.lastRegions(), r));
    for (const RectI& g : renderer.lastRegions()) EXPECT_FALSE(g.Overlaps(kIcon)) << "the UI did not move";
    // The new size makes the previous frame useless for comparison, so the whole 360 x 640 output
    // is presented although the scene is unchanged.
    device.Resize(360, 640);
    ASSERT_TRUE(renderer.Render(world));
    EXPECT_TRUE(renderer.stats().whole);
    EXPECT_EQ(device.presented, (std::vector<RectI>{{0, 0, 360, 640}}));
}

TEST_F(DirtyRegionTest, FullFrameDevicesRedrawWholeFramesButOnlyWhenSomethingChanged) {
    // The last argument turns partial presenting off. This device gets its own renderer, which has
    // no previous frame yet, so one render is needed before the quiet frame can be tested.
    test::RenderTestDevice gpu(720, 1280, false);
    Renderer r(gpu);
    ASSERT_TRUE(r.Render(world));
    gpu.Reset();
    EXPECT_FALSE(r.Render(world));
    left->SetAlpha(0.5f);
    ASSERT_TRUE(r.Render(world));
    EXPECT_TRUE(r.stats().whole);
    EXPECT_TRUE(gpu.presentedWhole);
}

struct MergeCase {
    const char* name;
    std::vector<RectI> in;
    std::vector<RectI> out;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class DirtyMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(DirtyMergeTest, MergesWhatIsCheaperDrawnTogether) {
    std::vector<RectI> r = GetParam().in;
    // Works on the list in place; the second argument is the screen to clip to. The result is
    // compared as a vector, so the order of the regions counts too.
    RenderDiff::Merge(r, {0, 0, 720, 1280});
    EXPECT_EQ(r, GetParam().out);
}

// "Overlapping" is joined even though the 15 x 15 box has 225 pixels against 200 for the two
// apart. "FarApart" stays split, as its box would hold 620 x 1220 pixels for 800 that changed. In
// "MostOfTheScreen" the two bands make 720000 of 921600 pixels, about 78 percent, and become one
// full-screen region.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirtyMergeTest,
    ::testing::Values(
        MergeCase{"Overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, {{0, 0, 15, 15}}},
        MergeCase{"Adjacent", {{0, 0, 64, 64}, {64, 0, 64, 64}}, {{0, 0, 128, 64}}},
        MergeCase{"FarApart", {{0, 0, 20, 20}, {600, 1200, 20, 20}}, {{0, 0, 20, 20}, {600, 1200, 20, 20}}},
        MergeCase{"ClippedToTheScreen",
                  {{-10, -10, 20, 20}, {715, 1275, 50, 50}},
                  {{0, 0, 10, 10}, {715, 1275, 5, 5}}},
        MergeCase{"MostOfTheScreen", {{0, 0, 720, 700}, {0, 800, 720, 300}}, {{0, 0, 720, 1280}}},
        MergeCase{"Empty", {{5, 5, 0, 10}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirtyMerge, ManyScatteredRegionsAreJoinedDownToTheLimit) {
    std::vector<RectI> r;
    // Lays out 6 columns and 10 rows of small squares with wide gaps, so none overlap or touch and
    // joining them is forced by the count alone.
    for (int i = 0; i < 60; ++i) r.push_back({(i % 6) * 120, (i / 6) * 128, 8, 8});
    RenderDiff::Merge(r, {0, 0, 720, 1280});
    EXPECT_LE(r.size(), RenderDiff::kMaxRegions);
    for (int i = 0; i < 60; ++i) {
        // Merge has overwritten the list, so the original squares are worked out again with the
        // same formula. Which ones get joined is left open; none may be lost.
        const RectI want{(i % 6) * 120, (i / 6) * 128, 8, 8};
        bool covered = false;
        for (const RectI& g : r) covered = covered || g.Contains(want);
        EXPECT_TRUE(covered) << i;
    }
}

}  // namespace
