/*
 * Runs the 7-day sign-in from a stored counter of the day to claim next, plus marks for claimed
 * days and calendar dates. Claim looks up the rewards and hands them to SignClaim::Run together
 * with the code that moves this state on; the other methods only read it.
 */
#include "game/rules/Qiandao7.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"
#include "game/rules/SignClaim.h"
#include "game/rules/SignDay.h"
#include "game/rules/SignTables.h"

namespace hexpop {

int Qiandao7::Count() {
    return TestScript::Instance().GetInt(DataManager::SDBNO + std::string("DB_iqiandao7Count"), 1);
}

bool Qiandao7::DayClaimed(int day) {
    return DataManager::Instance().GetUserDataI("DB_iqiandao7" + std::to_string(day)) == 1;
}

bool Qiandao7::ButtonShown() {
    return Count() < kOver;
}

bool Qiandao7::DotShown() {
    return Count() < kOver && DataManager::Instance().GetUserDataI("DB_SignOK7" + SignDay::Today()) != 1;
}

RewardList Qiandao7::Claim() {
    // Date and counter are taken once, so the marks written below fit the day whose rewards were
    // looked up.
    const std::string today = SignDay::Today();
    const int c = Count();
    if (SignDay::Sign7ClaimedToday() || c > kDays || c < 1) return {};
    const RewardList* rewards = SignTables::Instance().Qiandao7Day(c);
    if (!rewards) {
        eng::Log::Error("7-day sign-in: day " + std::to_string(c) +
                        " has no rewards (Data/Signmap7 is broken); nothing is claimed");
        return {};
    }
    const RewardList list = *rewards;
    DataManager& dm = DataManager::Instance();
    return SignClaim::Run("7-day sign-in day " + std::to_string(c), list, [&] {
        // A claim at counter 3 marks "DB_iqiandao73" and sets the counter to 4. The counter moves
        // per claim, not per date, so a missed date skips no reward day.
        dm.SaveUserDate("DB_iqiandao7" + std::to_string(c), 1);
        dm.SaveUserDate("DB_iqiandao7Count", c + 1);
        dm.SaveUserDate("DB_SignOK7" + today, 1);
    });
}

bool Qiandao7::OpensByItselfToday() {
    DataManager& dm = DataManager::Instance();
    if (dm.GetUserDataI("DB_iNowPassLevelID") < kOpensAfterLevel) return false;
    if (Count() >= kOver) return false;
    const std::string today = SignDay::Today();
    // Either date mark is enough to keep the window from opening.
    return dm.GetUserDataI("DB_SignOK7" + today) == 0 && dm.GetUserDataI("DB_SignOKDay1" + today) == 0;
}

}  // namespace hexpop
