#pragma once
// The map scene of the game built from its template on a fresh profile, with helpers that set
// the player's progress and the flags a level leaves behind, and that tap, drag and wait.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Canvas.h"
#include "engine/core/EventSystem.h"
#include "engine/core/Graphic.h"
#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/BtnManager.h"
#include "game/map/LevelBtnScript.h"
#include "game/map/Map1.h"
#include "game/map/MapManagerUI.h"
#include "game/map/MapUI.h"
#include "game/profile/UserManager.h"
#include "game/ui/UI.h"
#include "unit/game/ui/UiFixture.h"

namespace hexpop::test {

class MapFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UseGameScenes();
    }
    DataManager& dm() { return DataManager::Instance(); }
    LevelManager& lm() { return LevelManager::Instance(); }

    // Levels 1..passed passed with `stars` stars each (and a score), the current map the one
    // of the next level, as the profile holds them after those wins.
    void Passed(int passed, int stars = 2) {
        for (int level = 1; level <= passed; ++level) {
            dm().SaveUserDate("DB_LevelStar_" + std::to_string(level), stars);
            dm().SaveUserDate("DB_LevelScore_" + std::to_string(level), 5000);
        }
        dm().SaveUserDate("DB_iNowPassLevelID", passed);
        const int next = std::min(passed + 1, LevelManager::iMaxLevelID);
        dm().SaveUserDate("DB_iNowMapID", MapLayout::MapOfLevel(next));
    }
    // What the flags say after a level was left: `level` played, from a level (not start-up),
    // the run's first map display over.
    void BackFrom(int level) {
        lm().bFirstInMap = false;
        lm().iNowSelectLevelIndex = level;
        dm().iFirstLoginGameLoadCloud = 1;
    }
    // What a first win of `level` leaves (the record of UserManager::SetLevelStarAndScore).
    void FirstWinOf(int level, int stars = 2) {
        Passed(level, stars);
        BackFrom(level);
        lm().bLastWin = true;
        lm().bOpenNewLevel = level != LevelManager::iMaxLevelID;
        lm().bGoNextMap = level < LevelManager::iMaxLevelID &&
                          MapLayout::MapOfLevel(level + 1) != MapLayout::MapOfLevel(level);
    }
    void Load(const char* scene = "MapScene") {
        world_->LoadScene(scene);
        Frames(2);
        ASSERT_NE(MapUI::instance, nullptr);
        ASSERT_NE(BtnManager::instance, nullptr);
        ASSERT_NE(MapManagerUI::instance, nullptr);
    }
    BtnManager& Buttons() { return *BtnManager::instance; }
    MapManagerUI& View() { return *MapManagerUI::instance; }
    LevelBtnScript* Button(int level) { return Buttons().Button(level); }
    eng::Vec2 ScreenOf(const eng::Node* n) { return eng::Canvas::CanvasToScreen(n->position().xy()); }
    void TapLevel(int level, double settle = 0.5) {
        LevelBtnScript* b = Button(level);
        ASSERT_NE(b, nullptr) << "level " << level;
        TapAt(ScreenOf(b->node()), settle);
    }
    // A drag of the pointer from a screen point by (dx, dy) in `steps` frames.
    void Drag(eng::Vec2 from, eng::Vec2 by, int steps) {
        world_->Step({{eng::InputEvent::Type::PointerDown, from.x, from.y}});
        for (int i = 1; i <= steps; ++i)
            world_->Step(
                {{eng::InputEvent::Type::PointerMove, from.x + by.x * i / steps, from.y + by.y * i / steps}});
        world_->Step({{eng::InputEvent::Type::PointerUp, from.x + by.x, from.y + by.y}});
    }
    // A screen point where a press lands on the empty map (no button, no heads-up element).
    eng::Vec2 EmptyMapPoint() {
        for (float y = 300; y <= 1000; y += 37)
            for (float x = 40; x <= 680; x += 41) {
                const eng::Graphic* g = eng::EventSystem::current()->Raycast({x, y});
                if (g && g->node()->name() == MapManagerUI::kDoubleTapArea) return {x, y};
            }
        ADD_FAILURE() << "no empty place on the map";
        return {};
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            world_->Step();
        }
        return done();
    }
    UIPanelType Top() { return UI::Instance().GetTopPanelType(); }
};

}  // namespace hexpop::test
