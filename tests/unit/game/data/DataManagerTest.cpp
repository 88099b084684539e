/*
 * Runs the start-up load of the data tables against temporary content roots and checks what
 * DataManager holds afterwards: which tables are filled, which wait for their own entry point, and
 * how far a load gets when one table fails. The cases write or remove files first and load second,
 * since the tables are read from the current root. The order of the load is under test too: the
 * map layout comes before Language, Language and PayGold come before Bubble, and the key sets are
 * built after Bubble.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/WallClock.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

using test::DataTest;
using test::TempContent;

TEST_F(DataTest, ShippedCatalogueLoadsWithTheMonthTableAndKeySets) {
    TempContent content(true);
    // The fixture's clock stands in March, so this is the sign-in table the load picks. The first
    // line is a title and the second the header, which makes "1" the first row key.
    content.Write("Data/Signin_3.txt", "march\nid,reward,\n1,DB_GB|100,\n");
    DataManager& dm = DataManager::Instance();
    dm.LocalStaticLoadData();
    EXPECT_EQ(dm.dDataSignin.Cell("1", "reward"), "DB_GB|100");
    EXPECT_EQ(dm.dBubble.Cell("A", "type"), "1");
    EXPECT_TRUE(dm.dDataLanguage.Has("KillBubble7"));
    EXPECT_TRUE(dm.dDataLanguageStyle.Has("KillBubble7"));
    EXPECT_TRUE(dm.dDataAudio.Empty()) << "Audio has its own entry point";
    EXPECT_TRUE(dm.dLoginDataLanguage.Empty()) << "LanguageLogin has its own entry point";
    // Every "Bubble" key but the empty one of the trailing line.
    EXPECT_TRUE(dm.dBubble.Has(""));
    EXPECT_EQ(dm.htDataCache.size(), dm.dBubble.Size() - 1);
    EXPECT_TRUE(dm.htDataCache.count("HBoss"));
    EXPECT_FALSE(dm.htDataCache.count(""));
}

TEST_F(DataTest, SigninTableFollowsTheWallClockMonth) {
    struct Case {
        int month;
        const char* name;
    };
    for (Case c : {Case{1, "Signin_1"}, Case{9, "Signin_9"}, Case{12, "Signin_12"}}) {
        auto clock = std::make_unique<eng::FakeClock>();
        // Only the month goes into the name, without a leading zero: 9 gives Signin_9.
        clock->SetLocal(2026, c.month, 28, 23, 59);
        eng::WallClock::Install(std::move(clock));
        const auto names = DataManager::Instance().CatalogueNames();
        EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end()) << c.month;
    }
}

TEST_F(DataTest, LotteryTablesFollowTheEdition) {
    TempContent content(true);
    content.Write("Data/zhuanpan.txt", "h\nid,reward,P,\nplain,1,1,\n");
    content.Write("Data/zhuanpanGG.txt", "h\nid,reward,P,\ngg,1,1,\n");
    DataManager& dm = DataManager::Instance();
    dm.bGooglePay = false;
    dm.LocalStaticLoadData();
    EXPECT_TRUE(dm.dDatazhuanpan.Has("plain"));
    // The same DataManager loads again with no reset in between, so the flag has to be read on
    // each load.
    dm.bGooglePay = true;
    dm.LocalStaticLoadData();
    EXPECT_TRUE(dm.dDatazhuanpan.Has("gg"));
}

// A broken table stops the start-up load there: the tables before it are loaded, the ones
// after it are not, and the key sets are not built.
TEST_F(DataTest, AFailingTableStopsTheStartUpLoadAtThatTable) {
    struct Case {
        const char* what;
        std::function<void(TempContent&)> breakIt;
    };
    const Case cases[] = {
        {"duplicate key", [](TempContent& c) { c.Write("Data/Bubble.txt", "h\nkey,type,\nA,1,\nA,2,\n"); }},
        {"missing file", [](TempContent& c) { c.Remove("Data/Bubble.txt"); }},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, so without this the second case would still see the
        // tables of the first. The reset drops the singletons, which is why the instance is
        // fetched after it.
        ResetWorld();
        TempContent content(true);
        c.breakIt(content);
        DataManager& dm = DataManager::Instance();
        EXPECT_ANY_THROW(dm.LocalStaticLoadData()) << c.what;
        EXPECT_FALSE(dm.dDataLanguage.Empty()) << c.what;
        EXPECT_EQ(dm.dDataPayGold.Name(), "PayGold") << c.what << ": the table before Bubble is loaded";
        EXPECT_EQ(dm.dDataLevelTypeAndRemark.Name(), "") << c.what << ": the table after Bubble is not";
        EXPECT_TRUE(dm.htDataCache.empty()) << c.what;
    }
}

TEST_F(DataTest, AudioAndLoginTablesHaveTheirOwnEntryPoints) {
    // This root holds just the two files written here, so neither entry point may depend on
    // another table.
    TempContent content;
    content.Write("Data/Audio.txt", "h\nid,path,\nb_boom,Audio/b_boom,\n");
    content.Write("Data/LanguageLogin.txt", "h\nkey|English|\nLogin|Log in|\n");
    DataManager& dm = DataManager::Instance();
    dm.LocalStaticLoadDataAudio();
    dm.LocalStaticLoadDataForLogin();
    EXPECT_EQ(dm.dDataAudio.Cell("b_boom", "path"), "Audio/b_boom");
    EXPECT_EQ(dm.dLoginDataLanguage.Cell("Login", "English"), "Log in");
}

// The layout is built before the first table is read, so a table that fails leaves it built.
TEST_F(DataTest, MapLayoutIsBuiltFirst) {
    TempContent content(true);
    content.Remove("Data/Language.txt");
    DataManager& dm = DataManager::Instance();
    EXPECT_THROW(dm.LocalStaticLoadData(), std::exception);
    // An empty Language table shows that the load stopped there, so the containers below were
    // filled before it.
    EXPECT_TRUE(dm.dDataLanguage.Empty());
    EXPECT_EQ(dm.LMapBtnCount.size(), 26u);
    EXPECT_EQ(dm.LMapStarBtnID.size(), 26u);
    EXPECT_EQ(dm.dDataLevel_Map.size(), 600u);
}

}  // namespace
}  // namespace hexpop
