/*
 * Keeps the weekly sign-in's progress in three saved values: the set, the days claimed and a flag
 * keyed by date. Show turns them into what the window displays, and Claim checks the day, looks up
 * its rewards and moves the values on. Both use StoredSet, so an out-of-range set acts as set 1.
 */
#include "game/features/WeeklySignIn.h"

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/rules/SignClaim.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

// The stored set, 1..3 (0 or anything else reads as 1).
int StoredSet() {
    const int t = DM().GetUserDataI("DB_GGQianDao");
    return t >= 1 && t <= WeeklySignIn::kSets ? t : 1;
}

}  // namespace

WeeklySignIn::View WeeklySignIn::Show() {
    if (DM().GetUserDataI("DB_GGQianDao") == 0) DM().SaveUserDate("DB_GGQianDao", 1);
    View v;
    v.iType = StoredSet();
    v.iNowQiandao = DM().GetUserDataI("DB_GGQianDaoBooL" + SignDay::Today());
    v.iNowQiandaoCount = DM().GetUserDataI("DB_GGQianDaoCount");
    // A claim of days 1 to 6 leaves the count above 0, so 0 with today's flag set means day 7 was
    // claimed today and the stored set has already moved on. The view steps back: stored set 2
    // shows set 1, and stored set 1 shows set 3, with six days counted.
    if (v.iNowQiandaoCount == 0 && v.iNowQiandao == 1) {
        v.iNowQiandaoCount = kDays - 1;
        v.iType = v.iType - 1 == 0 ? kSets : v.iType - 1;
    }
    return v;
}

bool WeeklySignIn::ClaimedToday() {
    return DM().GetUserDataI("DB_GGQianDaoBooL" + SignDay::Today()) == 1;
}

RewardList WeeklySignIn::Claim(int day) {
    if (InitGame::sNetTime.empty()) return {};
    const std::string today = SignDay::Today();
    const int count = DM().GetUserDataI("DB_GGQianDaoCount");
    // Days go strictly in order: with 3 claimed only day 4 passes. A stored count outside 0..6
    // lets no day pass.
    if (ClaimedToday() || day != count + 1 || day < 1 || day > kDays) return {};
    const int set = StoredSet();
    const RewardList* rewards = SignTables::Instance().WeekRow(Row(set, day));
    if (!rewards) {
        eng::Log::Error("weekly sign-in: set " + std::to_string(set) + " day " + std::to_string(day) +
                        " has no rewards (Data/signinGG is broken); nothing is claimed");
        return {};
    }
    const RewardList list = *rewards;
    // The saves are handed to SignClaim::Run as a callback together with the rewards, so that
    // crediting and progress belong to one operation. Saving them outside it would split the two.
    return SignClaim::Run("weekly sign-in day " + std::to_string(day), list, [&] {
        DM().SaveUserDate("DB_GGQianDaoBooL" + today, 1);
        if (day == kDays) {
            // After set 3 the cycle returns to set 1. The count restarts at 0, which together with
            // today's flag is the state Show recognises as a finished week.
            DM().SaveUserDate("DB_GGQianDao", set == kSets ? 1 : set + 1);
            DM().SaveUserDate("DB_GGQianDaoCount", 0);
        } else {
            DM().SaveUserDate("DB_GGQianDaoCount", count + 1);
        }
    });
}

}  // namespace hexpop
