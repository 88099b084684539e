// The area effects of special bubbles: which effect a removed bubble fires, the cells it
// reaches, element mixes, chains, the bomb's scores and the boss hits. Boards are filled with
// gem blocks ("F"), which have no effect and keep their key whatever the colour rotation; a
// board's expected hits are written as the board with "x" for every bubble that is removing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Template.h"
#include "game/board/MapMoveSpawner.h"
#include "game/bubbles/BubbleObjSkill.h"
#include "game/profile/UserManager.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

// Nine full rows of gem blocks with `key` at (4, 5), an even row in the middle of the board.
std::string Block(const std::string& key) {
    std::string s;
    for (int r = 0; r < 9; ++r) {
        if (r & 1) s += ' ';
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) s += (r == 4 && c == 5 ? key : "F") + " ";
        s += '\n';
    }
    return s;
}

class EffectTest : public RemoveHarness {
protected:
    BubbleSpawner& Board(const std::string& bubble, const std::string& sub = "") {
        LevelSpec spec;
        spec.bubble = bubble;
        spec.sub = sub;
        BubbleSpawner& s = Start(spec);
        for (int r = 0; r < BubbleSpawner::rows; ++r)
            for (int c = 0; c < BubbleSpawner::cols; ++c) {
                snap_[r][c] = s.GetBubble(r, c);
                keys_[r][c] = snap_[r][c] ? LevelKey(snap_[r][c]->mBubbleData.key) : ".";
            }
        return s;
    }
    BubbleObj* At(int r, int c) { return board().GetBubble(r, c); }
    // The bubble at (r, c) is removed as an effect bubble's own removal starts it.
    void Trigger(int r, int c) {
        BubbleObj* b = At(r, c);
        ASSERT_NE(b, nullptr) << "no bubble at " << r << ", " << c;
        b->RemoveBubble(false, 0, false, true);
    }
    bool Hit(int r, int c) {
        const eng::Ref<BubbleObj>& b = snap_[r][c];
        return !b || b->isRemove;
    }
    // The first `rows` rows as they were at the start, "x" for each bubble gone or removing.
    std::string Hits(int rows) {
        std::string out;
        for (int r = 0; r < rows; ++r) {
            if (r & 1) out += ' ';
            for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c)
                out += (keys_[r][c] == "." ? "." : Hit(r, c) ? "x" : keys_[r][c]) + " ";
            out += '\n';
        }
        return out;
    }
    void ExpectHits(const std::string& expected, const std::string& why) {
        int rows = 0;
        const std::string want = Normal(expected, rows);
        EXPECT_EQ(Hits(rows), want) << why;
    }
    // Sets the four elemental flags and the bomb flag of a bubble.
    static void Flags(BubbleObj* b, bool fire, bool wood, bool zap, bool ice, bool bomb = false) {
        b->skillhuo = fire;
        b->skillmu = wood;
        b->skilldian = zap;
        b->skillbing = ice;
        b->skillzhadan = bomb;
    }

    BubbleSpawner::Grid<eng::Ref<BubbleObj>> snap_;
    BubbleSpawner::Grid<std::string> keys_;
};

// --- which cells each effect reaches --------------------------------------------------------

struct AreaCase {
    const char* name;
    const char* board;
    int row, col;
    const char* hits;
};

class EffectAreaTest : public EffectTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(EffectAreaTest, TheEffectReachesItsCells) {
    const AreaCase& c = GetParam();
    Board(c.board);
    Trigger(c.row, c.col);
    // The laser's marker lights up for 0.1 s before it fires; every victim waits longer.
    RunSeconds(0.15);
    ExpectHits(c.hits, c.name);
}

const std::string kFireBlock = Block("Huo");
const std::string kZapBlock = Block("Dian");
const std::string kIceBlock = Block("Bing");
const std::string kWoodBlock = Block("Mu");
const std::string kBombBlock = Block("Zha");
const std::string kLaserBlock = Block("BBB");

