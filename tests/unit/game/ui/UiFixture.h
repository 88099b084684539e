#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/map/MapScene.h"
#include "game/profile/TestScript.h"
#include "game/ui/GameScenes.h"
#include "game/ui/SettingPanelUI.h"
#include "game/ui/UI.h"
#include "game/ui/UIManager.h"

namespace hexpop::test {

// A world with a "Canvas" (and its "Mask"), a fresh profile in a temporary file, the built
// content root and a fake wall clock; the test program's main resets the runtime around it.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Resources::SetRoot(std::getenv("HEXPOP_CONTENT"));
        clock_ = new eng::FakeClock();
        eng::WallClock::Install(std::unique_ptr<eng::WallClock>(clock_));
        dir_ = std::filesystem::temp_directory_path() /
               ("hexpop-ui-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        TestScript::Instance().Open((dir_ / "profile.db").string());
        world_ = std::make_unique<eng::World>();
        canvas_ = eng::Node::Create("Canvas");
        mask_ = eng::Node::Create("Mask", canvas_);
        mask_->SetActive(false);
    }

    void TearDown() override {
        world_.reset();
        std::filesystem::remove_all(dir_);
    }

    UIManager& wm() { return UIManager::Instance(); }

    // For the scenes of the game itself instead of the bare canvas: the scenes registered, the
    // start-up tables loaded, English texts, the domestic edition.
    void UseGameScenes() {
        world_->DestroyImmediate(canvas_);
        GameScenes::Register();
        MapScene::Register();
        DataManager::Instance().LocalStaticLoadData();
        BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
        InitGame::bChinaVersion = true;
    }
    eng::Node* At(const std::string& path) {
        eng::Node* n = world_->Find(path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    // A press and release at a screen point, then `settle` seconds.
    void TapAt(eng::Vec2 screen, double settle = 0.5) {
        world_->Step({{eng::InputEvent::Type::PointerDown, screen.x, screen.y}});
        world_->Step({{eng::InputEvent::Type::PointerUp, screen.x, screen.y}});
        Seconds(settle);
    }

    // Runs n frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Step();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    eng::FakeClock* clock_ = nullptr;
    std::filesystem::path dir_;
    std::unique_ptr<eng::World> world_;
    eng::Node* canvas_ = nullptr;
    eng::Node* mask_ = nullptr;
};

}  // namespace hexpop::test
