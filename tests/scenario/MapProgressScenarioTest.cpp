#include <gtest/gtest.h>

#include "game/board/BubbleSpawner.h"
#include "game/core/InitGame.h"
#include "scenario/ResultHarness.h"

namespace hexpop::test {
namespace {

// The headless game (as `hexpop sim` runs it) builds the map layout itself: the session's start
// repairs the stored map, and a first win of a map's last level moves the player on.
class MapProgress : public ResultHarness {};

TEST_F(MapProgress, AFirstWinOfAMapsLastLevelAdvancesTheMap) {
    Enter(10, FewShotLevel(3), {{"168DB_iNowPassLevelID", int32_t{9}}, {"168DB_iNowMapID", int32_t{0}}});
    MeetTheGoal();
    ASSERT_TRUE(RunUntil([] { return InitGame::WinRecorded(); }, 30));
    EXPECT_EQ(Stored("DB_iNowPassLevelID"), 10);
    EXPECT_EQ(Stored("DB_iNowMapID"), 1);
    EXPECT_TRUE(Level().bGoNextMap);
}

TEST_F(MapProgress, TheSessionRepairsAStoredMapThatDisagreesWithTheProgress) {
    Enter(41, FewShotLevel(3), {{"168DB_iNowPassLevelID", int32_t{40}}, {"168DB_iNowMapID", int32_t{0}}});
    EXPECT_EQ(Stored("DB_iNowMapID"), 3) << "level 41 is on the fourth map";
}

}  // namespace
}  // namespace hexpop::test
