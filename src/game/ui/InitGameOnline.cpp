/*
 * Keeps a per-day total of minutes played. RecordResume stores the start time under keys that end
 * in the day, and AddPlayedMinutes reads it back and adds the difference to that day's total. The
 * pause and quit handlers drive both, sharing paused_ so that one stretch of play is counted once.
 */
#include "engine/core/WallClock.h"
#include "game/core/InitGame.h"
#include "game/data/DataManager.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/TestScript.h"
#include "game/ui/InitGameBoot.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

}  // namespace

std::string InitGame::ZaixianDay() {
    const eng::LocalTime t = eng::WallClock::Local();
    return std::to_string(t.month) + "_" + std::to_string(t.day);
}

void InitGame::RecordResume() {
    const eng::LocalTime t = eng::WallClock::Local();
    const std::string day = ZaixianDay();
    TestScript::Transaction tx;
    DM().SaveUserDate("DB_zaixian_start_hour" + day, t.hour);
    DM().SaveUserDate("DB_zaixian_start_minute" + day, t.minute);
    DM().SaveUserDate("DB_zaixian_start_Second" + day, t.second);
    DM().SaveUserDate("DB_CFTC", 0);
    tx.Commit();
}

void InitGame::AddPlayedMinutes() {
    const eng::LocalTime t = eng::WallClock::Local();
    const std::string day = ZaixianDay();
    DataManager& dm = DM();
    TestScript::Transaction tx;
    const int startHour = dm.GetUserDataI("DB_zaixian_start_hour" + day);
    const int startMinute = dm.GetUserDataI("DB_zaixian_start_minute" + day);
    // Whole minutes only: from 9:50 to 11:05 this is 5 + 2 * 60 - 50 = 75. The stored seconds play
    // no part.
    const int played = t.minute + (t.hour - startHour) * 60 - startMinute;
    dm.SaveUserDate("DB_zaixian_" + day, dm.GetUserDataI("DB_zaixian_" + day) + played);
    dm.SaveUserDate("DB_CFTC", 0);
    tx.Commit();
}

void InitGameBoot::OnApplicationPause(bool pause) {
    if (Action != this) return;
    if (!pause) {
        paused_ = false;
        RecordResume();
        return;
    }
    IsBackground = true;
    InitAndroid::IsHouTai = true;
    if (paused_) return;
    paused_ = true;
    AddPlayedMinutes();
}

void InitGameBoot::OnApplicationQuit() {
    if (Action != this) return;
    IsBackground = true;
    // A quit that follows a pause adds nothing, because the pause already counted the minutes up
    // to that point.
    if (paused_) return;
    paused_ = true;
    AddPlayedMinutes();
}

}  // namespace hexpop
