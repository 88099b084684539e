#pragma once
#include <array>
#include <string>

namespace hexpop {

class DataManager;

// The level map's layout: how the 600 levels are spread over the 26 maps, and the frame of a
// map's picture that the layout tables ("MapBtnConfig", "MapBtnConfig_min") are written in.
// The numbers are shared with tools/mapgen, which writes those tables and the pictures, so the
// two always agree. This header needs nothing but the standard library.
class MapLayout {
public:
    static constexpr int kMapCount = 26;
    static constexpr int kLevelCount = 600;
    // Levels on each map, 0-based map index.
    static constexpr std::array<int, kMapCount> kLevelsPerMap = {10, 10, 15, 15, 25, 25, 25, 25, 25,
                                                                 25, 25, 25, 25, 25, 25, 25, 25, 25,
                                                                 25, 25, 25, 25, 25, 25, 25, 25};
    // Most buttons a map holds (rows of "MapBtnConfig").
    static constexpr int kMostButtons = 25;
    // Dots that lead from a level's button towards the next one ("MapBtnConfig_min" columns).
    static constexpr int kDotsPerButton = 3;

    // The picture frame: map pixels from the picture's top left corner, x to the right, y down.
    // A picture is kPictureWidth wide (the layout's width, so at zoom 1 it fills the screen
    // across) and as tall as its button count asks: kPictureEndSpace above the top button's
    // row of the path and below the bottom one, kPicturePixelsPerButton of height for each
    // button after the first, never less than kPictureMinHeight (the tallest layout screen).
    static constexpr int kPictureWidth = 720;            // px
    static constexpr int kPictureEndSpace = 300;         // px
    static constexpr int kPicturePixelsPerButton = 100;  // px
    static constexpr int kPictureMinHeight = 1680;       // px
    // The buttons stand between the rows kPictureEndSpace above the picture's bottom and
    // kPictureTopSpace below its top: scrolled to the top, the top button sits clear of the
    // map header and the counters above it.
    static constexpr int kPictureTopSpace = 440;  // px
    // The map's heads-up buttons stand in a column at each side of the screen (left: the wheel,
    // the daily and novice tasks, the garden, the corner menu; right: the right-hand menu, the
    // sign-in's buttons, the challenge button, the arrows): at zoom 1 they cover the picture's
    // kPictureSideBand leftmost and rightmost pixels at some scroll, so a level button there
    // cannot be tapped. The corner menus' toggles reach furthest in (112 px wide at 280 from
    // the centre of the 720-wide layout).
    static constexpr int kPictureSideBand = 136;  // px
    static constexpr int PictureHeight(int buttons) {
        const int h = 2 * kPictureEndSpace + (buttons - 1) * kPicturePixelsPerButton;
        return h < kPictureMinHeight ? kPictureMinHeight : h;
    }

    // Levels on the maps before map m (0 for map 0); the first level of map m is this + 1.
    static constexpr int LevelsBefore(int m) {
        int n = 0;
        for (int i = 0; i < m && i < kMapCount; ++i) n += kLevelsPerMap[i];
        return n;
    }
    // The 0-based map of a level 1..600; -1 outside.
    static constexpr int MapOfLevel(int level) {
        if (level < 1 || level > kLevelCount) return -1;
        int m = 0;
        while (level > LevelsBefore(m + 1)) ++m;
        return m;
    }

    // The background picture of a map (0-based): "Map/mapmax/map_01" .. "map_26".
    static std::string BackgroundPath(int m) {
        const int n = m + 1;
        return std::string("Map/mapmax/map_") + (n < 10 ? "0" : "") + std::to_string(n);
    }
    // The map list's icon of a map (0-based): "Img/mapChina/1" .. "26".
    static std::string ListIconPath(int m) { return "Img/mapChina/" + std::to_string(m + 1); }

    // The start-up build (the first step of the table load, in every run): the arrays of
    // DataManager, then the repair of the stored current map.
    static void Build(DataManager& dm);
    // LMapBtnCount: levels per map.
    static void InitLMapBtnCount(DataManager& dm);
    // LMapStarBtnID: levels on the maps before each map.
    static void InitLMapStarBtnID(DataManager& dm);
    // LMapEndBtnID: the same numbers; passing a level equal to an entry advances the map.
    static void InitLMapEndBtnID(DataManager& dm);
    // dDataLevel_Map (level -> 1-based map), then the repair: with b = "DB_iNowPassLevelID" >= 1,
    // "DB_iNowMapID" becomes the map of the next level to play (of level 600 once it is
    // reached). A run with no profile open repairs nothing; a failure is logged as
    // "InitLevel_Map error = " and the error, and the start-up goes on.
    static void InitLevel_Map(DataManager& dm);
};

static_assert(MapLayout::LevelsBefore(MapLayout::kMapCount) == MapLayout::kLevelCount);

}  // namespace hexpop
