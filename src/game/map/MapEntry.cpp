#include "game/map/MapEntry.h"

#include <algorithm>

#include "game/data/LevelManager.h"
#include "game/profile/UserManager.h"
#include "game/rules/MapLayout.h"

namespace hexpop {
namespace {

bool QuitMarkerSet(const LevelManager& lm) {
    return lm.bRstart2 || lm.bRstart4 || lm.bRstart5 || lm.bRstart6;
}

// The 0-based map of a level, the current map for a level on no map.
int MapOf(int level) {
    UserManager& user = UserManager::Instance();
    const int m = MapLayout::MapOfLevel(level);
    return m < 0 ? std::clamp(user.iNowMapID, 0, MapLayout::kMapCount - 1) : m;
}

}  // namespace

int MapEntry::LevelAfterReturn() {
    const LevelManager& lm = LevelManager::Instance();
    const int played = lm.iNowSelectLevelIndex;
    if (lm.bExit || lm.bLoseGame || QuitMarkerSet(lm)) return played;
    return played + 1;
}

int MapEntry::ChooseMap() {
    const LevelManager& lm = LevelManager::Instance();
    UserManager& user = UserManager::Instance();
    const int current = std::clamp(user.iNowMapID, 0, MapLayout::kMapCount - 1);
    if (lm.bFirstInMap) return current;
    const int played = lm.iNowSelectLevelIndex;
    if (played < 1 || played > MapLayout::kLevelCount) return current;
    const int after = LevelAfterReturn();
    // The level after the last one is on no map: the player stays on the last map.
    const int m = after > MapLayout::kLevelCount ? MapOf(played) : MapOf(after);
    return m > current ? MapOf(played) : m;
}

}  // namespace hexpop
