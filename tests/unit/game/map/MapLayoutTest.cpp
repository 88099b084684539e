/*
 * Checks how the 600 levels are divided over 26 maps, how a level finds its map, and how the
 * stored current map follows the player's progress. Two numberings meet here: GetMapForLevelID and
 * dDataLevel_Map count maps from 1, while "DB_iNowMapID", iNowMapID and GetMapStar count from 0.
 * The profile keys are the stored state and UserManager holds a copy in memory, so tests that
 * write keys call LoadNowPassLevelNumber before using the manager's copy.
 */
#include "game/rules/MapLayout.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/profile/UserManager.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::ProfileFixture;

class MapLayoutTest : public ProfileFixture {
protected:
    UserManager& um() { return UserManager::Instance(); }
};

// Both lists are indexed by map from 0. The counts add up to 600, and each entry of `before` is
// the sum of the counts ahead of it: index 2 has 10 + 10 = 20 levels before it and 15 of its own,
// so it holds levels 21 to 35.
TEST_F(MapLayoutTest, TheArraysHoldTheRulesNumbers) {
    const std::vector<int> counts = {10, 10, 15, 15, 25, 25, 25, 25, 25, 25, 25, 25, 25,
                                     25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25};
    const std::vector<int> before = {0,   10,  20,  35,  50,  75,  100, 125, 150, 175, 200, 225, 250,
                                     275, 300, 325, 350, 375, 400, 425, 450, 475, 500, 525, 550, 575};
    EXPECT_EQ(dm().LMapBtnCount, counts);
    EXPECT_EQ(dm().LMapStarBtnID, before);
    // Despite its name this array holds the same numbers as the start array. A map's last level is
    // that number plus the map's count.
    EXPECT_EQ(dm().LMapEndBtnID, before);
    EXPECT_EQ(dm().dDataLevel_Map.size(), 600u);
    EXPECT_EQ(dm().dDataLevel_Map.count(0), 0u);
    EXPECT_EQ(dm().dDataLevel_Map.count(601), 0u);
}

struct LevelMapCase {
    int level;
    int map;  // 1-based
};

class LevelMapTest : public MapLayoutTest, public ::testing::WithParamInterface<LevelMapCase> {};

// The cases sit on both sides of map borders: 35 closes map 3 and 36 opens map 4. The manager's
// answer and the table must agree.
TEST_P(LevelMapTest, ALevelIsOnItsMap) {
    EXPECT_EQ(um().GetMapForLevelID(GetParam().level), GetParam().map) << "level " << GetParam().level;
    EXPECT_EQ(dm().dDataLevel_Map.at(GetParam().level), GetParam().map);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, LevelMapTest,
                         ::testing::Values(LevelMapCase{1, 1}, LevelMapCase{10, 1}, LevelMapCase{11, 2},
                                           LevelMapCase{20, 2}, LevelMapCase{21, 3}, LevelMapCase{35, 3},
                                           LevelMapCase{36, 4}, LevelMapCase{50, 4}, LevelMapCase{51, 5},
                                           LevelMapCase{75, 5}, LevelMapCase{76, 6}, LevelMapCase{251, 13},
                                           LevelMapCase{575, 25}, LevelMapCase{576, 26},
                                           LevelMapCase{600, 26}),
                         [](const auto& i) { return "Level" + std::to_string(i.param.level); });

// Challenge and boss levels, 0 and the number after the last level are on no map: the map that
// shows after them is the player's current one, never locked map 26.
TEST_F(MapLayoutTest, LevelsOnNoMapAreOnTheCurrentMap) {
    // Index 7 in the profile is map 8 in the 1-based answer.
    Set("DB_iNowMapID", 7);
    um().LoadNowPassLevelNumber();
    for (int level : {0, -3, 601, 10001, 10004, 80003}) EXPECT_EQ(um().GetMapForLevelID(level), 8) << level;
    // Only the copy in memory is changed; 99 is held to the last index, 25, which is map 26.
    um().iNowMapID = 99;
    EXPECT_EQ(um().GetMapForLevelID(10002), 26) << "a broken mirror still names a map";
}

TEST_F(MapLayoutTest, MapStarsSumTheLevelsOfTheMap) {
    // The stars repeat as 2, 3, 1, so levels 1 to 10 sum to 20 and levels 11 to 20 to 21, and the
    // two ten-level maps cannot be mistaken for each other.
    for (int l = 1; l <= 600; ++l) Set("DB_LevelStar_" + std::to_string(l), l % 3 + 1);
    auto sum = [](int from, int to) {
        int s = 0;
        for (int l = from; l <= to; ++l) s += l % 3 + 1;
        return s;
    };
    EXPECT_EQ(um().GetMapStar(0), sum(1, 10));
    EXPECT_EQ(um().GetMapStar(1), sum(11, 20));
    EXPECT_EQ(um().GetMapStar(3), sum(36, 50));
    EXPECT_EQ(um().GetMapStar(4), sum(51, 75));
    EXPECT_EQ(um().GetMapStar(25), sum(576, 600));
    EXPECT_EQ(um().GetMapStar(26), 0);
}

