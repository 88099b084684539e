/*
 * Builds boards from text maps or JSON documents and checks what the spawner holds afterwards:
 * anchors, bubbles, layers, rotated keys, counters and error text. A test fills a LevelSpec or
 * document, passes it to Build, and reads the returned spawner together with the LevelManager and
 * DataManager singletons. Settings that the build reads, such as the random seed, the life count
 * or the notch flag, must therefore be in place before Build runs. Tests that build more than one
 * board run TearDown and SetUp in between, so each board starts on a fresh fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "support/BoardHarness.h"

namespace hexpop::test {
namespace {

using BoardBuild = BoardHarness;

TEST_F(BoardBuild, AnchorsForEverySlotAndBubblesOnTheirAnchors) {
    LevelSpec spec;
    spec.bubble = R"(
        A  B  C  D  E  .  .  .  .  .  A
         B  .  .  .  .  .  .  .  .  E
        .  .  .  .  .  C
    )";
    BubbleSpawner& s = Build(spec);
    ASSERT_TRUE(s.BuildError().empty()) << s.BuildError();
    // The map stops at row 2 but lastRow is still 149, so it does not follow the deepest bubble.
    EXPECT_EQ(s.lastRow, 149);
    for (int r = 0; r < BubbleSpawner::rows; ++r) {
        for (int c = 0; c < BubbleSpawner::cols; ++c) {
            eng::Node* a = s.GetSquare(r, c);
            ASSERT_NE(a, nullptr);
            ASSERT_EQ(a->parent(), s.BoxParent.get());
            ASSERT_EQ(a->localPosition(), eng::Vec3(BubbleSpawner::GetPosByRowAndCol(r, c), 0));
            ASSERT_EQ(s.BubbleFlyArray[r][c].get(), a);
        }
    }
    // Six bubbles in row 0, two in row 1 and one in row 2 make nine; a dot creates none.
    ASSERT_EQ(s.Bubbles.size(), 9u);
    std::set<std::string> names;
    for (size_t k = 0; k < s.Bubbles.size(); ++k) {
        BubbleObj* b = s.Bubbles[k].get();
        const BUBBLEDATA& d = b->mBubbleData;
        EXPECT_EQ(s.GetBubble(d.row, d.col), b);
        EXPECT_EQ(b->node()->parent(), s.BallParent.get());
        // Bubble and anchor hang under different parents, so world positions are compared. Only x
        // and y must agree, because bubbles sit at their own depth, kBubbleZ.
        const eng::Vec3 p = b->node()->position();
        const eng::Vec3 a = s.GetSquare(d.row, d.col)->position();
        EXPECT_EQ(p, eng::Vec3(a.x, a.y, BubbleSpawner::kBubbleZ));
        EXPECT_TRUE(b->bflyobjstate);
        names.insert(b->node()->name());
    }
    EXPECT_EQ(names.size(), s.Bubbles.size()) << "bubble names are unique";
    // Creation follows the level list.
    EXPECT_EQ(s.Bubbles[0]->mBubbleData.col, 0);
    EXPECT_EQ(s.Bubbles[8]->mBubbleData.row, 2);
}

// A key's colour letter moves randomindex places through A to E and wraps. With 3, B (place 1)
// becomes E (place 4); with 4, E (place 4) reaches 8, which wraps to place 3, D. In two-character
// keys only one character turns: the first in B1 and BJ, the second in AB and JB.
TEST_F(BoardBuild, ColourKeysRotateWithinTheirFamily) {
    BubbleSpawner& s = Build(LevelSpec{});
    struct Case {
        int randomindex;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {0, "B", "B"},   {3, "B", "E"},   {3, "C", "A"},   {4, "E", "D"},   {1, "E", "A"},
        {3, "B1", "E1"}, {2, "D1", "A1"}, {3, "BJ", "EJ"}, {4, "AJ", "EJ"}, {3, "AB", "AE"},
        {1, "AE", "AA"}, {3, "JB", "JE"}, {2, "JC", "JE"},
    };
    for (const Case& c : cases) {
        // ResolveKey reads randomindex on each call, so one board serves the whole table without a
        // rebuild.
        s.randomindex = c.randomindex;
        EXPECT_EQ(s.ResolveKey(c.key), c.expected) << c.key << " with randomindex " << c.randomindex;
    }
    // Kinds of type 6 and above never rotate.
    const std::string stone = KeyWith(-1, 8);
    const std::string fire = KeyWith(10);
    for (int ri = 0; ri < 5; ++ri) {
        s.randomindex = ri;
        EXPECT_EQ(s.ResolveKey(stone), stone);
        EXPECT_EQ(s.ResolveKey(fire), fire);
        EXPECT_EQ(s.ResolveKey("HBoss"), "HBoss");
    }
    // An unknown key throws instead of coming back unchanged, which is what lets a build report
    // it.
    EXPECT_THROW(s.ResolveKey("NoSuchKey"), std::exception);
}

TEST_F(BoardBuild, TheBoardAndTheDrawListShareOneRotation) {
    LevelSpec spec;
    spec.bubble = "A B C D E A1 AJ JA AA";
    spec.colours = {{"A", 5}, {"C", 3}, {"E", 1}};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        TearDown();
        SetUp();
        // The seed must be set before Build, because the board's rotation is already fixed when
        // Build returns.
        eng::Random::SeedAll(seed);
        BubbleSpawner& s = Build(spec);
        ASSERT_TRUE(s.BuildError().empty()) << s.BuildError();
        const int ri = s.randomindex;
        ASSERT_GE(ri, 0);
        ASSERT_LE(ri, 4);
        // Types count from 1, hence the minus one. With ri = 3, type 3 gives (3 + 3 - 1) % 5 = 0,
        // so colour A.
        auto colour = [&](int type) { return std::string(1, static_cast<char>('A' + (ri + type - 1) % 5)); };
        EXPECT_EQ(s.GetBubble(0, 0)->mBubbleData.key, colour(1));
        EXPECT_EQ(s.GetBubble(0, 4)->mBubbleData.key, colour(5));
        EXPECT_EQ(s.GetBubble(0, 5)->mBubbleData.key, colour(1) + "1");
        EXPECT_EQ(s.GetBubble(0, 6)->mBubbleData.key, colour(1) + "J");
        EXPECT_EQ(s.GetBubble(0, 7)->mBubbleData.key, "J" + colour(1));
        EXPECT_EQ(s.GetBubble(0, 8)->mBubbleData.key, "A" + colour(1));
        // The draw list keeps the order of the level's entries, so A, C and E are checked as types
        // 1, 3 and 5 at indices 0 to 2.
        const auto& chance = LevelManager::Instance().gemSpawnChance;
        ASSERT_EQ(chance.size(), 3u);
        EXPECT_EQ(chance[0].key, colour(1));
        EXPECT_EQ(chance[1].key, colour(3));
        EXPECT_EQ(chance[2].key, colour(5));
        EXPECT_EQ(chance[0].value, 5) << "weights stay with their entry";
        // The rotated bubble's kind follows its new key.
        EXPECT_EQ(s.GetBubble(0, 0)->mType, BubbleObjKinds::Instance().Get(colour(1)).type);
    }
}

// The map has 11 + 10 = 21 wildcard cells. If the weights 1 and 100 counted, B would be expected
// on about 0.2 of them and would usually be absent. With an even draw, the chance of missing
// either colour is about one in a million.
TEST_F(BoardBuild, WildcardCellsDrawFromTheRotatedColourList) {
    LevelSpec spec;
    spec.bubble = "@ @ @ @ @ @ @ @ @ @ @\n @ @ @ @ @ @ @ @ @ @";
    spec.colours = {{"B", 1}, {"D", 100}};
    BubbleSpawner& s = Build(spec);
    const auto& chance = LevelManager::Instance().gemSpawnChance;
    std::set<std::string> seen;
    for (const auto& b : s.Bubbles) {
        const std::string& k = b->mBubbleData.key;
        EXPECT_TRUE(k == chance[0].key || k == chance[1].key) << k;
        seen.insert(k);
    }
    // The weights do not bias the placeholder draw: both colours show up on 21 cells.
    EXPECT_EQ(seen.size(), 2u);
}

// Each layer text is laid over the bubble text cell by cell, so the third word of a row belongs to
// column 2. The jysub text has two filler rows and five dots before JY, which puts it at row 2,
// column 5.
TEST_F(BoardBuild, LayersGoOnTheBubblesOfTheirCells) {
    LevelSpec spec;
    spec.bubble = "A B C D E A B";
    spec.sub = "S L Suo YunDian Men Men1 Nope";
    spec.down = "MF1 MF2 MF3 MF4 . . XX";
    spec.jysub = ".\n.\n. . . . . JY";
    BubbleSpawner& s = Build(spec);
    ASSERT_TRUE(s.BuildError().empty()) << s.BuildError();
    EXPECT_TRUE(s.GetBubble(0, 0)->fx_cloud_obj);
    EXPECT_TRUE(s.GetBubble(0, 1)->fx_lian_obj);
    EXPECT_TRUE(s.GetBubble(0, 2)->fx_suo_obj);
    EXPECT_TRUE(s.GetBubble(0, 3)->fx_DianDian_obj);
    EXPECT_TRUE(s.GetBubble(0, 4)->HasDoor());
    EXPECT_FALSE(s.GetBubble(0, 4)->bMenOpen);
    EXPECT_TRUE(s.GetBubble(0, 5)->bMenOpen);
    BubbleObj* plain = s.GetBubble(0, 6);
    EXPECT_EQ(plain->node()->ChildCount(), 2u) << "an unknown top key puts nothing but its underlay";
    for (int c = 0; c < 4; ++c) EXPECT_EQ(s.GetBubble(0, c)->iDownType, c + 1);
    // An unknown underlay key leaves iDownType at 0, while MF1 to MF4 give 1 to 4, yet the glow
    // object is still created.
    EXPECT_EQ(plain->iDownType, 0);
    EXPECT_TRUE(plain->DownBubble_energy_glowObj);

    // The elf has its own reference and parent, and its flags are the reverse of a grid bubble's.
    // Code that walks Bubbles or calls GetBubble does not meet it.
    BubbleObj* fly = s.BubbleFlyObj.get();
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->node()->parent(), s.TopBallFlyParent.get());
    EXPECT_EQ(fly->mBubbleData.key, "JY");
    EXPECT_TRUE(fly->bflyobjstatePeople);
    EXPECT_FALSE(fly->bflyobjstate);
    EXPECT_EQ(s.GetBubble(2, 5), nullptr) << "the flying elf is not in the grid";
    EXPECT_EQ(std::count_if(s.Bubbles.begin(), s.Bubbles.end(), [&](auto& b) { return b.get() == fly; }), 0);
}

// Each fragment must appear in the build error. In the first case S is the only overlay, so it is
// entry 0 although it stands in column 2, past the two bubbles of the map.
TEST_F(BoardBuild, ContentErrorsStopTheConstructionWithTheRecord) {
    struct Case {
        const char* name;
        std::string bubble, sub, down;
        std::vector<const char*> fragments;
    };
    const Case cases[] = {
        {"overlay on an empty cell", "A B", ". . S", "", {"\"sub\"", "entry 0", "0, 2", "holds no bubble"}},
        {"underlay on an empty cell", "A B", "", ".\n . MF1", {"\"down\"", "1, 1", "holds no bubble"}},
        {"unknown key", "A Zz9", "", "", {"\"bubble\"", "Zz9", "Bubble"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        LevelSpec spec;
        spec.bubble = c.bubble;
        spec.sub = c.sub;
        spec.down = c.down;
        // A successful build takes one life, so an unchanged 5 shows that the failed build stopped
        // before that step.
        DataManager::Instance().SaveUserDate("DB_LoveCount", 5);
        eng::Log::Capture log;
        BubbleSpawner& s = Build(spec);
        EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_LoveCount"), 5) << c.name << ": a broken board costs no life";
        for (const char* f : c.fragments)
            EXPECT_NE(s.BuildError().find(f), std::string::npos) << c.name << ": " << s.BuildError();
        EXPECT_TRUE(log.Contains("BubbleSpawner")) << c.name;
        EXPECT_FALSE(s.initEnd) << c.name;
    }
}

TEST_F(BoardBuild, CellOutsideTheGridIsReported) {
    nlohmann::json doc = LevelDocument(LevelSpec{});
    // The cell is written straight into the document. Column 10 is valid in row 0, as the first
    // test shows, but not in row 1.
    doc["bubble"] = nlohmann::json::array({{{"key", "A"}, {"x", 1}, {"y", 10}, {"s", 0}, {"i", 0}}});
    eng::Log::Capture log;
    BubbleSpawner& s = Build(doc);
    EXPECT_NE(s.BuildError().find("outside the grid"), std::string::npos) << s.BuildError();
    EXPECT_NE(s.BuildError().find("1, 10"), std::string::npos) << s.BuildError();
}

TEST_F(BoardBuild, StartResetsTheCountersAndTheLongLineRule) {
    BubbleSpawner& s = Build(LevelSpec{}, 12);
    EXPECT_EQ(s.Combo, 0);
    EXPECT_EQ(s.NoKill, 0);
    EXPECT_EQ(s.iReadyNum, 2);
    EXPECT_TRUE(s.gameMove);
    EXPECT_TRUE(s.useyanchangxian) << "levels below 13 show the long guide line";
    TearDown();
    SetUp();
    // Levels 12 and 13 are the two sides of the limit: 13 is the first level without the long
    // line.
    BubbleSpawner& s13 = Build(LevelSpec{}, 13);
    EXPECT_FALSE(s13.useyanchangxian);
}

TEST_F(BoardBuild, StartingTheBoardSpendsOneLife) {
    DataManager::Instance().SaveUserDate("DB_LoveCount", 5);
    Build(LevelSpec{});
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_LoveCount"), 4);
}

TEST_F(BoardBuild, NotchedScreensShiftTheBoardLayersAndTheGuideLine) {
    DataManager::Instance().bLiuhai = true;
    LevelSpec spec;
    spec.bubble = "A";
    BubbleSpawner& s = Build(spec);
    for (eng::Node* n : {s.BallParent.get(), s.BoxParent.get(), s.FallParent.get(), s.RemoveParent.get(),
                         s.TopBallFlyParent.get()}) {
        EXPECT_EQ(n->localPosition(), eng::Vec3(0, -0.65f, 0)) << n->name();
    }
    EXPECT_EQ(s.LineParent->localPosition(), eng::Vec3(0, 5.77f, 0));
    // The bubbles move with their layer, so they stay on their anchors.
    EXPECT_EQ(s.GetBubble(0, 0)->node()->position().xy(), s.GetSquare(0, 0)->position().xy());
}

TEST_F(BoardBuild, TheVipWeekGivesTheLongGuideLine) {
    // Level 40 is beyond the limit for the long line, so only this flag can give it. The flag is
    // static and outlives the board, so it is put back right after Build.
    InitGame::bVip7 = true;
    BubbleSpawner& s = Build(LevelSpec{}, 40);
    InitGame::bVip7 = false;
    EXPECT_TRUE(s.useyanchangxian);
}

TEST_F(BoardBuild, EveryShippedLevelBuilds) {
    for (int level = 1; level <= 30; ++level) {
        TearDown();
        SetUp();
        eng::Log::Capture log;
        BubbleSpawner& s = BuildShipped(level);
        const LevelManager& lm = LevelManager::Instance();
        // The load is checked before the build, so a level that cannot be read fails with its own
        // message.
        ASSERT_TRUE(lm.bLoadOver) << "level " << level << ": " << lm.sLoadError;
        ASSERT_TRUE(s.BuildError().empty()) << "level " << level << ": " << s.BuildError();
        EXPECT_EQ(s.Bubbles.size(), lm.LTbubble.size()) << "level " << level;
        // The capture was opened before the build. The first logged line is added to the message
        // only if there is one, since indexing an empty list is undefined.
        EXPECT_EQ(log.Errors(), 0) << "level " << level << ": "
                                   << (log.lines().empty() ? "" : log.lines()[0].text);
        EXPECT_TRUE(RunUntil([&] { return s.initReady; }, 10)) << "level " << level;
    }
}

}  // namespace
}  // namespace hexpop::test
