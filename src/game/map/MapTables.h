#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/data/ConfigTable.h"
#include "game/rules/MapLayout.h"

namespace hexpop {

// A position in a map's picture frame (MapLayout): map pixels from the top left corner.
struct MapPoint {
    int x = 0, y = 0;
    bool operator==(const MapPoint&) const = default;
};

// A level's one-time reward on the map: "LevelReward" with the sprites of "Mapicon".
struct LevelRewardRow {
    int RewardID = 0;     // reward code
    int RewardCount = 0;  // amount
    std::string Remark;   // text key of the tip shown while the level before is not passed
    std::string icon;     // "Img/mapicon/" + icon: the reward can be collected
    std::string unicon;   // "Img/mapicon/" + unicon: not yet
};

// One star-reward tier of a map ("MapReward").
struct MapRewardRow {
    int Mapid = 0;    // 1-based map
    int inumber = 0;  // tier 1..3
    int iStar = 0;    // stars on the map the tier needs
    int Reward = 0;   // reward code
    int RewardCount = 0;
};

// The map's tables read and checked once: button and dot positions, level rewards and map star
// rewards, from the tables DataManager loaded. The rows are parsed again when one of the five
// tables changes. A broken cell is a fault naming table, row, column and text, logged once per
// parse; what it would have started is left out (a map's buttons end before a bad position, a
// dot list before a bad dot, a bad reward row is no reward), so the map still shows.
class MapTables : public eng::Singleton<MapTables> {
public:
    static const char* TypeName() { return "MapTables"; }

    static constexpr int kTiers = 3;
    static constexpr int kRewardRows = MapLayout::kMapCount * kTiers;  // rows of "MapReward"
    static constexpr int kLastRewardCode = 17;

    // The five tables a parse reads.
    struct Sources {
        const ConfigTable* MapBtnConfig = nullptr;
        const ConfigTable* MapBtnConfig_min = nullptr;
        const ConfigTable* Mapicon = nullptr;
        const ConfigTable* LevelReward = nullptr;
        const ConfigTable* MapReward = nullptr;
    };

    // Buttons of a 0-based map in button order, at most its level count; empty for a map
    // outside 0..25.
    const std::vector<MapPoint>& ButtonPositions(int map);
    // The number of buttons of a map (BtnManager.LMapCount).
    int LMapCount(int map) { return static_cast<int>(ButtonPositions(map).size()); }
    // Up to three dots from level L's button towards the next one; empty for the last level
    // of a map and for a level outside 1..600.
    const std::vector<MapPoint>& DotPositions(int level);
    // The reward of a level listed in "Mapicon", or nullptr.
    const LevelRewardRow* LevelReward(int level);
    // The row of tier 1..3 of a 1-based map, or nullptr (never collectable).
    const MapRewardRow* MapRewardTier(int mapid, int tier);
    // The first and last level of a 1-based map as "mapnumber" of its third row gives them
    // ("first!last"); {0, 0} when the row is missing or broken.
    std::pair<int, int> MapLevelRange(int mapid);
    // The faults of the last parse, one line each.
    const std::vector<std::string>& Faults();

    // Parses and checks `tables`: the same rules and messages as the game's own reading.
    static std::vector<std::string> Check(const Sources& tables);

    // The star bar of the reward panel: stars / most stars, 0..1 (0 for a map without levels).
    static float StarFill(int stars, int most);
    // The map list's bar: how many tiers `stars` reach with the thresholds t1 < t2 < t3, and
    // the fill, 0.4 at t1, 0.7 at t2 and 1 at t3, linear in between.
    struct ListProgress {
        int tiers = 0;
        float fill = 0;
    };
    static ListProgress ListFill(int stars, const std::array<int, kTiers>& thresholds);

private:
    friend class eng::Singleton<MapTables>;
    MapTables() = default;

    struct Parsed {
        std::array<std::vector<MapPoint>, MapLayout::kMapCount> buttons;
        std::unordered_map<int, std::vector<MapPoint>> dots;
        std::unordered_map<int, LevelRewardRow> levelRewards;
        std::unordered_map<int, MapRewardRow> tiers;  // key: mapid * 10 + tier
        std::unordered_map<int, std::pair<int, int>> ranges;
        std::vector<std::string> faults;
    };
    static Parsed Parse(const Sources& tables);
    static void ParseButtons(const ConfigTable& t, Parsed& out);
    static void ParseDots(const ConfigTable& t, Parsed& out);
    static void ParseLevelRewards(const ConfigTable& icons, const ConfigTable& rewards, Parsed& out);
    static void ParseMapRewards(const ConfigTable& t, Parsed& out);

    // Parses again when DataManager's tables have changed since the last parse.
    void Refresh();

    Parsed parsed_;
    std::array<uint64_t, 5> serials_{};
    bool loaded_ = false;
};

}  // namespace hexpop
