/*
 * Reads the saved turn and waiting time of the rewarded video and passes requests to the host.
 * Nothing here advances the turn or starts a wait; it only reports what is stored.
 */
#include "game/features/VideoReward.h"

#include <algorithm>

#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/platform/Host.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/TestScript.h"

namespace hexpop {

int VideoReward::Index() {
    const int n = TestScript::Instance().GetInt(DataManager::SDBNO + std::string("DB_VideoIndex"), 1);
    return n < 1 || n > kRows ? 1 : n;
}

void VideoReward::Reward(int row, int& code, int& amount) {
    const std::string key = std::to_string(row);
    const std::string& cell = DataManager::Instance().dDatavideoReward.Cell(key, "sReward");
    // Screens calling this catch the exception, so one unreadable row costs its icon and amount
    // but not the whole screen.
    if (!ChinaPay::ParseReward(cell, code, amount))
        throw TableError("videoReward row \"" + key + "\" column sReward: \"" + cell +
                         "\" is not code|amount");
}

int VideoReward::SecondsLeft() {
    // A next time of 1000 gives 30 at time 970; at 1010 the difference is -10 and is raised to 0,
    // which IsFree tests for.
    const int64_t left = DataManager::Instance().GetUserDataI("DB_VideoNextTime") - Util::GetNowTime();
    return static_cast<int>(std::max<int64_t>(0, left));
}

bool VideoReward::IsFree() {
    return SecondsLeft() == 0;
}

bool VideoReward::Request() {
    Host* host = Host::Current();
    // True means only that the host was asked, not that a video was watched or paid.
    if (!host || !IsFree()) return false;
    host->ShowRewardedVideo(VideoPlacement::Shop);
    return true;
}

}  // namespace hexpop
