/*
 * Turns three text reports from the host into game state. Each entry point parses its whole text
 * first and changes state only after that. A date that is absent or malformed falls back to the
 * device clock, while malformed level values or a malformed percentage are logged and dropped, so
 * what the profile held before stays.
 */
#include "game/core/InitGame.h"

#include "engine/core/Log.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/platform/HostText.h"
#include "game/profile/TestScript.h"

// The host reports that InitGame receives: the server date, per-level values and the
// advertising percentage.
namespace hexpop {

void InitGame::InitTimeChina(const std::string& str) {
    int64_t seconds = 0;
    std::string error;
    switch (HostText::ParseServerTime(str, seconds, error)) {
        case HostText::ServerTime::Time:
            resultTime = 1;
            netTime = Util::DayStamp(seconds);
            sNetTime = netTime;
            return;
        case HostText::ServerTime::Bad:
            eng::Log::Error("InitTimeChina: " + error + "; using the device date");
            break;
        case HostText::ServerTime::None:
            break;
    }
    // The fallback sets netTime only, so sNetTime keeps the day of an earlier host report if there
    // was one.
    resultTime = 0;
    netTime = Util::DayStamp(Util::GetNowTime());
}

void InitGame::SetLevelBubble(const std::string& ResStr) {
    std::vector<std::pair<int32_t, int32_t>> items;
    std::string error;
    if (!HostText::ParseLevelValues(ResStr, items, error)) {
        eng::Log::Error("SetLevelBubble: " + error + "; nothing stored");
        return;
    }
    // With the pair 12 and 5, the value 5 is stored under "DB_Level12".
    TestScript::Operation([&] {
        for (const auto& [level, value] : items)
            DataManager::Instance().SaveUserDate("DB_Level" + std::to_string(level), value);
    });
}

void InitGame::SetOppoAdState(const std::string& str) {
    int32_t percent = 0;
    if (!HostText::ParseInt(str, percent)) {
        // The cut at 40 characters keeps a long malformed report from filling the log.
        eng::Log::Error("SetOppoAdState: \"" + str.substr(0, 40) +
                        "\" is not a whole number; nothing stored");
        return;
    }
    DataManager::Instance().SaveUserDate("DB_boppoAd", percent);
}

}  // namespace hexpop
