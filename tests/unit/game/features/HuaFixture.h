#pragma once
// The profile fixture with the garden's shipped tables and an open garden: the domestic edition
// without the English iOS switch, 30 levels passed, the fake clock on 2026-01-01 (a "hua5" period).
#include <string>

#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/rules/HuaGarden.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop::test {

class HuaFixture : public ProfileFixture {
public:
    static constexpr int kTick = 600;  // "hua4" row 1: 10 minutes
    static constexpr int kLily = 1;    // flower 1: growth 2, needs 60 and 60, starts with 10 and 10

protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        for (const char* name : {"hua1", "hua2", "hua3", "hua4", "hua5", "hua6"})
            *dm().TableField(name) = dm().LoadData(DataManager::path, name);
        InitGame::bEnios = false;
        Set("DB_iNowPassLevelID", 30);
    }
    void Plant(int id = kLily) { HuaGarden::Plant(id, 12345); }
    // Absorbed amounts as if the flower had taken them already.
    void Absorbed(int water, int fei) {
        Set("iHuaShuiCount1", water);
        Set("iHuaFeiCount1", fei);
    }
    void Stock(int water, int fei) {
        Set("DB_HuaShuiCount", water);
        Set("DB_HuaFeiCount", fei);
    }
    void Advance(int64_t seconds) { clock_->AdvanceSeconds(seconds); }
    int Now() { return static_cast<int>(clock_->UnixMillis() / 1000); }
};

}  // namespace hexpop::test
