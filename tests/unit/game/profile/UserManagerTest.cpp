/*
 * Wins, task counts and offer draws are played through the UserManager singleton on a fresh
 * profile, and each result is read back where it should land. A win shows in three places: the
 * manager's own fields, the LevelManager flags and the stored "DB_" keys. Tests that need an
 * earlier state either set a manager field directly or write the keys and then call
 * LoadNowPassLevelNumber. The offer tests loop over many random draws and check every one against
 * the allowed range.
 */
#include "game/profile/UserManager.h"

#include <set>

#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::ProfileFixture;

class UserManagerTest : public ProfileFixture {
protected:
    UserManager& um() { return UserManager::Instance(); }
    LevelManager& lm() { return LevelManager::Instance(); }
    // The date is fixed to the fixture's first day, so this key does not follow the fake clock
    // when a test moves it.
    std::string Day(const std::string& type) { return "DB_TaskCount" + type + test::kToday; }
    // Passes levels 1..n for the first time with 3 stars.
    void PassUpTo(int n) {
        for (int l = 1; l <= n; ++l) um().SetLevelStarAndScore(l, 3, 1000);
    }
};

TEST_F(UserManagerTest, FirstWinStoresStarsScoreAndHighestLevel) {
    // With level 4 as the highest passed, level 5 is a first pass; only the field is set, so the
    // stored 5 below must come from the win.
    um().iNowPassLevelID = 4;
    um().SetLevelStarAndScore(5, 2, 3000);
    EXPECT_EQ(I("DB_LevelStar_5"), 2);
    EXPECT_EQ(I("DB_LevelScore_5"), 3000);
    EXPECT_EQ(I("DB_iNowPassLevelID"), 5);
    EXPECT_EQ(um().iNowPassLevelID, 5);
    EXPECT_EQ(I(Day("starCount2")), 1);
    EXPECT_EQ(I(Day("PassStar3")), 0);
    EXPECT_EQ(um().iPassLevelCount, 1);
    EXPECT_TRUE(lm().bOpenNewLevel);
    // I() goes through DataManager, which takes the key without the prefix; reading the store
    // directly shows the full key.
    EXPECT_EQ(TestScript::Instance().GetInt("168DB_LevelStar_5"), 2) << "stored under the 168 prefix";
}

TEST_F(UserManagerTest, ReplayWithLowerOrEqualScoreKeepsTheRecordButCounts) {
    um().iNowPassLevelID = 4;
    um().SetLevelStarAndScore(5, 2, 3000);
    // One score below the record and one equal to it: a tie is no improvement. Both replays earn 3
    // stars, so the daily counters reach 2 while the stored stars stay at 2.
    for (int score : {2900, 3000}) {
        um().SetLevelStarAndScore(5, 3, score);
        EXPECT_EQ(I("DB_LevelStar_5"), 2);
        EXPECT_EQ(I("DB_LevelScore_5"), 3000);
        EXPECT_EQ(um().iPassLevelCount, 0);
    }
    EXPECT_EQ(I(Day("PassStar3")), 2);
    EXPECT_EQ(I(Day("starCount3")), 2);
    um().SetLevelStarAndScore(5, 1, 3001);
    EXPECT_EQ(I("DB_LevelStar_5"), 1) << "the stars go with a better score, even fewer";
    EXPECT_EQ(I("DB_LevelScore_5"), 3001);
}

struct MapCase {
    const char* name;
    int passedBefore, mapBefore, level;
    int mapAfter;
    bool goNextMap, openNewLevel;
};

class UserManagerMap : public UserManagerTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(UserManagerMap, AdvancesAtTheLastLevelOfAMap) {
    const MapCase& c = GetParam();
    // The keys must be written before the load, which brings the stored progress into the manager
    // that then handles the win.
    Set("DB_iNowPassLevelID", c.passedBefore);
    Set("DB_iNowMapID", c.mapBefore);
    um().LoadNowPassLevelNumber();
    um().SetLevelStarAndScore(c.level, 3, 500);
    EXPECT_EQ(um().iNowMapID, c.mapAfter);
    EXPECT_EQ(I("DB_iNowMapID"), c.mapAfter);
    EXPECT_EQ(lm().bGoNextMap, c.goNextMap);
    EXPECT_EQ(lm().bOpenNewLevel, c.openNewLevel);
}

