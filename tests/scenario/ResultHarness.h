#pragma once
// A level of the headless game as `hexpop sim` builds it (the game's own scenes, the real tables,
// a profile on disk), driven frame by frame with taps on the screens that follow its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Canvas.h"
#include "engine/core/Node.h"
#include "engine/core/Prefs.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/null/NullPlatform.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/map/MapScene.h"
#include "game/platform/Host.h"
#include "game/platform/HostUpdater.h"
#include "game/play/GameScene.h"
#include "game/play/GameUI.h"
#include "game/play/LevelSession.h"
#include "game/play/PlayScript.h"
#include "game/play/ScriptRunner.h"
#include "game/ui/BasePanel.h"
#include "game/ui/GameScenes.h"
#include "game/ui/UI.h"

namespace hexpop::test {

// The level of the result cases (tests/fixtures/play/results_level.json): one elf behind two rows
// of B; its shots (A only) match nothing, so spending them loses, and "l" (the game's development
// key) wins it. `shots` (3 at the least, as for every level) and the star thresholds are set here.
inline std::string FewShotLevel(int shots = LevelManager::kMinShots,
                                std::array<int, 3> stars = {100, 200, 300}) {
    const char* dir = std::getenv("HEXPOP_FIXTURES");
    std::ifstream in(std::string(dir ? dir : "tests/fixtures") + "/play/results_level.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    doc["BallNumber"] = shots;
    doc["Star"] = {{"star1", stars[0]}, {"star2", stars[1]}, {"star3", stars[2]}};
    return doc.dump();
}

class ResultHarness : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'800'000'000;

    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        clock_ = new eng::FakeClock(kNow);
        eng::WallClock::Install(std::unique_ptr<eng::WallClock>(clock_));
        InitGame::bChinaVersion = true;
    }
    void TearDown() override {
        runner_.reset();
        loop_.reset();
        world_.reset();
        session_.reset();
        eng::SingletonRegistry::ResetAll();
        eng::WallClock::Install(nullptr);
        Host::Install(nullptr);
        InitGame::bChinaVersion = true;
    }

    // Plays `level` from `doc` (the shipped document when empty) with these profile entries
    // (keys as stored, "168" + key), until the first shot may be fired. `host`: the desktop host
    // answers store and video requests at once.
    void Enter(int level, const std::string& doc, std::vector<eng::PrefEntry> profile = {},
               bool host = false) {
        const char* content = std::getenv("HEXPOP_CONTENT");
        LevelSession::Options o;
        o.content = content ? content : "build/content";
        o.seed = 3;
        o.level = level;
        o.levelText = doc;
        o.rotation = doc.empty() ? -1 : 0;
        o.profileEntries = std::move(profile);
        session_ = std::make_unique<LevelSession>();
        std::string error;
        ASSERT_EQ(session_->Open(o, error), LevelSession::Result::Ok) << error;
        world_ = std::make_unique<eng::World>();
        loop_ = std::make_unique<eng::App>(*world_, platform_);
        // The game's own level scene (whatever another case registered under its name), and the
        // level list and the loading scene for the ways out of the level.
        eng::World::RegisterScene(GameScene::kName, &GameScene::Build);
        GameScenes::Register();
        MapScene::Register();
        if (host) {
            ASSERT_TRUE(HostUpdater::Start("auto", ""));
        }
        session_->Enter(*world_);
        runner_ = std::make_unique<ScriptRunner>(
            ScriptRunner::Loop{[this] { return loop_->RunFrame(); },
                               [this](const eng::InputEvent& e) { loop_->Inject(e); }},
            3);
        std::string why;
        ASSERT_TRUE(runner_->WaitForPlay(why)) << why;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop_->RunFrame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs until pred holds, at most `seconds` of game time; true when it held.
    bool RunUntil(const std::function<bool()>& pred, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (pred()) return true;
            loop_->RunFrame();
        }
        return pred();
    }

    void Shoot(const std::string& command) {
        std::string note;
        runner_->Run(PlayScript::Parse(command, "test")[0], note);
        EXPECT_EQ(note, "") << command;
    }
    void Press(eng::Key k) {
        loop_->Inject({eng::InputEvent::Type::KeyDown, 0, 0, k});
        Frames(1);
        loop_->Inject({eng::InputEvent::Type::KeyUp, 0, 0, k});
        Frames(1);
    }
    // The game's development key "l" meets the goal at once.
    void MeetTheGoal() { Press(eng::Key::L); }

    // A press and a release on the node's centre.
    void Tap(eng::Node* n) {
        ASSERT_NE(n, nullptr);
        const eng::Vec2 p = eng::Canvas::CanvasToScreen(n->position().xy());
        loop_->Inject({eng::InputEvent::Type::PointerDown, p.x, p.y});
        Frames(1);
        loop_->Inject({eng::InputEvent::Type::PointerUp, p.x, p.y});
        Frames(1);
    }
    // The part at `path` of the top panel, which must be of type `type`.
    eng::Node* PanelPart(UIPanelType type, const std::string& path) {
        UI& ui = UI::Instance();
        EXPECT_EQ(ui.GetTopPanelType(), type);
        BasePanel* top = ui.TopPanel();
        eng::Node* n = top && ui.GetTopPanelType() == type ? top->node()->Find(path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    // The window `name` under the HUD's windowsKeeper, or null.
    static eng::Node* Window(const std::string& name) {
        GameUI* hud = GameUI::instance;
        eng::Node* keeper = hud ? hud->windowsKeeper.get() : nullptr;
        return keeper ? keeper->FindChild(name) : nullptr;
    }
    static bool TopIs(UIPanelType type) { return UI::Instance().GetTopPanelType() == type; }
    // The level was left for the level list (through the boot: these runs started in the level).
    static bool WentHome() { return DataManager::Instance().ChangeSceneType == EnumSceneType::InitGame; }
    static int Stored(const std::string& key) { return DataManager::Instance().GetUserDataI(key); }
    static LevelManager& Level() { return LevelManager::Instance(); }

    eng::FakeClock* clock_ = nullptr;
    eng::NullPlatform platform_;
    std::unique_ptr<LevelSession> session_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::App> loop_;
    std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace hexpop::test
