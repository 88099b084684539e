#pragma once

namespace hexpop {

// How the map levels 1..LevelManager::iMaxLevelID are shared out over the maps: 10, 10, 15, 15,
// then 25 levels a map. Maps are numbered from 1 here.
class MapLayout {
public:
    static constexpr int kMaps = 26;
    static constexpr int kFirstMapSizes[] = {10, 10, 15, 15};
    static constexpr int kLaterMapSize = 25;

    // Levels on map `map` (0 outside 1..kMaps).
    static int LevelsOn(int map);
    // The first level of map `map`.
    static int FirstLevel(int map);
    // The map that holds map level `level` (0 for a level outside the maps).
    static int MapOf(int level);
};

}  // namespace hexpop
