/*
 * Answers lookups in the parsed map tables. Each getter calls Refresh first, which parses again
 * only when a source table's serial has changed. The references and pointers handed out point into
 * parsed_ or the shared empty list, so those into parsed_ must not be kept across a later getter
 * call. Check, StarFill and ListFill use no cached state.
 */
#include "game/map/MapTables.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/DataManager.h"

namespace hexpop {
namespace {

// Lives as long as the program, so a lookup that finds nothing can still return a reference.
const std::vector<MapPoint> kNoPoints;

}  // namespace

const std::vector<MapPoint>& MapTables::ButtonPositions(int map) {
    Refresh();
    if (map < 0 || map >= MapLayout::kMapCount) return kNoPoints;
    return parsed_.buttons[map];
}

const std::vector<MapPoint>& MapTables::DotPositions(int level) {
    Refresh();
    const auto it = parsed_.dots.find(level);
    return it == parsed_.dots.end() ? kNoPoints : it->second;
}

const LevelRewardRow* MapTables::LevelReward(int level) {
    Refresh();
    const auto it = parsed_.levelRewards.find(level);
    return it == parsed_.levelRewards.end() ? nullptr : &it->second;
}

const MapRewardRow* MapTables::MapRewardTier(int mapid, int tier) {
    Refresh();
    // The key is mapid * 10 + tier, so map 12, tier 3 is 123. Without this test tier 13 of map 1
    // would give 23 and find map 2, tier 3.
    if (tier < 1 || tier > kTiers) return nullptr;
    const auto it = parsed_.tiers.find(mapid * 10 + tier);
    return it == parsed_.tiers.end() ? nullptr : &it->second;
}

std::pair<int, int> MapTables::MapLevelRange(int mapid) {
    Refresh();
    const auto it = parsed_.ranges.find(mapid);
    return it == parsed_.ranges.end() ? std::pair<int, int>{0, 0} : it->second;
}

const std::vector<std::string>& MapTables::Faults() {
    Refresh();
    return parsed_.faults;
}

std::vector<std::string> MapTables::Check(const Sources& tables) {
    return Parse(tables).faults;
}

float MapTables::StarFill(int stars, int most) {
    if (most <= 0) return 0;
    return std::clamp(static_cast<float>(stars) / static_cast<float>(most), 0.0f, 1.0f);
}

MapTables::ListProgress MapTables::ListFill(int stars, const std::array<int, kTiers>& t) {
    // Each reached tier is a step of the bar: 0.4 to the first, 0.3 to each of the others.
    constexpr float kFirstStep = 0.4f, kLaterStep = 0.3f;
    auto part = [](int s, int from, int to) {
        return to > from ? static_cast<float>(s - from) / static_cast<float>(to - from) : 1.0f;
    };
    // Tested from the highest tier down. With thresholds 20, 40 and 60, 50 stars give 2 tiers and
    // 0.4 + 0.3 + 0.3 * 0.5 = 0.85.
    if (stars >= t[2]) return {3, 1.0f};
    if (stars >= t[1]) return {2, kFirstStep + kLaterStep + kLaterStep * part(stars, t[1], t[2])};
    if (stars >= t[0]) return {1, kFirstStep + kLaterStep * part(stars, t[0], t[1])};
    // Below the first tier, 10 of 20 stars fill 0.2; a negative count is drawn as none.
    return {0, t[0] > 0 ? kFirstStep * std::max(stars, 0) / static_cast<float>(t[0]) : 0.0f};
}

void MapTables::Refresh() {
    DataManager& dm = DataManager::Instance();
    const Sources s{&dm.dDataMapBtnConfig, &dm.dDataMapBtnConfig_min, &dm.dDataMapicon, &dm.dDataLevelReward,
                    &dm.dDataMapReward};
    const std::array<uint64_t, 5> serials = {s.MapBtnConfig->Serial(), s.MapBtnConfig_min->Serial(),
                                             s.Mapicon->Serial(), s.LevelReward->Serial(),
                                             s.MapReward->Serial()};
    // loaded_ is needed because serials_ starts as zeros, which alone could match tables never
    // parsed.
    if (loaded_ && serials == serials_) return;
    // Replaces the whole result, which ends the life of rows handed out earlier.
    parsed_ = Parse(s);
    serials_ = serials;
    loaded_ = true;
    for (const std::string& f : parsed_.faults) eng::Log::Error(f);
}

MapTables::Parsed MapTables::Parse(const Sources& tables) {
    Parsed out;
    ParseButtons(*tables.MapBtnConfig, out);
    ParseDots(*tables.MapBtnConfig_min, out);
    ParseLevelRewards(*tables.Mapicon, *tables.LevelReward, out);
    ParseMapRewards(*tables.MapReward, out);
    return out;
}

}  // namespace hexpop
