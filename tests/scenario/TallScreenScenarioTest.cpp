// From the game's own boot on a device taller than 9:16: the map keeps the design layout, the
// level takes the whole screen with its HUD at the adapted scale, the loading overlay follows
// the camera of each scene that starts, and the level's guide starts once the banner has ended.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "game/features/GameGuide.h"
#include "game/ui/LoadingSceneUI.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

class TallScreenScenario : public GameFromBoot {
protected:
    void TearDown() override {
        eng::Screen::SetSize(720, 1280);
        GameFromBoot::TearDown();
    }
};

TEST_F(TallScreenScenario, TheLevelTakesTheTallScreenAndTheOverlayFollowsEachScenesCamera) {
    eng::Screen::SetSize(720, 1560);
    BootToMap();
    ASSERT_NE(LoadingSceneUI::action, nullptr);
    const eng::Canvas* overlay = LoadingSceneUI::action->node()->GetComponent<eng::Canvas>();
    EXPECT_FLOAT_EQ(eng::Screen::height(), 1280) << "the map keeps the design layout";
    EXPECT_EQ(overlay->worldCamera(), eng::Camera::main()) << "the map passes its camera";
    EXPECT_FLOAT_EQ(overlay->scaleFactor(), 1);

    Tap(LevelButton(1));
    Tap("Canvas/Play/bg/btnPlay");
    WaitForShooting();
    EXPECT_FLOAT_EQ(eng::Screen::height(), 1560);
    const eng::Canvas* hud = GameUI::instance->canvas->GetComponent<eng::Canvas>();
    EXPECT_NEAR(hud->referenceHeight(), 1506.03f, 0.05);
    EXPECT_EQ(overlay->worldCamera(), eng::Camera::main()) << "the level's HUD passes the level's camera";
    EXPECT_NEAR(overlay->scaleFactor(), hud->scaleFactor(), 1e-4);
    ASSERT_NE(GameGuide::Instance, nullptr);
    EXPECT_EQ(GameGuide::Instance->starts(), 1);
    EXPECT_TRUE(GameGuide::Instance->isCanShoot);
}

}  // namespace
}  // namespace hexpop::test
