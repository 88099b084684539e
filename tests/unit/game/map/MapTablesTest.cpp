/*
 * Checks the map's shipped tables, the faults reported for broken ones, and the arithmetic of the
 * star bars. The fixture hands the shipped texts to the game before each test; a test may then
 * replace one of them and ask MapTables, which parses at that point and keeps the result. The
 * checks compare the tables with the button counts in DataManager, with the layout's sizes and
 * with the picture files, so a change to one of these has to be made in the others too. The bar
 * tests call static functions and need no tables.
 */
#include "game/map/MapTables.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/DataManager.h"
#include "game/data/TableReader.h"
#include "unit/game/profile/ProfileFixture.h"

namespace hexpop {
namespace {

using test::ProfileFixture;

// SetUp installs the shipped text of each of these, so a test that breaks one table still has the
// others whole.
constexpr const char* kTables[] = {"MapBtnConfig", "MapBtnConfig_min", "Mapicon", "LevelReward", "MapReward"};

// Reads the table from the game's own data. The name must be that of a .txt file under Data/.
std::string ShippedText(const std::string& name) {
    return *eng::Resources::ReadFile(*eng::Resources::Resolve("Data/" + name, {".txt"}));
}

class MapTablesTest : public ProfileFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as it prepares the profile and data that the tables are
        // put into.
        ProfileFixture::SetUp();
        for (const char* name : kTables) UseTable(name, ShippedText(name));
    }
    MapTables& tables() { return MapTables::Instance(); }
};

TEST_F(MapTablesTest, TheShippedTablesHaveNoFaults) {
    // Compared with an empty list rather than by size, so a failure prints the faults themselves.
    EXPECT_EQ(tables().Faults(), std::vector<std::string>{});
    for (int m = 0; m < MapLayout::kMapCount; ++m) {
        // A broken cell ends its map's buttons early, so equal counts also show that no position
        // was dropped.
        EXPECT_EQ(tables().LMapCount(m), dm().LMapBtnCount[m]) << "map " << m;
        for (const MapPoint& p : tables().ButtonPositions(m)) {
            EXPECT_LE(p.x, MapLayout::kPictureWidth);
            EXPECT_LE(p.y, MapLayout::PictureHeight(dm().LMapBtnCount[m]));
        }
    }
}

// At zoom 1 the map's side buttons (the wheel, the tasks, the garden and the corner menu on the
// left; the right-hand menu, the sign-in's buttons, the challenge button and the arrows on the
// right) cover the picture's 136 leftmost and rightmost pixels. A level button, 96 across, keeps
// 8 more pixels clear of them, so every one can be tapped at any scroll.
TEST_F(MapTablesTest, NoLevelButtonStandsUnderASideColumn) {
    // The limits for a button's centre: 136 covered pixels, 48 for half a button and 8 to spare
    // give 192 on the left, and 720 - 192 = 528 on the right.
    constexpr int kLeftmost = 136 + 48 + 8, kRightmost = 720 - 136 - 48 - 8;
    for (int m = 0; m < MapLayout::kMapCount; ++m) {
        // Holds the number of levels before the map, 10 for the second one, so adding one before
        // use gives its first level, 11.
        int level = dm().LMapStarBtnID[m];
        for (const MapPoint& p : tables().ButtonPositions(m)) {
            ++level;
            EXPECT_GE(p.x, kLeftmost) << "level " << level;
            EXPECT_LE(p.x, kRightmost) << "level " << level;
        }
    }
}

TEST_F(MapTablesTest, DotsLeadToTheNextButtonOfTheSameMap) {
    for (int level : {1, 9, 11, 599}) EXPECT_EQ(tables().DotPositions(level).size(), 3u) << level;
    // 10, 20, 35, 50, 75 and 600 are last levels of their maps; 0 and 601 lie outside the game.
    // All give an empty list, not an error.
    for (int level : {0, 10, 20, 35, 50, 75, 600, 601})
        EXPECT_TRUE(tables().DotPositions(level).empty()) << level;
    // The dots of level 1 lie between the buttons of levels 1 and 2.
    const MapPoint a = tables().ButtonPositions(0)[0], b = tables().ButtonPositions(0)[1];
    // The 60 pixels leave room for a path that bends out of the rectangle between the two buttons.
    for (const MapPoint& d : tables().DotPositions(1)) {
        EXPECT_GE(d.x, std::min(a.x, b.x) - 60);
        EXPECT_LE(d.x, std::max(a.x, b.x) + 60);
        EXPECT_GE(d.y, std::min(a.y, b.y) - 60);
        EXPECT_LE(d.y, std::max(a.y, b.y) + 60);
    }
}