// Index 4 holds levels 51 to 75. With 75 passed the next level is 76, the first of index 5.
TEST_F(MapLayoutTest, PassingTheLastLevelOfAMapMovesToTheNext) {
    Set("DB_iNowPassLevelID", 74);
    Set("DB_iNowMapID", 4);
    um().LoadNowPassLevelNumber();
    um().SetLevelStarAndScore(75, 2, 900);
    EXPECT_EQ(I("DB_iNowMapID"), 5);
    EXPECT_TRUE(LevelManager::Instance().bGoNextMap);
}

struct RepairCase {
    const char* name;
    int passed;  // "DB_iNowPassLevelID"; 0 with `fresh` leaves the key unwritten
    int stored;  // "DB_iNowMapID" before
    // The "DB_iNowMapID" expected afterwards, counted from 0 like `stored`.
    int repaired;
    bool logged = false;
    bool fresh = false;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of RepairCase;
// failures then show the case's name instead of raw bytes.
void PrintTo(const RepairCase& c, std::ostream* os) {
    *os << c.name;
}

class RepairTest : public MapLayoutTest, public ::testing::WithParamInterface<RepairCase> {};

// The start-up repair puts the stored map on the map of the next level to play, and writes
// nothing on a profile that is already right or has not started.
TEST_P(RepairTest, TheStoredMapIsTheMapOfTheNextLevel) {
    const RepairCase& c = GetParam();
    if (!c.fresh) {
        Set("DB_iNowPassLevelID", c.passed);
        Set("DB_iNowMapID", c.stored);
    }
    for (int l = 1; l <= 3; ++l) Set("DB_LevelStar_" + std::to_string(l), 2);
    // Counted after the test's own writes, so any difference comes from Build.
    const size_t keys = Keys();
    eng::Log::Capture log;
    MapLayout::Build(dm());
    EXPECT_EQ(I("DB_iNowMapID"), c.repaired);
    EXPECT_EQ(Keys(), keys) << "the repair adds no key";
    EXPECT_EQ(I("DB_iNowPassLevelID"), c.passed) << "progress is never touched";
    EXPECT_EQ(I("DB_LevelStar_2"), 2);
    EXPECT_EQ(log.Errors(), c.logged ? 1 : 0);
    if (c.logged) {
        EXPECT_TRUE(log.Contains("InitLevel_Map error = \"DB_iNowPassLevelID\" holds -5"));
    }
}

// The repaired map is that of level passed + 1: 60 passed gives level 61 on index 4, and 12 passed
// gives 13 on index 1. After 600 there is no next level, so the last map, 25, stays. A negative
// progress is logged and the stored map is left alone.
INSTANTIATE_TEST_SUITE_P(
    Profiles, RepairTest,
    ::testing::Values(RepairCase{"Fresh", 0, 0, 0, false, true}, RepairCase{"NothingPassedYet", 0, 0, 0},
                      RepairCase{"Consistent", 35, 3, 3}, RepairCase{"LastLevelOfAMap", 10, 1, 1},
                      RepairCase{"MapBehindProgress", 60, 0, 4}, RepairCase{"MapAheadOfProgress", 12, 9, 1},
                      RepairCase{"MapOutOfRange", 100, 40, 6}, RepairCase{"NextIsTheLastLevel", 599, 2, 25},
                      RepairCase{"AllPassed", 600, 3, 25}, RepairCase{"BrokenProgress", -5, 2, 2, true}),
    [](const auto& i) { return std::string(i.param.name); });

// Every run's table load builds the layout and repairs the stored map.
TEST_F(MapLayoutTest, TheStartUpLoadBuildsTheLayoutFirst) {
    // Emptied first, so the sizes checked below can only come from the load.
    dm().LMapBtnCount.clear();
    dm().dDataLevel_Map.clear();
    Set("DB_iNowPassLevelID", 20);
    dm().LocalStaticLoadData();
    EXPECT_EQ(dm().LMapBtnCount.size(), 26u);
    EXPECT_EQ(dm().dDataLevel_Map.size(), 600u);
    EXPECT_EQ(I("DB_iNowMapID"), 2) << "the repair runs in the start-up load";
}

}  // namespace
}  // namespace hexpop
