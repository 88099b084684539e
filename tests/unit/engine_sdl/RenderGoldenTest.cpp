#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RenderSceneFixture.h"
#include "engine/sdl/SdlImage.h"

namespace {
using namespace eng;

// The stored picture is tests/golden/tiny_scene.png; after an intended change of the drawing or
// of the pictures it uses, rewrite it with HEXPOP_UPDATE_GOLDEN=1, look at it and commit it.
//
// A small fixed scene drawn with every kind of drawing: world sprites plain, translucent,
// mirrored, rotated and scaled; a 9-sliced panel, horizontal and radial fills, a plain colour
// rectangle; Latin and Chinese text with an outline and a shadow; a letterboxed output.
void BuildTinyScene(test::OffscreenScene& s) {
    s.Sprite("Img/bubble/1", {-2.5f, 4.5f, 0});
    s.Sprite("Img/bubble/2", {-1.0f, 4.5f, 0})->SetAlpha(0.5f);
    s.Sprite("Img/bubble/3", {0.5f, 4.5f, 0})->SetFlipX(true);
    s.Sprite("Img/bubble/4", {2.0f, 4.5f, 0})->node()->SetLocalRotation(30);
    s.Sprite("Img/bubble/5", {0, 2.8f, 0})->node()->SetLocalScale(2.0f);
    s.Sprite("Img/bubble/1", {0.4f, 2.8f, 1});  // behind the big one

    Image* panel = s.Ui("Img/ui/panel", {0, -150}, {560, 420});
    panel->SetType(Image::Type::Sliced);
    s.Ui("Img/loading/bar_bg", {0, -60}, {500, 60});
    Image* fill = s.Ui("Img/loading/bar_fill", {0, -58}, {480, 36});
    fill->SetType(Image::Type::Filled);
    fill->SetFillAmount(0.6f);
    Image* dial = s.Ui("Img/bubble/2", {-160, -240}, {128, 128});
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillOrigin(Image::kOrigin360Top);
    dial->SetFillAmount(0.7f);
    s.Ui(nullptr, {160, -240}, {128, 128})->SetColor({1, 0.4f, 0.1f, 0.7f});
    Text* title = s.Label("hexpop 你好", {0, 140}, {700, 120}, 96);
    title->SetOutline({0.1f, 0.1f, 0.3f, 1}, 4);
    Text* rich = s.Label("<color=#ffd040>Gold</color> x<size=60>3</size>", {0, -440}, {600, 100}, 48);
    rich->SetShadow({0, 0, 0, 0.6f}, {3, -3});
}

TEST(RenderGolden, TinySceneMatchesTheStoredPicture) {
    test::OffscreenScene scene(200, 320);  // a little wider than the layout: letterboxed
    BuildTinyScene(scene);
    const RgbaImage got = scene.Draw(true);
    ASSERT_EQ(got.width, 200);

    const std::string golden = std::string(std::getenv("HEXPOP_SOURCE_DIR")) + "/tests/golden/tiny_scene.png";
    const char* update = std::getenv("HEXPOP_UPDATE_GOLDEN");
    std::string error;
    if ((update && *update == '1') || !std::filesystem::exists(golden)) {
        ASSERT_TRUE(SdlImage::SavePng(got, golden, error)) << error;
        if (!(update && *update == '1')) FAIL() << "wrote a new " << golden << ": look at it and commit it";
        return;
    }
    RgbaImage want;
    ASSERT_TRUE(SdlImage::LoadPng(golden, want, error)) << error;
    const test::PixelDiff d = test::Compare(got, want, 40);
    EXPECT_LT(d.meanDiff, 1.0) << "mean difference; first large one at " << d.firstX << "," << d.firstY;
    EXPECT_LT(d.shareOver, 0.005) << "pixels far off; first large one at " << d.firstX << "," << d.firstY;
    if (HasFailure()) SdlImage::SavePng(got, ::testing::TempDir() + "tiny_scene.actual.png", error);
}

}  // namespace
