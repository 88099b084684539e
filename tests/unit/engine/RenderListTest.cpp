/*
 * Checks how a World of nodes becomes a flat list of draw items and commands, covering order,
 * visibility, placement, mirroring, rotation, fills, slicing and colour, without drawing anything.
 * Tests create nodes through the fixture's helpers, call RenderList::Build with a viewport, then
 * read the items, commands and vertices it produced. Build must therefore run before Find or
 * OnlyCmd, and again after the scene changes. World and canvas y point up while output y points
 * down, so expected rectangles are worked out from the layout centre, (360, 640) at 720 x 1280.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RenderList.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

constexpr const char* kBubble = "Img/bubble/1";        // 64 x 64
constexpr const char* kFill = "Img/loading/bar_fill";  // 480 x 36

class RenderListTest : public ::testing::Test {
protected:
    // Node::Create is given no world, yet Build finds the nodes in this one, so it is declared
    // first and exists before the constructor body creates the camera.
    World world;
    RenderList list;
    Node* camera = nullptr;

    RenderListTest() {
        // The camera keeps its default position, so world (0, 0) falls on the centre of the
        // layout.
        camera = Node::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
    }
    SpriteRenderer* Sprite(const std::string& name, Vec3 at, int order = 0, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition(at);
        auto* s = n->AddComponent<SpriteRenderer>();
        s->SetSprite(kBubble);
        s->SetSortingOrder(order);
        return s;
    }
    Node* NewCanvas(const std::string& name, int order) {
        Node* n = Node::Create(name);
        n->AddComponent<Canvas>()->SetSortingOrder(order);
        return n;
    }
    // Without a sprite the image is a plain coloured rectangle, which is enough for tests of order
    // and place. With a null parent it lies outside any canvas.
    Image* Ui(const std::string& name, Node* parent, Vec2 at = {}, Vec2 size = {50, 40}) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({at.x, at.y, 0});
        n->SetSize(size);
        return n->AddComponent<Image>();
    }
    // Builds the list and turns its items into node names in drawing order. Only nodes passed to
    // Track are looked up, so an item of an untracked node is left out without notice.
    std::vector<std::string> Order(int w = 720, int h = 1280) {
        list.Build(world, RenderViewport::Fit(w, h, 720, 1280));
        std::vector<std::string> names;
        for (const DrawItem& it : list.items()) {
            // An item carries the id of a component, not of a node, so the components of each
            // tracked node are searched for it.
            for (Node* n : all)
                for (size_t i = 0; i < n->ComponentCount(); ++i)
                    if (n->ComponentAt(i)->id() == it.id) names.push_back(n->name());
        }
        return names;
    }
    // For components that draw with a single command. A sliced image has nine, so its test goes
    // through Find instead.
    const DrawCmd& OnlyCmd(const Component* c) {
        const DrawItem* it = list.Find(c->id());
        EXPECT_NE(it, nullptr);
        EXPECT_EQ(it->cmdCount, 1u);
        return list.cmds()[it->firstCmd];
    }
    std::vector<Node*> all;
    void Track(std::initializer_list<Component*> cs) {
        for (Component* c : cs) all.push_back(c->node());
    }
};

TEST_F(RenderListTest, WorldDrawsFarFirstThenSortingOrderThenHierarchyThenCanvasesByOrder) {
    // Depth outranks sorting order: near has order -5 but z -1, closest to the camera, and is
    // still drawn last of the sprites. Among those at z 0, low comes first with order -1.
    auto* a = Sprite("a", {0, 0, 0});
    auto* far = Sprite("far", {0, 0, 1});
    auto* low = Sprite("low", {0, 0, 0}, -1);
    auto* near = Sprite("near", {0, 0, -1}, -5);
    auto* b = Sprite("b", {0, 0, 0});
    // Created after b but drawn before it, because a child follows its parent directly in the
    // hierarchy.
    auto* child = Sprite("child", {0, 0, 0}, 0, a->node());
    Node* top = NewCanvas("top", 5);
    Node* bottom = NewCanvas("bottom", 0);
    auto* x = Ui("x", top);
    auto* y = Ui("y", bottom);
    auto* z = Ui("z", y->node());
    // A canvas inside "top" sorts on its own.
    Node* inner = Node::Create("inner", top);
    inner->AddComponent<Canvas>()->SetSortingOrder(-1);
    auto* w = Ui("w", inner);
    auto* x2 = Ui("x2", top);
    Track({a, far, low, near, b, child, x, y, z, w, x2});
    // Canvases come after the sprites, by order: inner (-1) with w, bottom (0) with y and its
    // child z, then top (5) with x and x2. w leaves its parent canvas's place entirely.
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"far", "low", "a", "child", "b", "near", "w", "y", "z", "x", "x2"}));
}

TEST_F(RenderListTest, HiddenThingsDrawNothing) {
    auto* shown = Sprite("shown", {});
    auto* off = Sprite("off", {});
    off->node()->SetActive(false);
    auto* disabled = Sprite("disabled", {});
    disabled->SetEnabled(false);
    auto* clear = Sprite("clear", {});
    clear->SetAlpha(0);
    // 50 units are 5000 layout pixels to the right of the centre, far outside the 720 pixel width.
    auto* offscreen = Sprite("offscreen", {50, 0, 0});
    auto* none = Sprite("none", {});
    // A sprite renderer with no picture draws nothing, unlike a UI image, which becomes a plain
    // rectangle.
    none->SetSprite(SpritePtr());
    Node* canvas = NewCanvas("canvas", 0);
    Node* group = Node::Create("group", canvas);
    // The group's zero alpha hides faded, although that image's own colour is untouched.
    group->AddComponent<CanvasGroup>()->SetAlpha(0);
    auto* faded = Ui("faded", group);
    auto* uiShown = Ui("uiShown", canvas);
    auto* stray = Ui("stray", nullptr);  // UI outside any canvas
    // The hidden nodes are tracked as well, so a name missing from the result means that no item
    // was made.
    Track({shown, off, disabled, clear, offscreen, none, faded, uiShown, stray});
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown", "uiShown"}));
}

struct PlaceCase {
    const char* name;
    int outW, outH;
    Vec3 worldAt;
    Vec2 uiAt, uiSize, uiPivot;
    Rect spriteDst, uiDst;
};

class RenderPlaceTest : public RenderListTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(RenderPlaceTest, WorldUnitsAndCanvasPixelsLandOnOutputPixels) {
    const PlaceCase& c = GetParam();
    auto* s = Sprite("s", c.worldAt);
    Node* canvas = NewCanvas("canvas", 0);
    auto* img = Ui("img", canvas, c.uiAt, c.uiSize);
    // The pivot is the point of the rectangle that sits at uiAt. {0, 1} is its top left corner, as
    // canvas y points up.
    img->node()->SetPivot(c.uiPivot);
    list.Build(world, RenderViewport::Fit(c.outW, c.outH, 720, 1280));
    const DrawCmd& sc = OnlyCmd(s);
    EXPECT_EQ(sc.dst, c.spriteDst);
    // The whole 64 x 64 picture is the source at each output size; only dst scales.
    EXPECT_EQ(sc.src, (Rect{0, 0, 64, 64}));
    EXPECT_EQ(sc.flip, 0);
    EXPECT_EQ(OnlyCmd(img).dst, c.uiDst);
}

// At full size (1, 2) lands at 360 + 100 = 460 and 640 - 200 = 440, and half the sprite's 64
// pixels is taken off each. At half size the centre is (230, 220) and the sprite 32 wide, giving
// {214, 204}. Letterboxing adds (1000 - 720) / 2 = 140 on the left.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderPlaceTest,
    ::testing::Values(
        // 1 world unit = 100 layout pixels; the camera looks at (0, 0); canvas origin at the centre.
        PlaceCase{"FullSize",
                  720,
                  1280,
                  {1, 2, 0},
                  {100, 200},
                  {50, 40},
                  {0.5f, 0.5f},
                  {460 - 32, 440 - 32, 64, 64},
                  {435, 420, 50, 40}},
        PlaceCase{"HalfSize",
                  360,
                  640,
                  {1, 2, 0},
                  {100, 200},
                  {50, 40},
                  {0.5f, 0.5f},
                  {214, 204, 32, 32},
                  {217.5f, 210, 25, 20}},
        // A wider output is letterboxed: the layout sits centred.
        PlaceCase{"Letterboxed",
                  1000,
                  1280,
                  {0, 0, 0},
                  {0, 0},
                  {50, 40},
                  {0, 1},
                  {140 + 360 - 32, 640 - 32, 64, 64},
                  {140 + 360, 640, 50, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderListTest, MirroringByFlagOrNegativeScale) {
    auto* flagged = Sprite("flagged", {});
    flagged->SetFlipX(true);
    auto* scaled = Sprite("scaled", {});
    scaled->node()->SetLocalScale(Vec3{-1, 1, 1});
    auto* both = Sprite("both", {});
    both->SetFlipX(true);
    // The flag and the negative x scale cancel out, so only the y mirroring remains.
    both->node()->SetLocalScale(Vec3{-1, -1, 1});
    list.Build(world, RenderViewport::Fit(720, 1280, 720, 1280));
    EXPECT_EQ(OnlyCmd(flagged).flip, DrawCmd::kFlipX);
    EXPECT_EQ(OnlyCmd(scaled).flip, DrawCmd::kFlipX);
    EXPECT_EQ(OnlyCmd(both).flip, DrawCmd::kFlipY);
    // A negative scale must turn the picture over without moving or inverting its rectangle.
    EXPECT_EQ(OnlyCmd(scaled).dst, OnlyCmd(flagged).dst);
}

TEST_F(RenderListTest, RotationDrawsTwoTrianglesAroundTheNode) {
    auto* s = Sprite("s", {});
    s->node()->SetLocalRotation(45);
    list.Build(world, RenderViewport::Fit(720, 1280, 720, 1280));
    const DrawCmd& c = OnlyCmd(s);
    ASSERT_TRUE(c.mesh);
    ASSERT_EQ(c.vertexCount, 6u);
    // Half the diagonal of the 64 pixel square, about 45.25. Each of the six vertices is a corner,
    // two of them shared by both triangles, so all lie this far from the node.
    const float half = 32 * std::sqrt(2.0f);
    for (uint32_t i = 0; i < 6; ++i) {
        const Vec2 p = list.vertices()[c.firstVertex + i].pos;
        EXPECT_NEAR(Vec2::Distance(p, {360, 640}), half, 0.01f);
    }
    EXPECT_EQ(list.Find(s->id())->bounds, RectI::Cover(360 - half, 640 - half, 360 + half, 640 + half, 1));
}

TEST_F(RenderListTest, FilledImagesShowTheirShare) {
    Node* canvas = NewCanvas("canvas", 0);
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect dst, src;
    };
    // A quarter of 480 is 120 and a quarter of 36 is 9. dst and src are cut alike, so the picture
    // is cropped and not squeezed. From the right, both start three quarters along: 360 + 120 in
    // the output and 360 in the picture. From the bottom the source starts at row 27, as picture
    // rows count downwards.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::kOriginLeft, {360 - 240, 640 - 18, 120, 36}, {0, 0, 120, 36}},
        {Image::FillMethod::Horizontal,
         Image::kOriginRight,
         {360 + 120, 640 - 18, 120, 36},
         {360, 0, 120, 36}},
        {Image::FillMethod::Vertical, Image::kOriginBottom, {360 - 240, 640 + 9, 480, 9}, {0, 27, 480, 9}},
        {Image::FillMethod::Vertical, Image::kOriginTop, {360 - 240, 640 - 18, 480, 9}, {0, 0, 480, 9}},
    };
    for (const Case& c : cases) {
        auto* img = Ui("bar", canvas, {0, 0}, {480, 36});
        img->SetSprite(kFill);
        img->SetType(Image::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(0.25f);
        list.Build(world, RenderViewport::Fit(720, 1280, 720, 1280));
        const DrawCmd& cmd = OnlyCmd(img);
        EXPECT_EQ(cmd.dst, c.dst) << int(c.method) << "/" << c.origin;
        EXPECT_EQ(cmd.src, c.src) << int(c.method) << "/" << c.origin;
        // Removed at once, so that the next Build sees only the bar of its own case.
        world.DestroyImmediate(img->node());
    }
}

TEST_F(RenderListTest, RadialFillCoversTheSweptQuarter) {
    Node* canvas = NewCanvas("canvas", 0);
    auto* img = Ui("dial", canvas, {0, 0}, {100, 100});
    img->SetSprite(kBubble);
    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Radial360);
    img->SetFillOrigin(Image::kOrigin360Top);
    img->SetFillAmount(0.25f);  // clockwise from the top: the upper right quarter
    list.Build(world, RenderViewport::Fit(720, 1280, 720, 1280));
    const DrawCmd& c = OnlyCmd(img);
    ASSERT_TRUE(c.mesh);
    // The dial covers 310 to 410 across and 590 to 690 down, so its upper right quarter is 360 to
    // 410 by 590 to 640. Texture coordinates must follow the position within the whole dial: (410,
    // 590) maps to (1, 0).
    for (uint32_t i = 0; i < c.vertexCount; ++i) {
        const RenderVertex& v = list.vertices()[c.firstVertex + i];
        EXPECT_GE(v.pos.x, 360 - 0.01f);
        EXPECT_LE(v.pos.x, 410 + 0.01f);
        EXPECT_GE(v.pos.y, 590 - 0.01f);
        EXPECT_LE(v.pos.y, 640 + 0.01f);
        EXPECT_NEAR(v.uv.x, (v.pos.x - 310) / 100, 1e-4f);
        EXPECT_NEAR(v.uv.y, (v.pos.y - 590) / 100, 1e-4f);
    }
    // The 50 x 50 quarter at (360, 590), widened by one pixel on each side.
    EXPECT_EQ(list.Find(img->id())->bounds, (RectI{359, 589, 52, 52}));
}

TEST_F(RenderListTest, SlicedPanelKeepsItsCornersAndPictureLessImageIsPlainColour) {
    // The border belongs to the picture and not to one image, so it is cleared at the end to keep
    // other tests using this picture unaffected.
    Sprite::SetBorder(kBubble, {20, 20, 20, 20});
    Node* canvas = NewCanvas("canvas", 0);
    auto* panel = Ui("panel", canvas, {0, 0}, {200, 100});
    panel->SetSprite(kBubble);
    panel->SetType(Image::Type::Sliced);
    auto* solid = Ui("solid", canvas, {0, 0}, {10, 10});
    solid->SetColor({1, 0, 0, 0.5f});
    list.Build(world, RenderViewport::Fit(720, 1280, 720, 1280));
    const DrawItem* it = list.Find(panel->id());
    ASSERT_NE(it, nullptr);
    ASSERT_EQ(it->cmdCount, 9u);
    // Command 6 of the nine is the top left piece. It stays 20 x 20 in both source and output, so
    // corners are not stretched.
    const DrawCmd& topLeft = list.cmds()[it->firstCmd + 6];
    EXPECT_EQ(topLeft.dst, (Rect{260, 590, 20, 20}));
    EXPECT_EQ(topLeft.src, (Rect{0, 0, 20, 20}));
    // The middle takes what the borders leave: 200 - 40 = 160 by 100 - 40 = 60 in the output, and
    // 64 - 40 = 24 each way in the picture.
    const DrawCmd& centre = list.cmds()[it->firstCmd + 4];
    EXPECT_EQ(centre.dst, (Rect{280, 610, 160, 60}));
    EXPECT_EQ(centre.src, (Rect{20, 20, 24, 24}));
    const DrawCmd& s = OnlyCmd(solid);
    EXPECT_EQ(s.sprite, nullptr);
    EXPECT_EQ(s.text, nullptr);
    // 0.5 * 255 = 127.5 is rounded up to 128.
    EXPECT_EQ(s.color, (Rgba8{255, 0, 0, 128}));
    Sprite::SetBorder(kBubble, {});
}

TEST_F(RenderListTest, GroupAlphaAndTintMultiplyTheColour) {
    Node* canvas = NewCanvas("canvas", 0);
    Node* outer = Node::Create("outer", canvas);
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Node* inner = Node::Create("inner", outer);
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* img = Ui("img", inner);
    img->SetColor({1, 1, 1, 0.8f});
    img->SetTint({0.5f, 0.5f, 0.5f, 1});
    auto* label = inner->AddComponent<Text>();
    inner->SetSize({200, 50});
    label->SetText("hi");
    list.Build(world, RenderViewport::Fit(720, 1280, 720, 1280));
    // Both groups multiply the image's alpha: 0.8 * 0.5 * 0.5 = 0.2, and 0.2 * 255 = 51. The tint
    // halves the colour channels to 128.
    EXPECT_EQ(OnlyCmd(img).color, (Rgba8{128, 128, 128, 51}));
    // The label sits on the same node as the inner group and is still faded by it: 0.25 * 255 =
    // 63.75, rounded to 64. The image's tint does not reach it.
    EXPECT_EQ(OnlyCmd(label).color, (Rgba8{255, 255, 255, 64}));
    EXPECT_NE(OnlyCmd(label).text, nullptr);
}

}  // namespace
