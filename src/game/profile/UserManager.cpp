/*
 * Records the player's progress, counters, infinite lives, boosters and offers through
 * DataManager's profile values. A won level runs as one transaction that updates the day's
 * counters, the best result, the highest level and perhaps the map, and memory is put back if it
 * throws. The level and map mirrors start at 0, so LoadNowPassLevelNumber has to run before code
 * relies on them. Times are stored as absolute end times in seconds and compared with
 * Util::GetNowTime.
 */
#include "game/profile/UserManager.h"

#include <algorithm>

#include "engine/core/Rng.h"
#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/SkillTimeList.h"
#include "game/profile/TestScript.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}
std::string N(int n) {
    return std::to_string(n);
}

// The day of the daily counters: the same "today" as the daily programs that read them.
std::string CounterDay() {
    return Util::getInterNetTime();
}

constexpr int kFirstCloudLevels = 2;  // passing level 1 or 2 marks the first cloud load
constexpr int kFullSeconds = 3600, kHalfHourSeconds = 1800;

}  // namespace

void UserManager::LoadNowPassLevelNumber() {
    iNowPassLevelID = DM().GetUserDataI("DB_iNowPassLevelID");
    iNowMapID = DM().GetUserDataI("DB_iNowMapID");
}

void UserManager::SetLevelStarAndScore(int id, int star, int score) {
    // Memory follows the profile: when the operation fails nothing of it stays.
    const int passBefore = iNowPassLevelID, mapBefore = iNowMapID, countBefore = iPassLevelCount;
    // The transaction can undo only profile writes, so the fields of the other singletons that the
    // operation changes are remembered here as well.
    const int cloudBefore = DM().iFirstLoginGameLoadCloud;
    LevelManager& lm = LevelManager::Instance();
    const bool openBefore = lm.bOpenNewLevel, nextMapBefore = lm.bGoNextMap;
    try {
        TestScript::Operation([&] {
            // Three stars count twice, under "PassStar3" and under "starCount3".
            if (star > 2) SetPassTask("PassStar3", 1);
            SetPassTask("starCount" + N(star), 1);
            // Levels past the last map level feed only the counters and the streak. Their stars,
            // score and progress are not stored.
            if (id > LevelManager::iMaxLevelID) {
                ++iPassLevelCount;
                SetPassTask("PassLevelCount", iPassLevelCount);
                return;
            }
            // The stored progress counts as well: a run that has not loaded it yet (a level
            // started without the map) must not lower it.
            iNowPassLevelID = std::max(iNowPassLevelID, DM().GetUserDataI("DB_iNowPassLevelID"));
            // Stars and score are replaced as a pair. An equal score leaves both as they were.
            if (DM().GetUserDataI("DB_LevelScore_" + N(id)) < score) {
                DM().SaveUserDate("DB_LevelStar_" + N(id), star);
                DM().SaveUserDate("DB_LevelScore_" + N(id), score);
            }
            // Replaying a level already passed ends the streak. The return leaves only the lambda,
            // so the writes made so far still commit.
            if (id <= iNowPassLevelID) {
                iPassLevelCount = 0;
                return;
            }
            ++iPassLevelCount;
            SetPassTask("PassLevelCount", iPassLevelCount);
            if (id != LevelManager::iMaxLevelID) lm.bOpenNewLevel = true;
            iNowPassLevelID = id;
            if (id <= kFirstCloudLevels) {
                DM().iFirstLoginGameLoadCloud = 1;
                DM().SaveUserDate("DB_FirstLoginGameLoadCloud", 1);
            }
            // Saved before the map check because GoNextMap reads the highest level back from the
            // profile, not from the mirror.
            DM().SaveUserDate("DB_iNowPassLevelID", iNowPassLevelID);
            for (int end : DM().LMapEndBtnID)
                if (end == iNowPassLevelID) GoNextMap();
        });
    } catch (...) {
        iNowPassLevelID = passBefore;
        iNowMapID = mapBefore;
        iPassLevelCount = countBefore;
        DM().iFirstLoginGameLoadCloud = cloudBefore;
        lm.bOpenNewLevel = openBefore;
        lm.bGoNextMap = nextMapBefore;
        throw;
    }
}

