// The profile's own sounds reach the sound player the boot made.
#include <gtest/gtest.h>

#include "game/audio/SoundController.h"
#include "game/data/DataManager.h"
#include "game/profile/GDPType.h"
#include "game/profile/PayManager.h"
#include "scenario/GameFromBoot.h"

namespace hexpop::test {
namespace {

class ProfileSoundScenario : public GameFromBoot {};

TEST_F(ProfileSoundScenario, SpendingDiamondsPlaysTheCoinSoundButALifeRefillDoesNot) {
    BootToMap();
    ASSERT_NE(SoundController::instance, nullptr);
    DataManager::Instance().SaveUserDate("DB_GOLD", 100);
    // Held by reference, so sounds played later show up in it. The life purchase goes first
    // because an entry stays once its sound has played, and a count of zero could no longer be
    // checked. The 100 diamonds cover both purchases of 10.
    auto& played = SoundController::instance->dPlayeTime;
    PayManager::ExpendGDP(10, GDPType::BUYLOVE, 1, 0, true);
    EXPECT_EQ(played.count("ui_coin"), 0u) << "lives are bought without the coin";
    PayManager::ExpendGDP(10, GDPType::BUYSKILL, 1, 0, true);
    EXPECT_EQ(played.count("ui_coin"), 1u);
}

}  // namespace
}  // namespace hexpop::test
