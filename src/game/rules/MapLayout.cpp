/*
 * Fills DataManager's level map arrays from the fixed layout, then brings the stored current map
 * in line with the levels passed. That repair comes last because it looks up the level table
 * filled just before it.
 */
#include "game/rules/MapLayout.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/profile/TestScript.h"

namespace hexpop {

void MapLayout::Build(DataManager& dm) {
    InitLMapBtnCount(dm);
    InitLMapStarBtnID(dm);
    InitLMapEndBtnID(dm);
    InitLevel_Map(dm);
}

void MapLayout::InitLMapBtnCount(DataManager& dm) {
    dm.LMapBtnCount.assign(kLevelsPerMap.begin(), kLevelsPerMap.end());
}

void MapLayout::InitLMapStarBtnID(DataManager& dm) {
    dm.LMapStarBtnID.clear();
    // Gives 0, 10, 20, 35, 50 for the first five maps.
    for (int m = 0; m < kMapCount; ++m) dm.LMapStarBtnID.push_back(LevelsBefore(m));
}

void MapLayout::InitLMapEndBtnID(DataManager& dm) {
    dm.LMapEndBtnID.clear();
    for (int m = 0; m < kMapCount; ++m) dm.LMapEndBtnID.push_back(LevelsBefore(m));
}

void MapLayout::InitLevel_Map(DataManager& dm) {
    dm.dDataLevel_Map.clear();
    for (int level = 1; level <= kLevelCount; ++level) dm.dDataLevel_Map[level] = MapOfLevel(level) + 1;
    if (!TestScript::Instance().IsOpen()) return;
    try {
        const int passed = dm.GetUserDataI("DB_iNowPassLevelID");
        if (passed == 0) return;
        // Thrown to reach the catch below, so a negative value is logged and the stored map stays.
        if (passed < 0)
            throw std::runtime_error("\"DB_iNowPassLevelID\" holds " + std::to_string(passed) +
                                     ", which is no level");
        // With 10 levels passed the next is 11, on map 2, stored as 1. With 600 passed it stays
        // 600, stored as 25.
        const int next = std::min(passed + 1, kLevelCount);
        const int map = dm.dDataLevel_Map.at(next) - 1;
        if (dm.GetUserDataI("DB_iNowMapID") != map) dm.SaveUserDate("DB_iNowMapID", map);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("InitLevel_Map error = ") + e.what());
    }
}

}  // namespace hexpop
