#pragma once
#include <string>

#include "engine/core/Singleton.h"

namespace hexpop {

// The player's progress: highest level passed, current map, best stars and scores per level,
// the task counters, infinite lives, time-limited boosters and the offer choices. Keeps almost
// nothing in memory: every read goes to the profile and every change is written at once, each
// operation as one transaction.
class UserManager : public eng::Singleton<UserManager> {
public:
    static const char* TypeName() { return "UserManager"; }

    static constexpr int iMapCount = 26;

    int iNowPassLevelID = 0;  // mirror of "DB_iNowPassLevelID"
    int iNowMapID = 0;        // mirror of "DB_iNowMapID", 0-based
    int iPassLevelCount = 0;  // first-time passes in a row in this run
    bool busemoney12 = false;
    std::string sUserID;

    // Loads the two mirrors; called when a map scene starts.
    void LoadNowPassLevelNumber();
    // Records a won level: counters, best stars and score, the highest level and the map.
    void SetLevelStarAndScore(int iPassLevelID, int iStar, int iScore);
    void SetNowPassLevelNumber(int iPassLevelID, int iStar, int iScore) {}
    void PassLevelAward(int iLevel) {}
    // True when the stored best score of the level is above 100 and its stars above 0.
    bool UpdateScore(int iPassLevelID);
    // 0 above the highest passed level, else the stored stars.
    int GetLevelStar(int iNumber);
    // Sum of the stored stars of every level on a 0-based map.
    int GetMapStar(int indexMap);
    // The 1-based map of a level 1..600; for any other number (challenge and boss levels, 0,
    // the number after the last level) the current map, iNowMapID + 1. Throws for a level the
    // map layout does not hold (the layout is not built).
    int GetMapForLevelID(int indexLevel);
    void GoNextMap();
    // Ignored unless the map index is below iMapCount.
    void SetNowMapID(int iNowMapid);

    // Daily counters ("DB_TaskCount" + type + Util.getInterNetTime); "PassLevelCount" keeps the
    // largest value, every other type adds.
    void SetPassTask(const std::string& sType, int iCount);
    int GetTaskCount(const std::string& sType);
    // Lifetime counters ("DB_TaskCount1" + type).
    void SetPassTask1(const std::string& sType, int iCount);
    int GetTaskCount1(const std::string& sType);

    std::string initUserID();
    float useMoneyCount();
    bool UseMoney12() const { return busemoney12; }
    void EnterLog() {}

    // Seconds of infinite lives left, 0 when none.
    int getLoveInfinite();
    // Starts or extends infinite lives: nothing below half an hour, 30 minutes below one hour,
    // else the whole hours.
    void AddLoveInfinite(float iH);

    // Drops at most one expired time-limited booster per type 1-6.
    void ClearBackSkill();
    // Usable boosters of types 1-6: time-limited ones with more than a minute left plus stock.
    int iSKillCount();
    // The offer pack shown after a level (4; 5-7; or 2, 3, 8).
    int GetLb(int iR1, int iR2, int iR3 = 0);
    // Rotate the luxury offers ("DB_NextLb1", "DB_NextLb2").
    void NextLb1();
    void NextLb2();

    // Flower coins ("DB_HuaBiCount"); adding refreshes the open flower shop.
    void AddHuaBi(int ibi);
    int GetHuaBi();
    // The flower garden's side (UserManagerHua.cpp; the rules are HuaPeriod's and HuaGarden's).
    // Seconds left in the garden's period, 0 while it is closed.
    int bOpenHua();
    // True once per garden period: the announcement window.
    bool bOpenHuaUI();
    // The row key of the current garden period ("" while closed).
    std::string getHuaBuyID();
    void KillHua();
    // The fertiliser boost of reward code 16; one boost unit used (0 water, 1 fertiliser); the
    // boost runs (a finished boost is reset).
    void AddFeiliaoDouble(int iCount);
    void CutDouble(int iType);
    bool ResFeiliaoDouble();

private:
    friend class eng::Singleton<UserManager>;
    UserManager() = default;
    int NextLb(bool second);
};

}  // namespace hexpop
