#pragma once
// Levels the benchmarks play: a full board, and a level rendered frame by frame.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlPlatform.h"
#include "game/board/BubbleSpawner.h"
#include "game/play/LevelSession.h"
#include "game/play/PassLevel.h"

namespace hexpop::bench {

// A level whose 150 rows are all filled with the five colours.
inline std::string FullBoardLevel() {
    nlohmann::json doc;
    doc["BallNumber"] = 40;
    doc["Star"] = {{"star1", 1000}, {"star2", 5000}, {"star3", 9000}};
    doc["ReadyBubble"] = {{"R1", 0}, {"R2", 0}, {"R3", 0}, {"R4", 0}};
    doc["Gang"] = {{"Gang1", 1}, {"Gang2", 1}, {"Gang3", 0}, {"Gang4", 1}, {"Gang5", 1}};
    doc["LevelType"] = {{"Type", 1}, {"Number", 10}};
    doc["ObjChance"] = nlohmann::json::array();
    const char* keys[] = {"A", "B", "C", "D", "E"};
    for (const char* k : keys) doc["ObjChance"].push_back({{"Key", k}, {"P", 20}});
    nlohmann::json bubble = nlohmann::json::array();
    for (int r = 0; r < BubbleSpawner::rows; ++r)
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
            bubble.push_back({{"key", keys[(r * 3 + c) % 5]}, {"x", r}, {"y", c}, {"s", 0}, {"i", 0}});
    doc["bubble"] = bubble;
    doc["sub"] = doc["jysub"] = doc["down"] = nlohmann::json::array();
    return doc.dump();
}

// A level document played as level 2 in the program's loop on an off-screen 450 x 800 software
// surface, run until play has started. error() is empty when it is ready; the log is muted
// meanwhile and every singleton is reset on both ends.
class RenderedLevel {
public:
    explicit RenderedLevel(const std::string& levelText) {
        eng::Log::MuteStderr(true);
        eng::SingletonRegistry::ResetAll();
        platform_ = eng::SdlPlatform::OpenOffscreen(450, 800, error_);
        if (!platform_) return;
        LevelSession::Options o;
        o.content = HEXPOP_CONTENT_DIR;
        o.level = 2;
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