TEST_F(MapTablesTest, RewardsOfLevelsAndMaps) {
    const LevelRewardRow* chest = tables().LevelReward(251);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->icon, "chest");
    EXPECT_EQ(chest->unicon, "chest_locked");
    // A level without a reward has no row and gives null, which the loop below skips.
    EXPECT_EQ(tables().LevelReward(1), nullptr);
    // Every reward's tip is a text of both languages.
    const ConfigTable language = dm().LoadData(DataManager::path, "Language");
    int rewards = 0;
    for (int level = 1; level <= MapLayout::kLevelCount; ++level) {
        const LevelRewardRow* r = tables().LevelReward(level);
        if (!r) continue;
        ++rewards;
        for (const char* column : {"English", "Simplified_Chinese"}) {
            // A missing row or column gives null, so the pointer is tested before the text is
            // searched for its LEVELID marker.
            const std::string* text = language.FindCell(r->Remark, column);
            EXPECT_TRUE(text && text->find("LEVELID") != std::string::npos) << r->Remark << " " << column;
        }
    }
    // There are 26 maps, and the first has no level reward.
    EXPECT_EQ(rewards, 25) << "one on every map from the second";
    int tiers = 0;
    for (int n = 1; n <= MapLayout::kMapCount; ++n) {
        // Three stars a level: a map of 10 levels has 30, and no tier may ask for more.
        const int most = 3 * dm().LMapBtnCount[n - 1];
        int previous = 0;
        for (int t = 1; t <= 3; ++t) {
            const MapRewardRow* r = tables().MapRewardTier(n, t);
            ASSERT_NE(r, nullptr) << n << "/" << t;
            // Starting from 0, this makes the first threshold at least 1 and each later one higher
            // than the one before.
            EXPECT_GT(r->iStar, previous);
            EXPECT_LE(r->iStar, most);
            previous = r->iStar;
            ++tiers;
        }
        // For map 2 this is 10 + 1 = 11, and the range ends at 11 + 10 - 1 = 20, both ends
        // included.
        const int first = dm().LMapStarBtnID[n - 1] + 1;
        EXPECT_EQ(tables().MapLevelRange(n),
                  (std::pair<int, int>{first, first + dm().LMapBtnCount[n - 1] - 1}));
    }
    // 26 maps with three tiers each; a tier or map beyond these gives null.
    EXPECT_EQ(tiers, 78);
    EXPECT_EQ(tables().MapRewardTier(1, 4), nullptr);
    EXPECT_EQ(tables().MapRewardTier(27, 1), nullptr);
}

// The background pictures are drawn in the layout's frame: 720 wide, as tall as the map's
// button count asks.
TEST_F(MapTablesTest, ThePicturesHaveTheFramesSize) {
    for (int m = 0; m < MapLayout::kMapCount; ++m) {
        const auto file = eng::Resources::Resolve(MapLayout::BackgroundPath(m), {".png"});
        ASSERT_TRUE(file) << MapLayout::BackgroundPath(m);
        std::ifstream in(*file, std::ios::binary);
        // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, so width
        // and height stand at bytes 16 and 20. Zeroed first, so that a file too short to hold them
        // fails the size checks.
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        // PNG numbers have their highest byte first: 0, 0, 2, 208 is 2 * 256 + 208 = 720.
        auto be32 = [&](int at) {
            return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
        };
        EXPECT_EQ(be32(16), MapLayout::kPictureWidth) << *file;
        EXPECT_EQ(be32(20), MapLayout::PictureHeight(MapLayout::kLevelsPerMap[m])) << *file;
        EXPECT_TRUE(eng::Resources::Resolve(MapLayout::ListIconPath(m), {".png"}))
            << MapLayout::ListIconPath(m);
    }
}

