#pragma once
// Levels the benchmarks play: a full board, and a level rendered frame by frame.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"
#include "game/play/LevelSession.h"
#include "game/play/PassLevel.h"
#include "game/profile/TestScript.h"

namespace hexpop::bench {

// The fields of a level document besides its cell lists: 40 shots, stars at 1,000 / 5,000 /
// 9,000, the barrels of the first levels and the five colours drawn alike.
inline nlohmann::json LevelFields(int type = 1, int number = 10) {
    nlohmann::json doc;
    doc["BallNumber"] = 40;
    doc["Star"] = {{"star1", 1000}, {"star2", 5000}, {"star3", 9000}};
    doc["ReadyBubble"] = {{"R1", 0}, {"R2", 0}, {"R3", 0}, {"R4", 0}};
    doc["Gang"] = {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 1}, {"Gang5", 1}};
    doc["LevelType"] = {{"Type", type}, {"Number", number}};
    doc["ObjChance"] = nlohmann::json::array();
    for (const char* k : {"A", "B", "C", "D", "E"}) doc["ObjChance"].push_back({{"Key", k}, {"P", "20"}});
    return doc;
}

// A content root of its own for one benchmark: the shipped "Bubble" table, every other shipped
// folder and file linked, and the level 1 the caller writes to LevelFile(). Open() makes it the
// content root with a fresh profile and the table loaded; the destructor resets every singleton
// and removes it.
class BenchContent {
public:
    explicit BenchContent(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() /
               ("hexpop-bench-" + name + "-" + std::to_string(::getpid()))) {
        namespace fs = std::filesystem;
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "Data" / "level");
        fs::copy_file(fs::path(HEXPOP_CONTENT_DIR) / "Data" / "Bubble.txt", dir_ / "Data" / "Bubble.txt");
        for (const auto& e : fs::directory_iterator(HEXPOP_CONTENT_DIR)) {
            if (e.path().filename() != "Data") fs::create_symlink(e.path(), dir_ / e.path().filename());
        }
    }
    ~BenchContent() {
        eng::SingletonRegistry::ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchContent(const BenchContent&) = delete;
    BenchContent& operator=(const BenchContent&) = delete;

    std::filesystem::path LevelFile() const { return dir_ / "Data" / "level" / "Level_1.txt"; }
    void Open() const {
        eng::Resources::SetRoot(dir_.string());
        TestScript::Instance().Open((dir_ / "profile.db").string());
        DataManager& dm = DataManager::Instance();
        dm.dBubble = dm.LoadData(DataManager::path, "Bubble");
    }

private:
    std::filesystem::path dir_;
};

// A game scene of level 1 after its first frame: the board built and its behaviours started.
inline std::unique_ptr<eng::World> BuildLevelOne() {
    auto world = std::make_unique<eng::World>();
    LevelManager::Instance().iNowSelectLevelIndex = 1;
    GameScene::Build(*world);
    world->Step();
    return world;
}

// A level whose 150 rows are all filled with the five colours.
inline std::string FullBoardLevel() {
    nlohmann::json doc = LevelFields();
    const char* keys[] = {"A", "B", "C", "D", "E"};
    nlohmann::json bubble = nlohmann::json::array();
    for (int r = 0; r < BubbleSpawner::rows; ++r)
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
            bubble.push_back({{"key", keys[(r * 3 + c) % 5]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
    doc["bubble"] = bubble;
    doc["sub"] = doc["jysub"] = doc["down"] = nlohmann::json::array();
    return doc.dump();
}

// A level document played as level 2 (or a shipped level) in the program's loop on an off-screen
// 450 x 800 software surface, run until play has started. error() is empty when it is ready; the
// log is muted meanwhile and every singleton is reset on both ends.
class RenderedLevel {
public:
    explicit RenderedLevel(const std::string& levelText) : RenderedLevel(2, levelText) {}
    explicit RenderedLevel(int shippedLevel) : RenderedLevel(shippedLevel, std::string()) {}
    RenderedLevel(int level, const std::string& levelText) {
        eng::Log::MuteStderr(true);
        eng::SingletonRegistry::ResetAll();
        platform_ = eng::SdlPlatform::OpenOffscreen(450, 800, error_);
        if (!platform_) return;
        LevelSession::Options o;
        o.content = HEXPOP_CONTENT_DIR;
        o.level = level;
        o.levelText = levelText;
        if (session_.Open(o, error_) != LevelSession::Result::Ok) return;
        world_ = std::make_unique<eng::World>();
        loop_ = std::make_unique<eng::App>(*world_, *platform_);
        session_.Enter(*world_);
        for (int i = 0; i < 60 * 30 && !Started(); ++i) loop_->RunFrame();
        if (!BubbleSpawner::Instance || !Started()) error_ = "play did not start";
    }
    ~RenderedLevel() {
        loop_.reset();
        world_.reset();
        eng::SingletonRegistry::ResetAll();
        eng::Log::MuteStderr(false);
    }
    const std::string& error() const { return error_; }
    eng::App& loop() { return *loop_; }
    eng::World& world() { return *world_; }
    BubbleSpawner& board() { return *BubbleSpawner::Instance; }

private:
    static bool Started() { return PassLevel::action && PassLevel::action->bGameStart; }

    std::string error_;
    std::unique_ptr<eng::SdlPlatform> platform_;
    LevelSession session_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::App> loop_;
};

}  // namespace hexpop::bench
