// The bookkeeping of a won level.
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/InitGame.h"
#include "game/data/LevelManager.h"
#include "game/play/PassLevel.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserLevelManager.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaTables.h"
#include "game/ui/UIAnalytics.h"

namespace hexpop {

namespace {

// The attempt whose win is recorded (it goes with the attempt's scene), and whether it was the
// level's first pass.
struct Recorded {
    eng::Ref<PassLevel> attempt;
    bool firstPass = false;
};
Recorded& Last() {
    static Recorded r;
    return r;
}

}  // namespace

bool InitGame::WinRecorded() {
    const PassLevel* flow = PassLevel::action;
    return flow && Last().attempt.get() == flow;
}

bool InitGame::WinWasFirstPass() {
    return WinRecorded() && Last().firstPass;
}

int InitGame::WinFlowerCoins(int level, bool firstPass) {
    // The domestic edition's map levels earn flower coins while the garden is open.
    if (!bChinaVersion || level < 1 || level > LevelManager::iMaxLevelID) return 0;
    if (UserManager::Instance().bOpenHua() <= 0) return 0;
    return HuaTables::Config(firstPass ? HuaTables::kCoinsFirstPassRow : HuaTables::kCoinsReplayRow);
}

bool InitGame::WInData() {
    PassLevel* flow = PassLevel::action;
    if (!flow) {
        eng::Log::Error("WInData: no level is being played; nothing recorded");
        return false;
    }
    if (WinRecorded()) return false;
    Last() = {flow, false};
    // A tool's scene without a profile has nothing to keep.
    if (!TestScript::Instance().IsOpen()) return true;
    LevelManager& lm = LevelManager::Instance();
    const int level = lm.iNowSelectLevelIndex;
    UserManager& um = UserManager::Instance();
    try {
        // The highest level passed as stored: a run that entered the level without the map
        // (tools, --level) must not record it against an unread 0.
        um.LoadNowPassLevelNumber();
        Last().firstPass = level > um.iNowPassLevelID;
        const int flowerCoins = WinFlowerCoins(level, Last().firstPass);
        TestScript::Operation([&] {
            if (flowerCoins > 0) um.AddHuaBi(flowerCoins);
            lm.iFailureAll = 0;
            um.SetPassTask("PassLevel", 1);
            UserLevelManager::Instance().GameWin();
            if (um.getLoveInfinite() <= 0) lm.AddLove(1);
            UIAnalytics::LevelEvent("win", level);
            flow->SaveUserTask();
            um.SetLevelStarAndScore(level, lm.iNowStar, lm.iNowScore);
        });
    } catch (const std::exception& e) {
        Last() = {};
        eng::Log::Error("WInData: level " + std::to_string(level) + " was not recorded: " + e.what());
        return false;
    }
    return true;
}

}  // namespace hexpop
