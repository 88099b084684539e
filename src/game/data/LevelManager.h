#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/data/BUBBLEDATA.h"
#include "game/data/JsonDocument.h"

namespace hexpop {

// Calls LevelManager makes into scene components (the level load, a shot). A component that
// exists installs its entry when it starts and clears it when it goes; an empty entry is a
// component that is not there ("if the HUD exists").
struct LevelLoadHooks {
    std::function<void()> CheckBossLevel;          // HUD: top bar and boss health
    std::function<void(bool flyLevel)> GoalIcons;  // HUD: goal icon 2 on flying-layer levels, else 1
    std::function<void()> InitMubiao;              // level flow: reset the goal display
    std::function<void()> ClearPlay;               // sound player: re-arm once-per-level voices
    std::function<void()> InitStarData;            // HUD: copy the star thresholds
    std::function<bool()> bWin;                    // level flow: won, no shot may be fired
    std::function<void()> ShotSpent;               // HUD: the counter, the last-shots warnings
    std::function<void(const std::string& event, int level)> Analytics;
};

// The definition and the running counters of the level being played.
class LevelManager : public eng::Singleton<LevelManager> {
public:
    static const char* TypeName() { return "LevelManager"; }

    struct LevelObject {
        std::string key;
        int32_t value = 0;
        bool operator==(const LevelObject&) const = default;
    };

    static constexpr int iMaxLevelID = 600;
    // First numbers of the challenge and boss ranges.
    static constexpr int kFirstChallengeLevel = 10001;
    static constexpr int kLastChallengeLevel = 19999;
    static constexpr int kFirstBossLevel = 80000;
    // The boss step lands on kFirstBossLevel + 1 .. kFirstBossLevel + kBossSteps.
    static constexpr int kBossSteps = 10;
    // Fewest shots a level starts with.
    static constexpr int kMinShots = 3;
    // Seconds to wait for a remote download before it is read.
    static constexpr double kRemoteWaitSeconds = 2.0;

    // Development switch: tables and level documents come from Net_Address.
    static inline bool bWwwDataFlag = false;
    static inline std::string Net_Address = "file://content";
    static inline LevelLoadHooks Hooks;
    // Development runs that name a boss level (--level, hexpop sim and autoplay): the boss
    // step lands on this level instead of a drawn one; 0 draws as the garden's entry does.
    static inline int iDevBossLevel = 0;

    static bool IsChallengeLevel(int n) { return n >= kFirstChallengeLevel && n <= kLastChallengeLevel; }
    static bool IsBossLevel(int n) { return n >= kFirstBossLevel; }

    // Loads level `iLevelID` (-1: the selected level). With `bwww` the document is
    // `www_dJsonData` (the remote path). On success bLoadOver is true; a document that cannot
    // be used leaves bLoadOver false, logs the error and keeps it in sLoadError.
    void LoadLevelData(int iLevelID, bool bwww = false, const JsonDocument& www_dJsonData = JsonDocument());
    // Starts the remote fetch of level `iLev` on the process-wide sequence runner.
    void LoadNetData(int iLev);
    // True when barrel booster `iGangID` (1..5) is enabled by the level.
    bool GetGangSkill(int iGangID) const;
    // Failure assistance: extra shots and free boosters after lost attempts; run by every load.
    void FailedGoGame();
    // Lives: one taken for every level attempt, and given back (src/game/profile/LevelManagerLove.cpp).
    void CutLove();
    void AddLove(int iCount);
    // Level play: a shot may be fired (shots are left and the level is not won).
    bool CheckBubble() const;
    // Level play: spends one shot.
    void CutBubble();

    JsonDocument dJsonData;
    int32_t iBubbleCount = 0;
    int32_t iBubbleCountOver = 0;
    int32_t iBubbleUseCount = 0;
    int32_t star1 = 0, star2 = 0, star3 = 0;
    int32_t iNowStar = 0;
    int32_t R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    int32_t RBubbleSum = 0;
    int32_t G1 = 0, G2 = 0, G3 = 0, G4 = 0, G5 = 0;
    int32_t iLevelType = 0;
    int32_t iLevelCount = 0;
    std::vector<LevelObject> gemSpawnChance;
    std::vector<BUBBLEDATA> LTbubble;
    std::vector<BUBBLEDATA> LTsub;
    std::vector<BUBBLEDATA> Ljysub;
    std::vector<BUBBLEDATA> LTDown;
    std::vector<BUBBLEDATA> LTbubbleBoss;
    bool bflylevel = false;
    bool bBossHuang = false;
    bool bBossHuangReward = true;
    int32_t bBossHuang3Change = 0;
    int32_t ijiesuanScore = 1000;
    int32_t iFailureAll = 0;
    bool bstartbubble = false;
    bool bLoadOver = false;
    bool bExit = false;
    bool bFirstInMap = true;
    bool bRstart = false;
    bool bLastWin = false;
    bool bLoseGame = false;
    bool bRstart7 = false;
    // Quit markers the level-quit panel leaves for the map, one per map component.
    bool bRstart2 = false, bRstart3 = false, bRstart4 = false, bRstart5 = false, bRstart6 = false;
    bool bGoNextMap = false;
    bool bOpenNewLevel = false;
    bool isNew = true;
    bool Skill_Select_0_Gamelose = false;
    bool Skill_Select_1_Gamelose = false;
    bool Skill_Select_2_Gamelose = false;
    bool Skill_Select_3_Gamelose = false;
    int32_t iNowSelectLevelIndex = 1;
    int32_t ResTime = 1800;
    int32_t iNowScore = 0;
    // Challenge chain: position in the chain and the chain's level numbers (offsets from 10000).
    int32_t dareIndex = 0;
    std::vector<int32_t> dareLevels;
    // The drawn chain's number ("DB_DareChains" when it was drawn); 0 while no chain was drawn.
    int32_t dareChain = 0;
    // Booster types used in this level (analytics record).
    std::vector<int32_t> LSkillUse;

    // Why the last load failed (empty after a successful one).
    std::string sLoadError;

private:
    friend class eng::Singleton<LevelManager>;
    LevelManager() = default;

    void ReadDocument(int n, const std::string& source);
    void GrantBooster(int k);
};

}  // namespace hexpop
