/*
 * Decides whether the garden is open now and for how long, and lets each period be announced once.
 * All three methods rest on Current, which looks for the row in a list its caller holds.
 */
#include "game/rules/HuaPeriod.h"

#include <algorithm>
#include <limits>

#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"
#include "game/rules/HuaTables.h"

namespace hexpop {
namespace {

// The period that holds now, or null while the garden is closed.
const HuaPeriodRow* Current(const std::vector<HuaPeriodRow>& periods) {
    if (InitGame::bEnios) return nullptr;
    if (DataManager::Instance().GetUserDataI("DB_iNowPassLevelID") < HuaPeriod::kOpenFromLevel)
        return nullptr;
    const int64_t now = Util::GetTimeStamp();
    // The end is exclusive: at p.end itself the period is over. Where periods overlap, the first
    // in file order wins.
    for (const HuaPeriodRow& p : periods)
        if (p.start <= now && now < p.end) return &p;
    return nullptr;
}

}  // namespace

int HuaPeriod::bOpenHua() {
    // Keeps the list alive for the whole call, because p points into it.
    const std::vector<HuaPeriodRow>& periods = HuaTables::Periods();
    const HuaPeriodRow* p = Current(periods);
    if (!p) return 0;
    const int64_t left = p->end - Util::GetTimeStamp();
    return static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max()));
}

std::string HuaPeriod::getHuaBuyID() {
    const std::vector<HuaPeriodRow>& periods = HuaTables::Periods();
    const HuaPeriodRow* p = Current(periods);
    return p ? p->row : std::string();
}

bool HuaPeriod::bOpenHuaUI() {
    const std::string period = getHuaBuyID();
    if (period.empty()) return false;
    return TestScript::Operation([&] {
        DataManager& dm = DataManager::Instance();
        // The period's key is part of the mark, so a period with another key is announced anew.
        const std::string key = kAnnouncedKey + period;
        if (dm.GetUserDataI(key) == 1) return false;
        dm.SaveUserDate(key, 1);
        return true;
    });
}

}  // namespace hexpop
