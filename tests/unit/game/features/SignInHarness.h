#pragma once
// The daily programs' rules on a fresh profile with the shipped sign-in tables and a fake wall
// clock that the cases move from day to day.
#include <gtest/gtest.h>

#include <string>

#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop::test {

constexpr int64_t kDaySeconds = 86400;

class SignInHarness : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        for (const char* name : {"Signmap7", "Signmap31", "Signmap31Reward", "signinGG"})
            *dm().TableField(name) = dm().LoadData(DataManager::path, name);
        InitGame::netTime.clear();
    }
    // The wall clock at noon of day `n` after the first day (2026-01-01).
    void OnDay(int n) { clock_->SetSeconds(kNow + n * kDaySeconds + kDaySeconds / 2); }
    // The host's network date of day `n` (InitTimeChina's seconds), which makes the device online
    // when it is the device's date too.
    void HostReportsDay(int n) { InitGame::InitTimeChina(std::to_string(kNow + n * kDaySeconds + 3600)); }
    std::string Today() { return SignDay::Today(); }
    // The profile's balances, the sum of what claims credited.
    int Gold() { return I("DB_GB"); }
    int Diamonds() { return I("DB_GOLD"); }
};

}  // namespace hexpop::test
