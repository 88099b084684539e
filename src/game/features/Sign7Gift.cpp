/*
 * Decides from three profile keys whether the 7-day gift can be claimed and which day comes next.
 * The map reads ButtonShown and DotShown; Claim applies the same tests again before it credits
 * anything.
 */
#include "game/features/Sign7Gift.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/rules/SignClaim.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"

namespace hexpop {

int Sign7Gift::Day() {
    // A profile still holding 0 counts as day 1.
    return std::max(1, DataManager::Instance().GetUserDataI("DB_Sign7"));
}

bool Sign7Gift::Finished() {
    return DataManager::Instance().GetUserDataI("DB_Sign7State") == 1;
}

bool Sign7Gift::ButtonShown() {
    return !Finished();
}

bool Sign7Gift::DotShown() {
    return !Finished() && !SignDay::Sign7ClaimedToday();
}

RewardList Sign7Gift::Claim() {
    const int c = Day();
    if (Finished() || c > kDays || SignDay::Sign7ClaimedToday()) return {};
    const RewardList* rewards = SignTables::Instance().Gift7Day(c);
    if (!rewards) {
        eng::Log::Error("7-day gift: day " + std::to_string(c) +
                        " has no rewards (Data/Signmap7 is broken); nothing is claimed");
        return {};
    }
    const RewardList list = *rewards;
    const std::string today = SignDay::Today();
    DataManager& dm = DataManager::Instance();
    return SignClaim::Run("7-day gift day " + std::to_string(c), list, [&] {
        // These writes accompany the rewards: claiming day 7 marks today, stores 8 as the next day
        // and sets the finished state, which Finished reads afterwards.
        dm.SaveUserDate("DB_SignOK7" + today, 1);
        dm.SaveUserDate("DB_Sign7", c + 1);
        if (c == kDays) dm.SaveUserDate("DB_Sign7State", 1);
    });
}

}  // namespace hexpop
