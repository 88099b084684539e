/*
 * Brings the stored profile up to date during the boot. InitFistLoginGameDay fills in start stamps
 * that are still unset, and InitData then derives the day's flags from them, repairs level records
 * and hands out the one-time award. Both group their writes in a transaction, and much of the work
 * applies only when bChinaVersion is set.
 */
#include <optional>

#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/profile/Lives.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/rules/SignDay.h"
#include "game/ui/InitGameBoot.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

constexpr int kShopRefreshSeconds = 28800;       // the shop draws a new item list after 8 h
constexpr int kNewTaskLifetimeSeconds = 864000;  // the new-player tasks retire after 10 days
constexpr int kRepairStars = 3, kRepairScore = 88888;
constexpr int kNewUserDiamonds = 5;

int Now() {
    return static_cast<int>(Util::GetNowTime());
}

}  // namespace

void InitGameBoot::InitData() {
    DataManager& dm = DM();
    TestScript::Transaction t;
    Lives::PrepareProfile();
    dm.SaveUserDate("DB_HideSettingBtnUI", 0);
    dm.SaveUserDate("DB_FacebookLogin", 0);
    if (bChinaVersion) {
        if (dm.GetUserDataI("DB_24hRewardTime") < 1) dm.SaveUserDate("DB_24hRewardTime", Now());
        XiuzhengData();
        if (dm.GetUserDataI("DB_newUser1218") == 0) dm.SaveUserDate("DB_newUser1218", 1);
        // Recomputed on each start: DB_Sign7 at 7 leaves the state 0, at 8 it becomes 1.
        dm.SaveUserDate("DB_Sign7State", 0);
        if (dm.GetUserDataI("DB_Sign7") > 7) dm.SaveUserDate("DB_Sign7State", 1);
        dm.SaveUserDate("DB_NewTask1UIObjState", 0);
        // An unset stamp of 0 would look far older than ten days and retire the tasks at once, so
        // InitFistLoginGameDay has to have run.
        if (Now() - dm.GetUserDataI("DB_InitFistLoginGameDay") >= kNewTaskLifetimeSeconds)
            dm.SaveUserDate("DB_NewTask1UIObjState", 1);
    }
    SetGameAward();
    if (dm.GetUserDataI("DB_FaceBookLoginAward25") == 1) dm.FacebookLoginLog = true;
    UserManager::Instance().PassLevelAward(dm.GetUserDataI("DB_iNowPassLevelID"));
    t.Commit();
}

void InitGameBoot::XiuzhengData() {
    DataManager& dm = DM();
    const int passed = dm.GetUserDataI("DB_iNowPassLevelID");
    // The highest passed level itself is left out: with passed at 5, levels 1 to 4 are checked.
    for (int n = 1; n < passed; ++n) {
        const std::string level = std::to_string(n);
        if (dm.GetUserDataI("DB_LevelStar_" + level) != 0) continue;
        // A win below the first star keeps its score: only a level with no record at all is
        // lost data to repair, not a 0-star result.
        if (dm.GetUserDataI("DB_LevelScore_" + level) > 0) continue;
        // The nonzero star count also makes the next start skip this level.
        dm.SaveUserDate("DB_LevelStar_" + level, kRepairStars);
        dm.SaveUserDate("DB_LevelScore_" + level, kRepairScore);
    }
}

void InitGameBoot::SetGameAward() {
    DataManager& dm = DM();
    // DB_NewUser50 limits the award to once per profile. It is set in both editions, although only
    // the one without bChinaVersion receives the diamonds.
    if (dm.GetUserDataI("DB_NewUser50") != 0) return;
    dm.SaveUserDate("DB_NewUser50", 1);
    if (!bChinaVersion) PayManager::AwardAddGold(kNewUserDiamonds);
}

void InitGameBoot::InitFistLoginGameDay() {
    if (!bChinaVersion) return;
    DataManager& dm = DM();
    TestScript::Transaction t;
    const int now = Now();
    // The comparison is strict, so a list exactly 28800 s old stays. A stamp of 0 counts as
    // expired, which gives a new profile its first stamp.
    if (now - dm.GetUserDataI("DB_RDaojuList_Time") > kShopRefreshSeconds) {
        dm.SaveUserDate("DB_RDaojuList_Time", now);
        dm.SaveUserDate("DB_RDaojuList", std::string());
    }
    // The stamps from here on are written only while unset, so later starts keep the first values.
    if (dm.GetUserDataI("DB_InitFistLoginGameDay") == 0) dm.SaveUserDate("DB_InitFistLoginGameDay", now);
    if (dm.GetUserDataI("DB_InitFistLoginGameDayOppoAd") == 0)
        dm.SaveUserDate("DB_InitFistLoginGameDayOppoAd", now);
    if (dm.GetUserDataS("DB_InitFistLoginGameDayT").empty())
        dm.SaveUserDate("DB_InitFistLoginGameDayT", Util::GetNowTime_Day());
    // The 31-day board's first day is today's day stamp, the one the board counts with.
    if (dm.GetUserDataS("DB_FistLoginSignRewardDay").empty()) {
        const std::optional<int64_t> today = SignDay::DayNumber(SignDay::Today());
        // Without a valid day number the key stays empty, and the next start tries again.
        if (today) dm.SaveUserDate("DB_FistLoginSignRewardDay", SignDay::Date(*today));
    }
    if (dm.GetUserDataI("DB_Sign7") == 0) dm.SaveUserDate("DB_Sign7", 1);
    t.Commit();
}

}  // namespace hexpop