bool UserManager::UpdateScore(int id) {
    return DM().GetUserDataI("DB_LevelScore_" + N(id)) > 100 &&
           DM().GetUserDataI("DB_LevelStar_" + N(id)) > 0;
}

// Compares with the mirror, so until it is loaded levels from 1 up give 0.
int UserManager::GetLevelStar(int iNumber) {
    if (iNumber > iNowPassLevelID) return 0;
    return DM().GetUserDataI("DB_LevelStar_" + N(iNumber));
}

// Map 0 is fixed at levels 1-10. A later map starts after the sum of the counts before it: with
// counts 10 and 15, map 1 covers levels 11-25. An index outside the table gives 0.
int UserManager::GetMapStar(int indexMap) {
    const std::vector<int>& counts = DM().LMapBtnCount;
    int first = 1, count = 10;
    if (indexMap >= 1) {
        if (indexMap >= static_cast<int>(counts.size())) return 0;
        for (int m = 0; m < indexMap; ++m) first += counts[m];
        count = counts[indexMap];
    } else if (indexMap < 0) {
        return 0;
    }
    int sum = 0;
    for (int level = first; level < first + count; ++level)
        sum += DM().GetUserDataI("DB_LevelStar_" + N(level));
    return sum;
}

// The clamp keeps the fallback within maps 1-26 even when the mirror is out of range: an iNowMapID
// of 30 gives 26.
int UserManager::GetMapForLevelID(int indexLevel) {
    // Challenge and boss levels, and the numbers past the last level, are on no map: the player
    // stays on the current one.
    if (indexLevel < 1 || indexLevel > LevelManager::iMaxLevelID)
        return std::clamp(iNowMapID, 0, iMapCount - 1) + 1;
    const auto it = DM().dDataLevel_Map.find(indexLevel);
    if (it == DM().dDataLevel_Map.end()) throw TableError("map layout: no map holds level " + N(indexLevel));
    return it->second;
}

void UserManager::GoNextMap() {
    if (iNowMapID <= iMapCount && DM().GetUserDataI("DB_iNowPassLevelID") != LevelManager::iMaxLevelID) {
        SetNowMapID(iNowMapID + 1);
        LevelManager::Instance().bGoNextMap = true;
    }
}

void UserManager::SetNowMapID(int id) {
    if (id >= iMapCount) return;
    iNowMapID = id;
    DM().SaveUserDate("DB_iNowMapID", id);
}

void UserManager::SetPassTask(const std::string& sType, int iCount) {
    // The day is part of the key, so a new day starts from an unset counter and nothing has to be
    // reset.
    const std::string key = "DB_TaskCount" + sType + CounterDay();
    const int stored = DM().GetUserDataI(key);
    // "PassLevelCount" receives the running streak, which is already a total. Adding it would turn
    // a streak of 1, 2, 3 into 6, so the larger value is kept.
    if (sType == "PassLevelCount") {
        if (iCount > stored) DM().SaveUserDate(key, iCount);
    } else {
        DM().SaveUserDate(key, stored + iCount);
    }
}

int UserManager::GetTaskCount(const std::string& sType) {
    return DM().GetUserDataI("DB_TaskCount" + sType + CounterDay());
}

void UserManager::SetPassTask1(const std::string& sType, int iCount) {
    const std::string key = "DB_TaskCount1" + sType;
    DM().AddUserDataI(key, iCount);
}

int UserManager::GetTaskCount1(const std::string& sType) {
    return DM().GetUserDataI("DB_TaskCount1" + sType);
}

std::string UserManager::initUserID() {
    // An empty id is not kept as final: later calls read the profile again until it holds one.
    if (sUserID.empty()) sUserID = DM().GetUserDataS("sRandomUserID");
    return sUserID;
}

float UserManager::useMoneyCount() {
    return DM().GetUserDataF("DB_PayGOLDCount");
}

// Reading can also write: an end time that has been reached is reset to 0. With the end at 1000
// and now at 940 the result is 60; at 1000 it is 0.
int UserManager::getLoveInfinite() {
    const int end = DM().GetUserDataI("DB_LoveInfinite");
    const int64_t now = Util::GetNowTime();
    if (end > 0 && end > now) return static_cast<int>(end - now);
    if (end != 0) DM().SaveUserDate("DB_LoveInfinite", 0);
    return 0;
}

