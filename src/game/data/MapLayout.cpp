/*
 * Converts between map and level numbers by summing LevelsOn, so both directions agree.
 */
#include "game/data/MapLayout.h"

#include <iterator>

namespace hexpop {

int MapLayout::LevelsOn(int map) {
    if (map < 1 || map > kMaps) return 0;
    if (map <= static_cast<int>(std::size(kFirstMapSizes))) return kFirstMapSizes[map - 1];
    return kLaterMapSize;
}

int MapLayout::FirstLevel(int map) {
    int first = 1;
    for (int m = 1; m < map; ++m) first += LevelsOn(m);
    return first;
}

int MapLayout::MapOf(int level) {
    if (level < 1) return 0;
    int first = 1;
    for (int m = 1; m <= kMaps; ++m) {
        // Level 21: first goes 1, 11, 21, and 21 < 36 gives map 3.
        if (level < first + LevelsOn(m)) return m;
        first += LevelsOn(m);
    }
    return 0;
}

}  // namespace hexpop