constexpr const char* kRing1 = R"(
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F F F F F F F F
     F F F F x x F F F F
    F F F F x x x F F F F
     F F F F x x F F F F
    F F F F F F F F F F F
)";

INSTANTIATE_TEST_SUITE_P(
    Areas, EffectAreaTest,
    ::testing::Values(
        AreaCase{"fire: two rings", kFireBlock.c_str(), 4, 5, R"(
            F F F F F F F F F F F
             F F F F F F F F F F
            F F F F x x x F F F F
             F F F x x x x F F F
            F F F x x x x x F F F
             F F F x x x x F F F
            F F F F x x x F F F F
             F F F F F F F F F F
        )"},
        AreaCase{"fire at the left end of an odd row",
                 "F F F F\n F F F\nF F F F\n Huo F F\nF F F F\n F F F\nF F F F", 3, 0, R"(
            F F F F
             x x F
            x x x F
             x x x
            x x x F
             x x F
            F F F F
        )"},
        AreaCase{"lightning: its whole even row", kZapBlock.c_str(), 4, 5, R"(
            F F F F F F F F F F F
             F F F F F F F F F F
            F F F F F F F F F F F
             F F F F F F F F F F
            x x x x x x x x x x x
             F F F F F F F F F F
        )"},
        AreaCase{"lightning: the ten cells of an odd row", "F F F F F F F F F F F\n F F F F F F F F F Dian\n",
                 1, 9, "F F F F F F F F F F F\n x x x x x x x x x x"},
        AreaCase{"ice: one ring", kIceBlock.c_str(), 4, 5, kRing1},
        AreaCase{"bomb: one ring", kBombBlock.c_str(), 4, 5, kRing1},
        AreaCase{"laser: one ring", kLaserBlock.c_str(), 4, 5, kRing1},
        AreaCase{"wood on an even row: five rows up, two cells in the odd rows", kWoodBlock.c_str(), 4, 5, R"(
            F F F F F x F F F F F
             F F F F x x F F F F
            F F F F F x F F F F F
             F F F F x x F F F F
            F F F F F x F F F F F
             F F F F F F F F F F
        )"},
        AreaCase{"wood at column 0 of an even row: no column -1", "F F\n F\nF F\n F\nF F\n F\nMu F", 6, 0, R"(
            F F
             x
            x F
             x
            x F
             x
            x F
        )"},
        AreaCase{"wood at the right end of an odd row",
                 "F F F F F F F F F F F\n F F F F F F F F F F\n"
                 "F F F F F F F F F F F\n F F F F F F F F F Mu",
                 3, 9, R"(
            F F F F F F F F F x x
             F F F F F F F F F x
            F F F F F F F F F x x
             F F F F F F F F F x
        )"}),
    [](const auto& info) {
        std::string n;
        for (const char* p = info.param.name; *p && *p != ':'; ++p) n += std::isalnum(*p) ? *p : '_';
        return n + "_" + std::to_string(info.index);
    });

TEST_F(EffectTest, WoodClimbsARowEveryFifthOfASecond) {
    Board(kWoodBlock);
    eng::Ref<BubbleObj> rows[4] = {At(3, 5), At(2, 5), At(1, 5), At(0, 5)};
    double gone[4] = {-1, -1, -1, -1};
    Trigger(4, 5);
    EXPECT_TRUE(rc().isFallBubbleCheck) << "the wood asks for a fall check";
    for (int f = 1; f <= 60; ++f) {
        world().Step();
        for (int k = 0; k < 4; ++k)
            if (!rows[k] && gone[k] < 0) gone[k] = f / 60.0;
    }
    // The k-th row up goes k x 0.2 s after the wood fires; its pop ends it 0.04 s later.
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(gone[k], (k + 1) * 0.2) << "row " << 3 - k;
        EXPECT_LE(gone[k], (k + 1) * 0.2 + 0.1) << "row " << 3 - k;
    }
}

// --- which effect a removed bubble fires ------------------------------------------------------

struct RuleCase {
    const char* name;
    const char* key;
    bool fire, wood, zap, ice, bomb;
    const char* hits;  // what goes at once
};

