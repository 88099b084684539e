#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"

// Taking and giving back lives (LevelManager's part of the lives rules).
namespace hexpop {

void LevelManager::CutLove() {
    if (UserManager::Instance().getLoveInfinite() > 0) return;
    DataManager& dm = DataManager::Instance();
    TestScript::Operation([&] {
        // Lives never go below zero: a start without one (a development start) takes none.
        const int have = dm.GetUserDataI("DB_LoveCount");
        if (have < 1) return;
        const int lives = have - 1;
        dm.SaveUserDate("DB_LoveCount", lives);
        if (lives >= dm.iLoveMaxAll) return;
        const int64_t now = Util::GetNowTime();
        const int full = dm.GetUserDataI("DB_FullLoveTime");
        const int64_t base = full > now ? full : now;
        dm.SaveUserDate("DB_FullLoveTime", static_cast<int>(base + ResTime));
    });
}

void LevelManager::AddLove(int iCount) {
    if (iCount < 1) return;
    DataManager& dm = DataManager::Instance();
    TestScript::Operation([&] {
        const int c = dm.GetUserDataI("DB_LoveCount");
        // With 3 lives and 4 added, k is 2: the time moves back two refills while the count
        // becomes 7.
        const int k = std::min(iCount, 5 - c);
        if (c < dm.iLoveMaxAll)
            dm.SaveUserDate("DB_FullLoveTime", dm.GetUserDataI("DB_FullLoveTime") - ResTime * k);
        dm.SaveUserDate("DB_LoveCount", c + iCount);
    });
}

}  // namespace hexpop
