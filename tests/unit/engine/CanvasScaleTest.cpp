// The layout of a device's shape, and a canvas drawn and hit at its scale: by a reference
// height, or by a world camera while it lives.
#include <gtest/gtest.h>

#include "engine/core/Button.h"
#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/RenderList.h"
#include "engine/core/World.h"

namespace {
using namespace eng;

struct LayoutCase {
    int w, h;
    float layoutH;
};
class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayout, KeepsSevenHundredTwentyAcrossAndGrowsOnlyOnTallOutputs) {
    const LayoutCase c = GetParam();
    // The height follows the output's shape but never drops below 1280: 450 x 975 gives 720 * 975
    // / 450 = 1560, while 800 x 800 would give 720 and is held at 1280. A size of 0 x 0 must give
    // 1280 as well.
    const Vec2 l = Screen::LayoutFor(c.w, c.h);
    EXPECT_FLOAT_EQ(l.x, 720) << c.w << " x " << c.h;
    EXPECT_FLOAT_EQ(l.y, c.layoutH) << c.w << " x " << c.h;
}

INSTANTIATE_TEST_SUITE_P(Outputs, ScreenLayout,
                         ::testing::Values(LayoutCase{450, 800, 1280}, LayoutCase{1080, 1920, 1280},
                                           LayoutCase{450, 975, 1560}, LayoutCase{1080, 2340, 1560},
                                           LayoutCase{540, 1170, 1560}, LayoutCase{800, 800, 1280},
                                           LayoutCase{0, 0, 1280}));

class CanvasScale : public ::testing::Test {
protected:
    // The world is a member so that it exists before SetUp creates nodes.
    World world;
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
    Node* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        Screen::SetSize(720, 1560);
        Screen::UseFullScreen(true);
        canvasNode = Node::Create("Canvas");
        canvas = canvasNode->AddComponent<Canvas>();
        // A small button near the top right corner of a 1280-unit design.
        button = Node::Create("Button", canvasNode);
        button->SetLocalPosition({300, 700, 0});
        button->SetSize({40, 40});
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override {
        // The screen settings are static and outlive the fixture, so the next test must get the
        // usual 720 x 1280 back.
        Screen::UseFullScreen(false);
        Screen::SetSize(720, 1280);
    }
    // Press and release go in as two steps, one frame each, at the same point.
    void Tap(Vec2 screen) {
        world.Step({{InputEvent::Type::PointerDown, screen.x, screen.y}});
        world.Step({{InputEvent::Type::PointerUp, screen.x, screen.y}});
    }
    // Where the button's centre is drawn, in layout pixels.
    Vec2 Drawn() {
        RenderList list;
        const RenderViewport v = RenderViewport::Fit(720, 1560, 720, 1560);
        list.Build(world, v);
        for (const DrawItem& it : list.items())
            if (it.id == button->GetComponent<Image>()->id())
                return v.ToLayout({it.bounds.x + it.bounds.w / 2.0f, it.bounds.y + it.bounds.h / 2.0f});
        ADD_FAILURE() << "the button is not drawn";
        return {};
    }
};

TEST_F(CanvasScale, AReferenceHeightFitsTheCanvasToTheScreenHeight) {
    canvas->SetReferenceHeight(1506);
    // About 1.036: the 1506 units of the canvas fill the 1560 pixels of the screen. The width in
    // canvas units shrinks to about 695 to match.
    const float k = 1560.0f / 1506.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), k);
    EXPECT_NEAR(canvasNode->size().y, 1506, 1e-3);
    EXPECT_NEAR(canvasNode->size().x, 720 / k, 1e-3);
    const Vec2 at = canvas->ToScreen({300, 700});
    // Canvas coordinates start at the centre, so half the screen, 360 and 780, is added after
    // scaling.
    EXPECT_NEAR(at.x, 360 + 300 * k, 1e-3);
    EXPECT_NEAR(at.y, 780 + 700 * k, 1e-3);
    EXPECT_NEAR(Drawn().x, at.x, 1.0);
    EXPECT_NEAR(Drawn().y, at.y, 1.0);
    EXPECT_NEAR(canvas->ToCanvas(at).y, 700, 1e-3);
    Tap(at);
    EXPECT_EQ(clicks, 1) << "taps hit where the button is drawn";
    // Without the scale the button would be centred at (660, 1480), about 25 pixels below its true
    // place near 1505. Its scaled half height is only about 20.7, so this tap misses and the count
    // stays at 1.
    Tap(Canvas::CanvasToScreen({300, 700}));
    EXPECT_EQ(clicks, 1) << "not where an unscaled canvas would have it";
}

TEST_F(CanvasScale, AWorldCameraGivesAHundredUnitsAWorldUnitWhileItLives) {
    Node* cam = Node::Create("Main Camera");
    Camera* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(7.53f);
    canvas->SetWorldCamera(camera);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), camera->PixelsPerUnit() / 100);
    canvas->SetReferenceHeight(1280);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1560.0f / 1280) << "a reference height comes first";
    // Zero switches the reference height off. Otherwise it would keep hiding the camera's scale,
    // and the fallback below could not be seen.
    canvas->SetReferenceHeight(0);
    Object::Destroy(cam);
    // The step lets the destruction take effect before the canvas is asked again. From here on cam
    // and camera must not be used.
    world.Step();
    EXPECT_EQ(canvas->worldCamera(), nullptr);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1) << "back to layout pixels";
}

TEST_F(CanvasScale, OnlyAFullScreenSceneSeesTheTallLayout) {
    EXPECT_FLOAT_EQ(Screen::height(), 1560);
    // The output keeps its size of 720 x 1560. Only the layout that the scene sees goes back to
    // 1280.
    Screen::UseFullScreen(false);
    EXPECT_FLOAT_EQ(Screen::width(), 720);
    EXPECT_FLOAT_EQ(Screen::height(), 1280);
}

}  // namespace