class EffectRuleTest : public EffectTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EffectRuleTest, TheFlagsAndTheAttributeChooseTheEffect) {
    const RuleCase& c = GetParam();
    Board(Block(c.key));
    eng::Ref<BubbleObj> self(At(4, 5));
    Flags(self.get(), c.fire, c.wood, c.zap, c.ice, c.bomb);
    Trigger(4, 5);
    ExpectHits(c.hits, c.name);
    // Whether or not an effect fired, the bubble is gone at once: the board never waits for it.
    RunSeconds(0.1);
    EXPECT_FALSE(self) << c.name;
}

constexpr const char* kNothing = R"(
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F F x F F F F F
     F F F F F F F F F F
)";
constexpr const char* kFireArea = R"(
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F x x x F F F F
     F F F x x x x F F F
    F F F x x x x x F F F
     F F F x x x x F F F
    F F F F x x x F F F F
)";

INSTANTIATE_TEST_SUITE_P(
    Rules, EffectRuleTest,
    ::testing::Values(RuleCase{"a fire bubble of the board fires without its flag", "Huo", false, false,
                               false, false, false, kFireArea},
                      RuleCase{"a fire shot fires", "Huo", true, false, false, false, false, kFireArea},
                      RuleCase{"the fire flag on a bubble that is not fire fires nothing", "F", true, false,
                               false, false, false, kNothing},
                      RuleCase{"the fire flag on a lightning bubble fires nothing", "Dian", true, false,
                               false, false, false, kNothing},
                      RuleCase{"the bomb flag on a bubble that is not a bomb fires nothing", "Huo", false,
                               false, false, false, true, kNothing},
                      RuleCase{"a bomb fires with its flag", "Zha", false, false, false, false, true,
                               kRing1}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// --- two elements -------------------------------------------------------------------------------

struct MixCase {
    const char* name;
    bool fire, wood, zap, ice;
    const char* first;   // what goes at once
    float after;         // when the second effect fires (0: none)
    const char* second;  // what has gone or is going once it has
    float cameraWait;    // how long the board camera waits at the effect
};

class EffectMixTest : public EffectTest, public ::testing::WithParamInterface<MixCase> {};

constexpr const char* kFireThenZap = R"(
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F x x x F F F F
     F F F x x x x F F F
    x x x x x x x x x x x
     F F F x x x x F F F
    F F F F x x x F F F F
)";
constexpr const char* kFireThenWood = R"(
    F F F F F x F F F F F
     F F F F x x F F F F
    F F F F x x x F F F F
     F F F x x x x F F F
    F F F x x x x x F F F
     F F F x x x x F F F
    F F F F x x x F F F F
)";
constexpr const char* kIceThenZap = R"(
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F F F F F F F F
     F F F F x x F F F F
    x x x x x x x x x x x
     F F F F x x F F F F
    F F F F F F F F F F F
)";
constexpr const char* kIceThenWood = R"(
    F F F F F x F F F F F
     F F F F x x F F F F
    F F F F F x F F F F F
     F F F F x x F F F F
    F F F F x x x F F F F
     F F F F x x F F F F
    F F F F F F F F F F F
)";
constexpr const char* kZapRow = R"(
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F F F F F F F F
     F F F F F F F F F F
    x x x x x x x x x x x
     F F F F F F F F F F
)";
constexpr const char* kZapThenWood = R"(
    F F F F F x F F F F F
     F F F F x x F F F F
    F F F F F x F F F F F
     F F F F x x F F F F
    x x x x x x x x x x x
     F F F F F F F F F F
)";

