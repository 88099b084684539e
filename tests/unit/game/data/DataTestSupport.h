#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/LevelManager.h"
#include "game/profile/TestScript.h"

namespace hexpop::test {

// A content root in a fresh temporary directory that the resources read from while it exists.
// Optionally starts as a copy of the shipped content's Data/ folder.
class TempContent {
public:
    explicit TempContent(bool copyShippedData = false) {
        namespace fs = std::filesystem;
        std::string tmpl = (fs::temp_directory_path() / "hexpop-data-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        previous_ = eng::Resources::Root();
        if (copyShippedData) {
            fs::copy(fs::path(ShippedRoot()) / "Data", fs::path(dir_) / "Data", fs::copy_options::recursive);
        }
        eng::Resources::SetRoot(dir_);
    }
    ~TempContent() {
        eng::Resources::SetRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    // Writes `text` (bytes as given) to ROOT/relativePath, creating folders.
    void Write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path p = std::filesystem::path(dir_) / relativePath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void Remove(const std::string& relativePath) const {
        std::filesystem::remove(std::filesystem::path(dir_) / relativePath);
    }
    const std::string& Dir() const { return dir_; }

    static std::string ShippedRoot() {
        const char* env = std::getenv("HEXPOP_CONTENT");
        return env ? env : "build/content";
    }

private:
    std::string dir_;
    std::string previous_;
};

// Fresh singletons, an empty profile in a temporary file, the switches at their start values and
// a fixed wall clock (15 March 2026) for every case.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        auto clock = std::make_unique<eng::FakeClock>();
        clock->SetLocal(2026, 3, 15);
        eng::WallClock::Install(std::move(clock));
    }
    void TearDown() override {
        eng::SingletonRegistry::ResetAll();
        std::filesystem::remove_all(profileDir_);
        eng::WallClock::Install(nullptr);
        LevelManager::Hooks = {};
        LevelManager::bWwwDataFlag = false;
        BaseUIAnimation::Language = BaseUIAnimation::kEnglish;
        BaseUIAnimation::LanguageSetting.reset();
    }
    // Drops every singleton and starts again with an empty profile.
    void ResetWorld() {
        eng::SingletonRegistry::ResetAll();
        if (profileDir_.empty()) {
            std::string tmpl = (std::filesystem::temp_directory_path() / "hexpop-profile-XXXXXX").string();
            profileDir_ = mkdtemp(tmpl.data());
        }
        std::filesystem::remove(profileDir_ + "/profile.db");
        std::filesystem::remove(profileDir_ + "/profile.db-wal");
        std::filesystem::remove(profileDir_ + "/profile.db-shm");
        TestScript::Instance().Open(profileDir_ + "/profile.db");
    }

private:
    std::string profileDir_;
};

}  // namespace hexpop::test
