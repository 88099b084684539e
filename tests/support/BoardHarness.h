#pragma once
// A game scene in a fresh World, built from a level document given by the test instead of a
// shipped level file. Singletons, the seeded streams and the wall clock are reset per case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/data/DataManager.h"
#include "game/data/JsonDocument.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"
#include "game/profile/TestScript.h"
#include "support/BoardFixture.h"

namespace hexpop::test {

inline std::string ShippedContent() {
    const char* env = std::getenv("HEXPOP_CONTENT");
    return env ? env : "build/content";
}

class BoardHarness : public ::testing::Test {
protected:
    // The level number fixture boards are loaded as: one without a tutorial script, so that its
    // guide lets shooting start when play does.
    static constexpr int kFixtureLevel = 2;

    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        auto clock = std::make_unique<eng::FakeClock>();
        clock->SetLocal(2026, 3, 15);
        eng::WallClock::Install(std::move(clock));
        eng::Resources::SetRoot(ShippedContent());
        eng::Random::SeedAll(7);
        profile_ = (std::filesystem::temp_directory_path() /
                    ("hexpop-board-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) + ".db"))
                       .string();
        TestScript::Instance().Open(profile_);
        DataManager& dm = DataManager::Instance();
        dm.dBubble = dm.LoadData(DataManager::path, "Bubble");
        world_ = std::make_unique<eng::World>();
    }

    void TearDown() override {
        world_.reset();
        LevelManager::bWwwDataFlag = false;
        eng::SingletonRegistry::ResetAll();
        eng::WallClock::Install(nullptr);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(profile_ + suffix);
    }

    // Loads the document as level `level` and builds the game scene; runs one frame, so the
    // board is constructed when this returns.
    BubbleSpawner& Build(const nlohmann::json& doc, int level = kFixtureLevel) {
        LevelManager::bWwwDataFlag = true;
        LevelManager& lm = LevelManager::Instance();
        lm.iNowSelectLevelIndex = level;
        lm.LoadLevelData(level, true, JsonDocument::Parse(doc.dump()));
        EXPECT_TRUE(lm.bLoadOver) << lm.sLoadError;
        GameScene::Build(*world_);
        world_->Step();
        EXPECT_NE(BubbleSpawner::Instance, nullptr);
        return *BubbleSpawner::Instance;
    }
    BubbleSpawner& Build(const LevelSpec& spec, int level = kFixtureLevel) {
        return Build(LevelDocument(spec), level);
    }
    // Builds the game scene of a shipped level, loaded by the board itself.
    BubbleSpawner& BuildShipped(int level) {
        LevelManager::Instance().iNowSelectLevelIndex = level;
        GameScene::Build(*world_);
        world_->Step();
        EXPECT_NE(BubbleSpawner::Instance, nullptr);
        return *BubbleSpawner::Instance;
    }

    // Runs frames until pred holds or `seconds` of game time have passed; true when it held.
    template <class Pred>
    bool RunUntil(Pred pred, double seconds) {
        const int frames = static_cast<int>(seconds * 60) + 1;
        for (int f = 0; f < frames; ++f) {
            if (pred()) return true;
            world_->Step();
        }
        return pred();
    }
    void RunSeconds(double seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) world_->Step();
    }

    // The first key of the "Bubble" table with these attributes (or this type when attributes is
    // negative), so that tests do not depend on which key the content gives a kind.
    static std::string KeyWith(int attributes, int type = -1) {
        const ConfigTable& t = DataManager::Instance().dBubble;
        for (const std::string& k : t.Keys()) {
            if (k.empty()) continue;
            int32_t a = 0, ty = 0;
            if (!ParseDecimalInt(t.Cell(k, "attributes"), a) || !ParseDecimalInt(t.Cell(k, "type"), ty))
                continue;
            if (attributes >= 0 && a != attributes) continue;
            if (type >= 0 && ty != type) continue;
            return k;
        }
        ADD_FAILURE() << "table Bubble has no key with attributes " << attributes << " and type " << type;
        return "A";
    }

    // The board's rows 0 .. n-1 in the fixture's text form.
    static std::string Describe(const BubbleSpawner& s, int n) {
        std::string out;
        for (int r = 0; r < n; ++r) {
            if (r & 1) out += ' ';
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
                const BubbleObj* b = s.GetBubble(r, c);
                out += b ? b->mBubbleData.key : ".";
                out += ' ';
            }
            out += '\n';
        }
        return out;
    }

    eng::World& world() { return *world_; }

    std::unique_ptr<eng::World> world_;
    std::string profile_;
    static inline int counter_ = 0;
};

}  // namespace hexpop::test