void UserManager::AddLoveInfinite(float iH) {
    if (iH < 0.5f) return;
    // Fractions above one hour are dropped: 2.7 gives 7200 seconds.
    const int period = iH < 1.0f ? kHalfHourSeconds : static_cast<int>(iH) * kFullSeconds;
    TestScript::Operation([&] {
        // A running period is extended from its stored end, not from now: with 600 seconds left,
        // adding one hour leaves 4200. getLoveInfinite must come first, since it tells whether the
        // stored end still lies ahead.
        const int64_t start =
            getLoveInfinite() > 0 ? DM().GetUserDataI("DB_LoveInfinite") : Util::GetNowTime();
        DM().SaveUserDate("DB_LoveInfinite", static_cast<int>(start + period));
    });
}

void UserManager::ClearBackSkill() {
    const int64_t now = Util::GetNowTime();
    TestScript::Operation([&] {
        for (int type = 1; type <= 6; ++type) {
            const std::string key = "DB_Skill_Count_Time_" + N(type);
            std::string list = DM().GetUserDataS(key);
            // The list is written back only when an entry was dropped. Further expired entries
            // wait for later calls, and iSKillCount ignores them meanwhile.
            if (SkillTimeList::DropExpired(list, now)) DM().SaveUserDate(key, list);
        }
    });
}

int UserManager::iSKillCount() {
    const int64_t now = Util::GetNowTime();
    int total = 0;
    for (int type = 1; type <= 6; ++type) {
        total += SkillTimeList::Usable(DM().GetUserDataS("DB_Skill_Count_Time_" + N(type)), now);
        // Negative stock counts as 0, so it cannot cancel out usable boosters of another type.
        total += std::max(0, DM().GetUserDataI("DB_Skill_Count_" + N(type)));
    }
    return total;
}

// The comparisons are strict: with iR1=31 and iR2=61, rolls 1-30 give 4, rolls 31-60 give 5 to 7
// and the other 40 go to the second draw. That one splits 99 values into 32 for pack 2, 33 for
// pack 3 and 34 for pack 8.
int UserManager::GetLb(int iR1, int iR2, int iR3) {
    eng::Rng& rng = eng::Random::Game();
    const int r = rng.RangeInclusive(1, 100);
    if (r < iR1) return 4;
    if (r < iR2) return rng.RangeInclusive(5, 7);
    const int r2 = rng.RangeInclusive(1, 99);
    return r2 <= 32 ? 2 : r2 <= 65 ? 3 : 8;
}

int UserManager::NextLb(bool second) {
    eng::Rng& rng = eng::Random::Game();
    const bool firstPayBought = DM().GetUserDataI("First_Pay") == 1;
    const int lb1 = DM().GetUserDataI("DB_NextLb1"), lb2 = DM().GetUserDataI("DB_NextLb2");
    int o;
    // Draws again until the offer differs from both stored ones, so a slot changes and never
    // equals its neighbour. At most four of the twelve values are excluded (9, 3 and the two
    // stored), so the loop can always find one.
    do {
        o = rng.RangeInclusive(2, 13);
    } while ((o == 9 && firstPayBought) || o == lb1 || o == lb2 || o == 0 || (second && o == 3));
    return o;
}

void UserManager::NextLb1() {
    DM().SaveUserDate("DB_NextLb1", NextLb(false));
    // Called after the save so that the button can read the new offer. The hook may be unset.
    if (auto& f = ProfileHooks::Get().RefreshLuxuryButton) f();
}

void UserManager::NextLb2() {
    DM().SaveUserDate("DB_NextLb2", NextLb(true));
}

void UserManager::AddHuaBi(int ibi) {
    DM().AddUserDataI("DB_HuaBiCount", ibi);
    if (auto& f = ProfileHooks::Get().RefreshFlowerShop) f();
}

int UserManager::GetHuaBi() {
    return DM().GetUserDataI("DB_HuaBiCount");
}

}  // namespace hexpop
