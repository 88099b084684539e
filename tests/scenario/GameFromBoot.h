#pragma once
// The whole game headless from its own first scene: the boot, the map, a level chosen there
// and played through taps and keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Audio.h"
#include "engine/core/Canvas.h"
#include "engine/null/NullAudioDevice.h"
#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/features/GuideMaxUIPanel.h"
#include "game/map/BtnManager.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapScene.h"
#include "game/map/MapUI.h"
#include "game/platform/InitAndroid.h"
#include "game/play/GameScene.h"
#include "game/play/GameUI.h"
#include "game/play/PassLevel.h"
#include "game/play/PlayWindow.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UIStacking.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {

class GameFromBoot : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        world_->DestroyImmediate(canvas_);  // the scenes bring their own
        InitGame::bStartFlag = false;
        InitGame::bChinaVersion = true;
        InitGame::Logstrwww = "InitGmae - ";
        InitAndroid::InitOver = false;
        BaseUIAnimation::LanguageSetting = BaseUIAnimation::kEnglish;
        eng::Audio::Install(std::make_unique<eng::NullAudioDevice>());
        GameScenes::Register();
        // The game's own scenes, whatever an earlier case of the process registered instead.
        eng::World::RegisterScene("InitGame", &GameScenes::BuildInitGame);
        eng::World::RegisterScene("LoadingScene", &GameScenes::BuildLoadingScene);
        MapScene::Register();
        eng::World::RegisterScene(GameScene::kName, &GameScene::Build);
    }
    void TearDown() override {
        world_.reset();
        eng::Audio::Uninstall();
        BaseUIAnimation::LanguageSetting.reset();
        InitGame::bStartFlag = false;
        InitGame::bChinaVersion = true;
        UiFixture::TearDown();
    }

    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            world_->Step();
        }
        return done();
    }
    // The map is up with its buttons and its opening (the cloud clearing, the zoom) is over.
    static bool MapShown() {
        return MapUI::instance && BtnManager::instance && !BtnManager::instance->LBtnObj.empty() &&
               MapManagerUI::instance && !MapManagerUI::instance->clearing();
    }
    // The node path of a level's button on the map.
    static std::string LevelButton(int level) {
        return "Canvas/MapManager/BtnMain/Level" + std::to_string(level);
    }
    // The boot, then the map with its buttons. A player who has passed levels gets the day's
    // sign-in or the next level's window at the end of the map's opening (and the level window
    // after the sign-in): they are closed, so that a case starts from the bare map.
    void BootToMap() {
        world_->LoadScene(GameScenes::kFirstScene);
        ASSERT_TRUE(RunUntil([] { return MapShown(); }, 6)) << InitGame::Logstrwww;
        Seconds(1);
        for (int k = 0; k < 2; ++k) {
            const UIPanelType top = UI::Instance().GetTopPanelType();
            if (top == UIPanelType::Play || top == UIPanelType::Qiandao7Panel) {
                UI::Instance().ClosePanel(false, false);
                Seconds(0.6);
            } else if (PlayWindow::instance) {
                PlayWindow::instance->OnClose();
                Seconds(0.6);
            }
        }
    }
    // From the map: level 1's button, the pre-level panel's play button, and the level until its
    // shooter is ready and its start banner has ended.
    void PlayLevelOne() {
        BootToMap();
        Tap(LevelButton(1));
        Tap("Canvas/Play/bg/btnPlay");
        WaitForShooting();
    }
    // Until the level's start banner has ended; a lesson in the large guide is read and closed.
    void WaitForShooting() {
        ASSERT_TRUE(RunUntil([&] { return world_->sceneName() == "GameScene"; }, 3));
        ASSERT_TRUE(RunUntil(
            [] { return BubbleSpawner::IsWait && PassLevel::action && PassLevel::action->bGameStart; }, 15))
            << "the level never got ready to shoot";
        CloseLargeGuide();
    }
    // Taps the done button of the large guide once it can be read; nothing when none is open.
    void CloseLargeGuide() {
        if (!GuideMaxUIPanel::panel) return;
        ASSERT_TRUE(RunUntil([] { return GuideMaxUIPanel::panel && GuideMaxUIPanel::panel->opened(); }, 3));
        TapAt(GuideMaxUIPanel::panel->ButtonScreenPoint());
        ASSERT_TRUE(RunUntil([] { return !GuideMaxUIPanel::panel; }, 3)) << "the large guide did not close";
    }

    eng::Vec2 ScreenOf(const std::string& path) {
        eng::Node* n = At(path);
        return n ? eng::Canvas::CanvasToScreen(n->position().xy()) : eng::Vec2{};
    }
    void Tap(const std::string& path, double settle = 0.5) {
        eng::Node* n = world_->Find(path);
        ASSERT_NE(n, nullptr) << path;
        TapAt(eng::Canvas::CanvasToScreen(n->position().xy()), settle);
    }
    void Key(eng::Key k, double settle = 0.5) {
        world_->Step({{eng::InputEvent::Type::KeyDown, 0, 0, k}});
        world_->Step({{eng::InputEvent::Type::KeyUp, 0, 0, k}});
        Seconds(settle);
    }
    // The screen drawn on top, by name (empty when none is open).
    std::string TopScreen() {
        eng::Node* n = UIStacking::Top();
        return n ? n->name() : std::string();
    }
    UIPanelType TopPanel() { return UI::Instance().GetTopPanelType(); }
    int ShotsLeft() { return LevelManager::Instance().iBubbleCount; }
};

}  // namespace hexpop::test
