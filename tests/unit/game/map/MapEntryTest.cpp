#include <gtest/gtest.h>

#include <string>

#include "game/data/LevelManager.h"
#include "game/map/MapEntry.h"
#include "game/profile/UserManager.h"

namespace hexpop::test {
namespace {

// The map the scene shows, for every way of coming to it: the player's current map
// (`nowMap`), the level played (`played`) and the flags the level left.
struct EntryCase {
    const char* name;
    bool firstInMap;
    int played;
    int nowMap;
    bool exit, lose, restartMarkers, abandonMarkers;
    int expected;
};

class MapChoice : public ::testing::TestWithParam<EntryCase> {};

TEST_P(MapChoice, IsTheMapOfTheLevelPlayedOrTheNextOne) {
    const EntryCase& c = GetParam();
    LevelManager& lm = LevelManager::Instance();
    lm.bFirstInMap = c.firstInMap;
    lm.iNowSelectLevelIndex = c.played;
    lm.bExit = c.exit;
    lm.bLoseGame = c.lose;
    if (c.restartMarkers)
        lm.bRstart2 = lm.bRstart3 = lm.bRstart4 = lm.bRstart5 = lm.bRstart6 = lm.bRstart7 = true;
    if (c.abandonMarkers) lm.bRstart3 = lm.bRstart6 = lm.bRstart7 = true;
    UserManager::Instance().iNowMapID = c.nowMap;
    EXPECT_EQ(MapEntry::ChooseMap(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MapChoice,
    ::testing::Values(EntryCase{"StartUp", true, 1, 3, false, false, false, false, 3},
                      EntryCase{"AWin", false, 3, 0, false, false, false, false, 0},
                      EntryCase{"AFirstWinOfAMapsLastLevel", false, 10, 1, false, false, false, false, 1},
                      EntryCase{"AWinOfAnOldLastLevel", false, 35, 4, false, false, false, false, 3},
                      EntryCase{"ALossOfAMapsLastLevel", false, 10, 0, false, true, false, false, 0},
                      // Home from the pause window: nothing says the level was lost, but the next
                      // level's map is still locked.
                      EntryCase{"AHomeFromAMapsLastLevel", false, 10, 0, false, false, false, false, 0},
                      // The level-quit panel: every component shows the map of the level left.
                      EntryCase{"AnAbandonOfAMapsFirstLevel", false, 11, 1, true, false, false, true, 1},
                      EntryCase{"ARestartOfAMapsLastLevel", false, 20, 4, false, false, true, false, 1},
                      EntryCase{"AChallengeLevel", false, 10003, 4, false, false, false, false, 4},
                      EntryCase{"ABossLevel", false, 80005, 2, false, false, false, false, 2},
                      EntryCase{"TheLastLevel", false, 600, 25, false, false, false, false, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapChoice, LevelAfterReturnIsTheNextLevelOnlyAfterAWin) {
    LevelManager& lm = LevelManager::Instance();
    lm.iNowSelectLevelIndex = 7;
    EXPECT_EQ(MapEntry::LevelAfterReturn(), 8);
    lm.bLoseGame = true;
    EXPECT_EQ(MapEntry::LevelAfterReturn(), 7);
    lm.bLoseGame = false;
    lm.bExit = true;
    EXPECT_EQ(MapEntry::LevelAfterReturn(), 7);
}

}  // namespace
}  // namespace hexpop::test