TEST_P(EffectMixTest, TwoElementsFireOneAfterTheOther) {
    const MixCase& c = GetParam();
    Board(Block("F"));
    eng::Ref<BubbleObj> self(At(4, 5));
    Flags(self.get(), c.fire, c.wood, c.zap, c.ice);
    const int before = UserManager::Instance().GetTaskCount("Gang2Skill");
    Trigger(4, 5);
    ExpectHits(c.first, std::string(c.name) + ": at once");
    EXPECT_EQ(UserManager::Instance().GetTaskCount("Gang2Skill"), before + 1);
    EXPECT_FLOAT_EQ(MapMoveSpawner::Instance->delayTime, c.cameraWait) << c.name;
    if (c.after == 0) {
        RunSeconds(2.0);
        ExpectHits(c.first, std::string(c.name) + ": nothing more");
        return;
    }
    RunSeconds(c.after - 0.05);
    ExpectHits(c.first, std::string(c.name) + ": before the second effect");
    EXPECT_TRUE(self) << c.name << ": the first effect does not end the bubble";
    RunSeconds(0.15);
    ExpectHits(c.second, std::string(c.name) + ": after the second effect");
    EXPECT_FALSE(self) << c.name << ": the second effect ends it";
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, EffectMixTest,
    ::testing::Values(
        MixCase{"fire and ice: only fire", true, false, false, true, kFireArea, 0, nullptr, 1.52f},
        MixCase{"fire then lightning", true, false, true, false, kFireArea, 1.52f, kFireThenZap,
                1.52f + 0.733f},
        MixCase{"fire then wood", true, true, false, false, kFireArea, 1.52f, kFireThenWood, 1.52f + 1.2f},
        MixCase{"ice then lightning", false, false, true, true, kRing1, 1.44f, kIceThenZap, 1.44f + 0.733f},
        MixCase{"ice then wood", false, true, false, true, kRing1, 1.44f, kIceThenWood, 1.44f + 1.2f},
        MixCase{"lightning then wood", false, true, true, false, kZapRow, 0.733f, kZapThenWood,
                0.733f + 1.2f}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// --- three and four elements ---------------------------------------------------------------------

// Seven rows around an odd row, every cell of each, the even rows among them included.
TEST_F(EffectTest, ThreeElementsClearSevenWholeRows) {
    std::string rows;
    for (int r = 0; r < 10; ++r) rows += (r & 1) ? " F F F F F F F F F F\n" : "F F F F F F F F F F F\n";
    Board(rows);
    BubbleObj* b = At(5, 3);
    Flags(b, true, false, true, true);
    Trigger(5, 3);
    ExpectHits(R"(
        F F F F F F F F F F F
         F F F F F F F F F F
        x x x x x x x x x x x
         x x x x x x x x x x
        x x x x x x x x x x x
         x x x x x x x x x x
        x x x x x x x x x x x
         x x x x x x x x x x
        x x x x x x x x x x x
         F F F F F F F F F F
    )",
               "rows 2 to 8");
    EXPECT_TRUE(At(5, 3) == nullptr);
    for (int c = 0; c < 11; ++c) EXPECT_TRUE(snap_[2][c]->isRemoveBy3he);
    EXPECT_FLOAT_EQ(MapMoveSpawner::Instance->delayTime, 2.1f);
}

// From the lowest bubble up to eleven rows above its own row; rows numbered from the bottom so
// that the pops ripple upwards.
TEST_F(EffectTest, FourElementsClearFromTheLowestRowUpwards) {
    std::string rows;
    for (int r = 0; r < 16; ++r) rows += (r & 1) ? " F F F F F F F F F F\n" : "F F F F F F F F F F F\n";
    rows += "F\n";  // the lowest bubble, row 16
    Board(rows);
    Flags(At(13, 4), true, true, true, true);
    const int before = UserManager::Instance().GetTaskCount1("Skill4");
    Trigger(13, 4);
    EXPECT_EQ(UserManager::Instance().GetTaskCount1("Skill4"), before + 1);
    EXPECT_FLOAT_EQ(MapMoveSpawner::Instance->delayTime, 2.5f);
    for (int r = 0; r <= 16; ++r) {
        const bool cleared = r >= 13 - 11;
        for (int c = 0; c < BubbleSpawner::cols - (r & 1); ++c) {
            const eng::Ref<BubbleObj>& b = snap_[r][c];
            if (!b || (r == 13 && c == 4)) continue;
            EXPECT_EQ(b->isRemove, cleared) << r << ", " << c;
            if (cleared)
                EXPECT_EQ(b->iRemoveIndex, 16 - r + 1) << "row " << r << " is visited " << 16 - r + 1;
        }
    }
    // Row g vanishes 1 s into its removal and pops 0.05 g s after its glow.
    eng::Ref<BubbleObj> bottom = snap_[16][0], top = snap_[2][0];
    RunSeconds(0.5 + 1.0 + 1.3 + 0.05 + 0.1);
    EXPECT_FALSE(bottom);
    EXPECT_TRUE(top) << "the top row pops 0.7 s later";
    RunSeconds(0.7);
    EXPECT_FALSE(top);
}

// --- chains, scores and the boss --------------------------------------------------------------------

// A bomb sets off a fire bubble next to it 0.5 s later, which sets off a lightning bubble next
// to it 0.5 s after that.
TEST_F(EffectTest, EffectsChainThroughTheirVictims) {
    Board(R"(
        F F F F F F F F F F F
         F F F F F F F F F F
        F F F F F F F F F F F
         F F F F Zha Huo Dian F F F
        F F F F F F F F F F F
         F F F F F F F F F F
        F F F F F F F F F F F
    )");
    Trigger(3, 4);
    EXPECT_TRUE(snap_[3][5]->isRemoveByzhadan);
    EXPECT_FALSE(snap_[3][6]->isRemove) << "two cells from the bomb";
    RunSeconds(0.45);
    EXPECT_FALSE(snap_[3][6]->isRemove) << "the fire has not fired yet";
    RunSeconds(0.1);
    EXPECT_TRUE(snap_[3][6]->isRemoveByHuo) << "the fire fired at 0.5 s";
    EXPECT_FALSE(snap_[3][0]->isRemove) << "the lightning has not fired yet";
    RunSeconds(0.4);
    EXPECT_FALSE(snap_[3][0]->isRemove);
    RunSeconds(0.1);
    EXPECT_TRUE(snap_[3][0]->isRemoveByShangdian) << "the lightning cleared its row at 1.0 s";
}

// Each bomb victim scores 250 x m at once and nothing when it pops.
TEST_F(EffectTest, BombVictimsScoreAtOnce) {
    Board(kBombBlock);
    board().Combo = 7;  // multiplier 2
    Trigger(4, 5);
    EXPECT_EQ(Score(), 6 * 500 + 20) << "six victims at once, and the bomb's own pop (10 x 2)";
    for (const Cell& c : BubbleSpawner::GetAround(4, 5)) EXPECT_FALSE(snap_[c.row][c.col]->isAddScore);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Score(), 6 * 500 + 20) << "bomb victims add nothing when they pop";
}