struct BadCell {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    const char* table;
    // Starts with a line break to hit the start of a row: "\n3," finds row 3, but not row 13.
    const char* from;  // text of the shipped table to replace (its first occurrence)
    const char* to;
    const char* fault;  // the fault names table, row and column
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// struct's bytes.
void PrintTo(const BadCell& c, std::ostream* os) {
    *os << c.name;
}

class MapTableFaults : public MapTablesTest, public ::testing::WithParamInterface<BadCell> {};

TEST_P(MapTableFaults, AreNamedWithTableRowAndColumn) {
    const BadCell& c = GetParam();
    std::string text = ShippedText(c.table);
    const size_t at = text.find(c.from);
    // If a shipped table changes so that the text is gone, the case stops here instead of testing
    // an unbroken table.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    UseTable(c.table, text);
    // Opened before the first call of Faults, because parsing is what writes the errors.
    eng::Log::Capture log;
    const std::vector<std::string>& faults = tables().Faults();
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    // Searched for among all faults, since one changed cell may lead to further ones.
    EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    EXPECT_EQ(log.Errors(), static_cast<int>(faults.size())) << "each fault logged once";
    tables().Faults();
    EXPECT_EQ(log.Errors(), static_cast<int>(faults.size())) << "a second look parses nothing again";
}

// Some replacements insert a cell and push the rest of the row one column to the right.
// IconWithoutReward removes the start of row 15 with its line break, so the remainder joins the
// row before and level 15 has no row. TierOutOfOrder sets tier 2 to 5 stars where tier 1 asks for
// 10, so 11 is the least allowed.
INSTANTIATE_TEST_SUITE_P(
    Cells, MapTableFaults,
    ::testing::Values(
        BadCell{"ButtonPosition", "MapBtnConfig", "\n3,", "\n3,12x40,",
                "Data/MapBtnConfig: row \"3\", column \"map1\": \"12x40\" is no position (x-y)"},
        BadCell{"DotPosition", "MapBtnConfig_min", "\n4,", "\n4,5-,",
                "Data/MapBtnConfig_min: row \"4\", column \"Pos1\""},
        BadCell{
            "DotAfterAMapsLastLevel", "MapBtnConfig_min", "\n10,0,", "\n10,10-10,",
            "Data/MapBtnConfig_min: row \"10\", column \"Pos1\": the last level of a map leads to no button"},
        BadCell{"RewardCode", "LevelReward", "\n15,2,", "\n15,x,",
                "Data/LevelReward: row \"15\", column \"RewardID\": \"x\" is not a whole number"},
        BadCell{"UnknownRewardCode", "LevelReward", "\n15,2,", "\n15,40,",
                "Data/LevelReward: row \"15\", column \"RewardID\": 40 is no reward code"},
        BadCell{"IconWithoutReward", "LevelReward", "\n15,2,300,LevelRewardTip,", "",
                "Data/LevelReward: no row \"15\" (\"Mapicon\" lists the level)"},
        BadCell{"TierOutOfOrder", "MapReward", "\n2,1,2,20,", "\n2,1,2,5,",
                "Data/MapReward: row \"2\", column \"iStar\": 5 is not between 11 and the map's 30 stars"},
        BadCell{"TierOfAnotherMap", "MapReward", "\n4,2,1,", "\n4,3,1,",
                "Data/MapReward: row \"4\", column \"Mapid\": map 3 tier 1, map 2 tier 1 expected"},
        BadCell{"LevelRange", "MapReward", "\n3,1,3,27,3,10,1!10,", "\n3,1,3,27,3,10,1-10,",
                "Data/MapReward: row \"3\", column \"mapnumber\": \"1-10\", the map's levels are \"1!10\""}),
    [](const auto& i) { return std::string(i.param.name); });

// A broken position ends the map's buttons there; the other maps keep theirs.
TEST_F(MapTablesTest, ABrokenButtonEndsItsMapThere) {
    std::string text = ShippedText("MapBtnConfig");
    const size_t row = text.find("\n4,");
    // Puts a bad cell in column map1 of row 4 and moves the old cells one column on. Map 1 keeps
    // its rows 1 to 3; map 2 gets map 1's old position in row 4, which is still valid, so it keeps
    // all 10 buttons.
    text.replace(row, 3, "\n4,oops,");
    UseTable("MapBtnConfig", text);
    eng::Log::Capture log;
    EXPECT_EQ(tables().LMapCount(0), 3);
    EXPECT_EQ(tables().LMapCount(1), 10);
    EXPECT_TRUE(log.Contains("Data/MapBtnConfig: column \"map1\": 3 buttons for the map's 10 levels"));
}

struct FillCase {
    int stars;
    float fill;  // the reward panel's bar, stars / most (30)
    int tiers;   // the list's reached tiers with 10, 20, 27
    float list;  // the list's bar
};

class StarFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(StarFillTest, BarsFillByStars) {
    const FillCase& c = GetParam();
    // Stars above the most are cut off: 40 of 30 still fill the bar to 1.
    EXPECT_NEAR(MapTables::StarFill(c.stars, 30), c.fill, 1e-4) << c.stars;
    const MapTables::ListProgress p = MapTables::ListFill(c.stars, {10, 20, 27});
    EXPECT_EQ(p.tiers, c.tiers) << c.stars;
    EXPECT_NEAR(p.fill, c.list, 1e-4) << c.stars;
}

// The list's bar has fixed marks, 0.4, 0.7 and 1.0 for the three tiers, and runs evenly between
// them. 15 stars are halfway from 10 to 20, so 0.4 + 0.5 * 0.3 = 0.55; 5 stars are halfway to the
// first mark, so 0.2. A tier counts as reached at its exact threshold.
INSTANTIATE_TEST_SUITE_P(Stars, StarFillTest,
                         ::testing::Values(FillCase{0, 0, 0, 0}, FillCase{5, 5 / 30.0f, 0, 0.2f},
                                           FillCase{10, 10 / 30.0f, 1, 0.4f}, FillCase{15, 0.5f, 1, 0.55f},
                                           FillCase{20, 20 / 30.0f, 2, 0.7f}, FillCase{27, 0.9f, 3, 1.0f},
                                           FillCase{30, 1, 3, 1.0f}, FillCase{40, 1, 3, 1.0f}));

// With no stars to reach, the result is 0 instead of a division by zero.
TEST(StarFill, AMapWithoutLevelsFillsNothing) {
    EXPECT_EQ(MapTables::StarFill(3, 0), 0);
}

}  // namespace
}  // namespace hexpop
