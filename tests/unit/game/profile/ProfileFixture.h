#pragma once
// A fresh profile database in a temporary folder, a fake wall clock, the real store and profile
// tables, the game's map layout (MapLayout::Build) and the edition flags at their start values;
// every singleton and hook is dropped afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/Singleton.h"
#include "engine/core/WallClock.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/platform/HostReceivers.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"
#include "game/rules/MapLayout.h"

namespace hexpop::test {

// 2026-01-01 00:00 UTC; the fake clock's zone is UTC.
constexpr int64_t kNow = 1767225600;
constexpr const char* kToday = "20260101";

inline void ResetEditions() {
    InitGame::bChinaVersion = true;
    InitGame::bEnios = true;
    InitGame::bVip7 = false;
    InitGame::netTime = kToday;
    InitGame::resultTime = 0;
    InitGame::sNetTime.clear();
    PayManager::Static_fPayGOLDCount = 0;
    PayManager::Paying = false;
}

class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("hexpop-profile-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        auto c = std::make_unique<eng::FakeClock>(kNow);
        clock_ = c.get();
        eng::WallClock::Install(std::move(c));
        eng::Random::SeedAll(7);
        ResetEditions();
        TestScript::Instance().Open(ProfileFile());
        DataManager& d = DataManager::Instance();
        for (const char* name : {"ChinaPay", "PayGold", "SkillPrice", "SkillPriceChina", "BuyDaojuList",
                                 "BuyDaojuRemark", "ChinaBuyLive", "UserLevelManager"})
            *d.TableField(name) = d.LoadData(DataManager::path, name);
        MapLayout::Build(d);
    }
    void TearDown() override {
        eng::SingletonRegistry::ResetAll();
        ProfileHooks::Reset();
        HostReceivers::Reset();
        ResetEditions();
        eng::WallClock::Install(nullptr);
        std::filesystem::remove_all(dir_);
    }

    std::string ProfileFile() const { return (dir_ / "profile.db").string(); }
    DataManager& dm() { return DataManager::Instance(); }
    int I(const std::string& key) { return dm().GetUserDataI(key); }
    float F(const std::string& key) { return dm().GetUserDataF(key); }
    std::string S(const std::string& key) { return dm().GetUserDataS(key); }
    void Set(const std::string& key, int v) { dm().SaveUserDate(key, v); }
    void Set(const std::string& key, const std::string& v) { dm().SaveUserDate(key, v); }
    // Replaces a table of the catalogue with rows written in the table file format.
    void UseTable(const std::string& name, const std::string& text) {
        *dm().TableField(name) = dm().LoadData(DataManager::path, name, true, text);
    }
    // Number of keys the profile holds.
    size_t Keys() { return TestScript::Instance().Prefs().Count(); }

    eng::FakeClock* clock_ = nullptr;
    std::filesystem::path dir_;
};

}  // namespace hexpop::test