// Fire victims score 250 x m each as they pop, after the fire bubble's own 250 x m.
TEST_F(EffectTest, FireVictimsScoreWhenTheyPop) {
    Board(kFireBlock);
    board().Combo = 7;
    Trigger(4, 5);
    EXPECT_EQ(Score(), 500);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Score(), 500 + 18 * 500);
}

struct BossCase {
    const char* name;
    const char* key;  // the effect bubble at (4, 5) ("F" with three or four flags)
    int flags;        // elemental flags set on it
    int row, col;     // where it stands
    int hp;           // health the effect takes
};

class EffectBossTest : public EffectTest, public ::testing::WithParamInterface<BossCase> {};

// A seven-cell boss centred on (2, 5); its lower cells (3, 4) and (3, 5) touch (4, 5).
constexpr const char* kBossBoard = R"(
    F F F F F F F F F F F
     F F F F HBoss#1 HBoss#1 F F F F
    F F F F HBoss#1 HBoss HBoss#1 F F F F
     F F F F HBoss#1 HBoss#1 F F F F
    F F F F F F F F F F F
     F F F F F F F F F F
    F F F F F F F F F F F
)";

TEST_P(EffectBossTest, OnlyTheFirstBossCellAnEffectReachesHurtsTheBoss) {
    const BossCase& c = GetParam();
    Board(kBossBoard);
    BubbleObj* b = At(c.row, c.col);
    ASSERT_NE(b, nullptr);
    b->ChangeTo(c.key, true);
    if (c.flags >= 3) Flags(b, true, c.flags == 4, true, true);
    const int hp = ui().iBossHp;
    Trigger(c.row, c.col);
    EXPECT_EQ(hp - ui().iBossHp, c.hp) << c.name;
    for (int r = 1; r <= 3; ++r)
        for (int col = 4; col <= 6; ++col)
            if (keys_[r][col] == "HBoss")
                EXPECT_FALSE(snap_[r][col]->isRemove) << "never removed before the win";
}