// Map indexes start at 0: levels 1-10 are index 0 and level 600 ends index 25. Passing level 10
// for the first time moves 0 to 1, but replaying it with 12 levels passed moves nothing. Level 600
// has no map after it, so both flags stay down.
INSTANTIATE_TEST_SUITE_P(Levels, UserManagerMap,
                         ::testing::Values(MapCase{"MidMap", 4, 0, 5, 0, false, true},
                                           MapCase{"LastOfMap0", 9, 0, 10, 1, true, true},
                                           MapCase{"LastOfMap2", 34, 2, 35, 3, true, true},
                                           MapCase{"LastOfMap24", 574, 24, 575, 25, true, true},
                                           MapCase{"Level600", 599, 25, 600, 25, false, false},
                                           MapCase{"ReplayOfLastOfMap0", 12, 1, 10, 1, false, false},
                                           MapCase{"ChallengeLevel", 30, 2, 10001, 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserManagerTest, LevelsAboveTheMapOnlyCount) {
    um().SetLevelStarAndScore(10003, 3, 9999);
    EXPECT_EQ(I("DB_LevelScore_10003"), 0);
    EXPECT_EQ(I("DB_iNowPassLevelID"), 0);
    EXPECT_EQ(um().iPassLevelCount, 1);
    EXPECT_EQ(I(Day("PassLevelCount")), 1);
    EXPECT_EQ(I(Day("PassStar3")), 1);
}

// The first run is 3 wins long. The replay sets it back to 0, and levels 4 and 5 make it 2, so the
// stored best stays at 3 while the running count shows 2.
TEST_F(UserManagerTest, PassLevelCountKeepsTheBestRunOfTheDay) {
    PassUpTo(3);
    um().SetLevelStarAndScore(1, 1, 1);  // a replay ends the run
    um().SetLevelStarAndScore(4, 1, 1);
    um().SetLevelStarAndScore(5, 1, 1);
    EXPECT_EQ(I(Day("PassLevelCount")), 3);
    EXPECT_EQ(um().iPassLevelCount, 2);
}

TEST_F(UserManagerTest, FirstPassOfLevelOneOrTwoMarksTheCloudLoad) {
    um().SetLevelStarAndScore(2, 1, 10);
    EXPECT_EQ(I("DB_FirstLoginGameLoadCloud"), 1);
    EXPECT_EQ(dm().iFirstLoginGameLoadCloud, 1);
    // Clearing the flag lets the next win show whether it sets it again; level 3 is also a first
    // pass but must leave it at 0.
    Set("DB_FirstLoginGameLoadCloud", 0);
    um().SetLevelStarAndScore(3, 1, 10);
    EXPECT_EQ(I("DB_FirstLoginGameLoadCloud"), 0);
}

TEST_F(UserManagerTest, StarsAboveTheHighestLevelReadAsZeroAndMapStarsSum) {
    for (int l = 1; l <= 40; ++l) Set("DB_LevelStar_" + std::to_string(l), l % 3 + 1);
    Set("DB_iNowPassLevelID", 30);
    um().LoadNowPassLevelNumber();
    EXPECT_EQ(um().GetLevelStar(30), 1);
    EXPECT_EQ(um().GetLevelStar(31), 0) << "a stored value above the highest level does not count";
    auto sum = [](int from, int to) {
        int s = 0;
        for (int l = from; l <= to; ++l) s += l % 3 + 1;
        return s;
    };
    EXPECT_EQ(um().GetMapStar(0), sum(1, 10));
    // Index 2 covers levels 21-35, five rounds of 2, 3 and 1 stars in some order, 30 in all.
    // Levels 31-35 lie above the highest level and still count, so the map sum does not apply the
    // cut that GetLevelStar makes.
    EXPECT_EQ(um().GetMapStar(2), sum(21, 35));
    EXPECT_EQ(um().GetMapStar(26), 0);
    // This lookup numbers maps from 1, unlike GetMapStar: level 35 closes index 2 and gives 3. The
    // fallback of 1 below is therefore index 0, the current map.
    EXPECT_EQ(um().GetMapForLevelID(35), 3);
    EXPECT_EQ(um().GetMapForLevelID(36), 4);
    EXPECT_EQ(um().GetMapForLevelID(9999), 1) << "a level on no map is on the current map";
}

TEST_F(UserManagerTest, MapIndexNeverLeavesTheMaps) {
    um().SetNowMapID(26);
    EXPECT_EQ(I("DB_iNowMapID"), 0);
    um().SetNowMapID(25);
    EXPECT_EQ(I("DB_iNowMapID"), 25);
    // Index 25 is the last, so the index stays, yet the flag is still raised; winning level 600 in
    // the table above leaves it down.
    um().GoNextMap();
    EXPECT_EQ(um().iNowMapID, 25);
    EXPECT_TRUE(lm().bGoNextMap);
}

TEST_F(UserManagerTest, CountersAndScores) {
    um().SetPassTask("KillBubble", 30);
    um().SetPassTask("KillBubble", 12);
    EXPECT_EQ(um().GetTaskCount("KillBubble"), 42);
    clock_->SetSeconds(test::kNow + 86400);
    EXPECT_EQ(um().GetTaskCount("KillBubble"), 0) << "a new day starts a new counter";
    um().SetPassTask1("Use_gbdj", 2);
    um().SetPassTask1("Use_gbdj", 3);
    EXPECT_EQ(um().GetTaskCount1("Use_gbdj"), 5);
    // Both conditions are needed: 101 points without a star fail, 101 with one star pass, and
    // exactly 100 with the star fail again.
    Set("DB_LevelScore_7", 101);
    EXPECT_FALSE(um().UpdateScore(7));
    Set("DB_LevelStar_7", 1);
    EXPECT_TRUE(um().UpdateScore(7));
    Set("DB_LevelScore_7", 100);
    EXPECT_FALSE(um().UpdateScore(7));
}

TEST_F(UserManagerTest, WithoutAHostDateTheCountersUseToday) {
    // The fake clock still stands on the fixture's day, so the counter must land under the same
    // key as with a host date.
    InitGame::netTime.clear();
    um().SetPassTask("PassLevel", 1);
    EXPECT_EQ(I(Day("PassLevel")), 1);
}

TEST_F(UserManagerTest, OfferPackChoiceFollowsTheDraw) {
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        // Copying the generator gives the same next number without advancing the game's own. The
        // copy has to be taken before GetLb draws, and afresh in each pass.
        eng::Rng probe = eng::Random::Game();  // the draw GetLb is about to make
        const int r = probe.RangeInclusive(1, 100);
        const int lb = um().GetLb(30, 60, 0);
        seen.insert(lb);
        if (r < 30) {
            EXPECT_EQ(lb, 4) << "draw " << r;
        } else if (r < 60) {
            EXPECT_TRUE(lb >= 5 && lb <= 7) << "draw " << r << " gave " << lb;
        } else {
            EXPECT_TRUE(lb == 2 || lb == 3 || lb == 8) << "draw " << r << " gave " << lb;
        }
    }
    // Range checks alone would accept a choice stuck on one pack; this demands that every pack
    // turns up within the 400 draws.
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(UserManagerTest, LuxuryOffersNeverRepeatTheShownOnes) {
    int refreshed = 0;
    ProfileHooks::Get().RefreshLuxuryButton = [&] { ++refreshed; };
    Set("First_Pay", 1);
    for (int i = 0; i < 200; ++i) {
        // Both offers are read before the call, so the new one is compared with the other button's
        // offer and with the one it replaces.
        const int lb1 = I("DB_NextLb1"), lb2 = I("DB_NextLb2");
        i % 2 ? um().NextLb1() : um().NextLb2();
        const int o = i % 2 ? I("DB_NextLb1") : I("DB_NextLb2");
        ASSERT_TRUE(o >= 2 && o <= 13) << o;
        EXPECT_NE(o, 9) << "the first-purchase pack once bought";
        EXPECT_NE(o, lb1);
        EXPECT_NE(o, lb2);
        if (i % 2 == 0) {
            EXPECT_NE(o, 3) << "the second button never shows offer 3";
        }
    }
    EXPECT_EQ(refreshed, 100);
}

}  // namespace
}  // namespace hexpop