INSTANTIATE_TEST_SUITE_P(
    Boss, EffectBossTest,
    ::testing::Values(BossCase{"fire", "Huo", 0, 4, 5, 5}, BossCase{"ice", "Bing", 0, 4, 5, 5},
                      BossCase{"bomb, which then pops beside the boss (2 more)", "Zha", 0, 4, 5, 7},
                      BossCase{"lightning along a row of two boss cells", "Dian", 0, 3, 0, 5},
                      BossCase{"wood reaching four boss cells", "Mu", 0, 5, 4, 5},
                      BossCase{"laser never", "BBB", 0, 4, 5, 0}, BossCase{"three elements", "F", 3, 5, 4, 0},
                      BossCase{"four elements", "F", 4, 6, 4, 0}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// A wood bubble hurts the boss the first time it reaches it and never again.
TEST_F(EffectTest, AWoodBubbleHurtsTheBossOnce) {
    Board(kBossBoard);
    BubbleObj* wood = At(5, 4);
    wood->ChangeTo("Mu", true);
    const int hp = ui().iBossHp;
    wood->RemoveBoss5mu(At(3, 4), 0);
    wood->RemoveBoss5mu(At(2, 4), 0);
    EXPECT_EQ(hp - ui().iBossHp, 5);
    EXPECT_FALSE(wood->bmuBoss5);
    At(5, 3)->RemoveBoss5mu(At(3, 4), 0);
    EXPECT_EQ(hp - ui().iBossHp, 10) << "another wood bubble hurts it again";
}

// --- presentations ---------------------------------------------------------------------------

// The board waits exactly as long as each presentation lasts: a template whose clip runs
// longer is cut off when the effect ends it, one that runs shorter leaves the board idle.
TEST_F(EffectTest, EachEffectPresentationLastsItsEffectTime) {
    Board("A\n");
    using K = BubbleObjSkill;
    const std::pair<const char*, float> cases[] = {
        {K::fx_fire_remove, K::kFireSeconds},
        {K::fx_zap_remove, K::kZapSeconds},
        {K::fx_ice_remove, K::kIceSeconds},
        {K::fx_wood_remove, K::kWoodSeconds},
        {K::fx_bomb_remove, K::kBombSeconds},
        {K::fx_fire_removejiguang, K::kLaserSeconds},
        {K::fx_3skill_bg, At(0, 0)->skill3hebgTime},
        {K::fx_3skill_remove, K::k3SkillSweepSeconds},
        {K::fx_3skill_remove2, K::k3SkillFlashSeconds},
        {K::fx_4skill_remove, K::k4SkillSeconds},
    };
    for (const auto& [path, seconds] : cases) {
        const std::vector<std::string> errors = eng::Template::Check(path);
        EXPECT_TRUE(errors.empty()) << path << ": " << (errors.empty() ? "" : errors.front());
        eng::Node* n = eng::Instantiate(path, nullptr);
        ASSERT_NE(n, nullptr) << path;
        const eng::Animator* a = n->GetComponent<eng::Animator>();
        ASSERT_TRUE(a && a->data() && a->data()->Clip("play")) << path << " has no clip \"play\"";
        EXPECT_NEAR(a->data()->Clip("play")->duration, seconds, 1e-3) << path;
        eng::Object::Destroy(n);
    }
}

}  // namespace
}  // namespace hexpop::test
