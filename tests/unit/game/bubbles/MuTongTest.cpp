// The five barrels: what a catch scores and charges, filling up, the booster being used, the
// energy of removed underlays, and the tap.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "game/data/LevelManager.h"
#include "unit/game/bubbles/RemoveHarness.h"

namespace hexpop::test {
namespace {

// Puts the barrels through a started level and checks charge, score, visible level and glow after
// each step. A test first starts a board, which also lets the barrels pick up their level flags.
// It then either calls the barrel directly or removes and drops bubbles, running game time until
// they or their orbs arrive. Barrels are reached through a static array, and the win and boss
// flags sit on shared objects, so tests set those flags after the start and before the first
// catch.
class MuTongTest : public RemoveHarness {
protected:
    // A small board on a level that enables every barrel's booster.
    BubbleSpawner& StartWithBoosters(const std::string& bubble = "A B C D E", const std::string& down = "") {
        LevelSpec spec;
        spec.bubble = bubble;
        spec.down = down;
        for (int& g : spec.gang) g = 1;
        BubbleSpawner& s = Start(spec);
        RunSeconds(0.2);  // the barrels read their level flag 0.1 s after they start
        return s;
    }
    // The index is zero-based, while messages and the booster type count from one: Barrel(4) is
    // the fifth.
    MuTong& Barrel(int index) { return *MuTong::PowerUp[index]; }
};

struct ComboBand {
    int combo;
    int perCatch;
};

class MuTongComboTest : public MuTongTest, public ::testing::WithParamInterface<ComboBand> {};

// 100 x the multiplier: 1 below combo 5, 2 for 5..9, 3 from 10; four catches at 200 fill it.
TEST_P(MuTongComboTest, ACatchScoresAndChargesByTheComboBand) {
    const ComboBand band = GetParam();
    BubbleSpawner& s = StartWithBoosters();
    s.Combo = band.combo;
    MuTong& b = Barrel(1);
    ASSERT_TRUE(b.isSkill);
    const int before = Score();
    // Eight catches take even the lowest band from partly charged to full: at 100 a catch the
    // eighth brings 800, the same charge as four catches at 200.
    for (int catches = 1; catches <= 8; ++catches) {
        b.AddScore();
        ASSERT_EQ(b.mtScore, catches * band.perCatch);
        ASSERT_EQ(Score() - before, catches * band.perCatch);
        // Charge can step over the limit and keeps growing, so this can't be an equality: at 300 a
        // catch it goes from 600 to 900.
        const bool full = catches * band.perCatch >= MuTong::kFullCharge;
        ASSERT_EQ(b.IsFull(), full) << catches << " catches";
        ASSERT_EQ(static_cast<bool>(b.glow), full) << "the glow shows once the barrel is full";
        ASSERT_EQ(b.MT2->activeSelf(), full) << "the ready marker shows once the barrel is full";
        // The level rises in proportion to charge, then stays at full height. The cast comes
        // before the division, since integer division would give zero for every partial charge.
        const float level =
            full ? MuTong::kFullHeight
                 : static_cast<float>(catches * band.perCatch) / MuTong::kFullCharge * MuTong::kFullHeight;
        ASSERT_NEAR(b.FillLevel(), level, 1e-5) << catches << " catches";
    }
}

INSTANTIATE_TEST_SUITE_P(Barrels, MuTongComboTest,
                         ::testing::Values(ComboBand{0, 100}, ComboBand{4, 100}, ComboBand{5, 200},
                                           ComboBand{6, 200}, ComboBand{9, 200}, ComboBand{10, 300},
                                           ComboBand{25, 300}),
                         [](const auto& info) { return "Combo" + std::to_string(info.param.combo); });

TEST_F(MuTongTest, ABarrelWithoutItsBoosterChargesButNeverFills) {
    LevelSpec spec;
    spec.bubble = "A B C";
    // Only the second barrel gets its booster; its flag being on shows that the wait was long
    // enough for the first one's "off" to mean something.
    spec.gang[1] = 1;
    Start(spec);
    RunSeconds(0.2);
    MuTong& off = Barrel(0);
    EXPECT_FALSE(off.isSkill);
    EXPECT_TRUE(Barrel(1).isSkill);
    EXPECT_FALSE(off.maskObj->activeSelf()) << "no wave without the booster";
    for (int i = 0; i < 10; ++i) off.AddScore();
    EXPECT_EQ(off.mtScore, 1000);
    EXPECT_EQ(off.FillLevel(), 0);
    EXPECT_FALSE(off.glow);
}

TEST_F(MuTongTest, AfterAWinEachCatchScoresAThousandMoreUpToTheCap) {
    StartWithBoosters();
    PassLevel::action->bWin = true;
    MuTong& b = Barrel(2);
    int expected = 0;
    for (int i = 1; i <= 10; ++i) {
        b.AddScore();
        // Catches one to nine pay 1000 to 9000, and the tenth pays 9999 instead of 10000, for a
        // total of 54999.
        expected += std::min(1000 * i, 9999);
        EXPECT_EQ(Score(), expected) << "catch " << i;
    }
    // The cap limits what is paid, not this counter, which runs on past 9999.
    EXPECT_EQ(b.iWinScore, 11000);
    EXPECT_EQ(b.FillLevel(), 0) << "a won level no longer fills barrels";
}

TEST_F(MuTongTest, OnABossLevelACatchChargesWithoutScoring) {
    StartWithBoosters();
    LevelManager::Instance().bBossHuang = true;
    Barrel(0).AddScore();
    EXPECT_EQ(Barrel(0).mtScore, 100);
    EXPECT_EQ(Score(), 0);
}

TEST_F(MuTongTest, UsingTheBoosterEmptiesTheBarrel) {
    StartWithBoosters();
    MuTong& b = Barrel(3);
    b.AddSkill();
    EXPECT_EQ(b.mtScore, MuTong::kFullCharge);
    EXPECT_EQ(b.mtState, 5);
    EXPECT_TRUE(b.glow);
    b.UseSkill();
    // The charge drops at once, while the visible level takes time to follow.
    EXPECT_EQ(b.mtScore, 0);
    EXPECT_FALSE(b.MT2->activeSelf());
    RunSeconds(0.5);
    EXPECT_GT(b.FillLevel(), 0.05f) << "the level drains over a second";
    RunSeconds(0.6);
    EXPECT_EQ(b.FillLevel(), 0);
    EXPECT_FALSE(b.glow);
}

// Underlays 1 and 2 charge barrels 1 and 2; 3 and 4 both charge the fourth barrel.
TEST_F(MuTongTest, RemovedUnderlaysSendTheirEnergyToTheirBarrels) {
    BubbleSpawner& s = StartWithBoosters("A A B B C C D D", "MF1 . MF2 . MF3 . MF4 .");
    for (int c = 0; c < 8; c += 2) s.GetBubble(0, c)->RemoveBubble(false, 0, false, true);
    // This stops halfway through the flight; the next second takes the total to 2.5, past the
    // arrival at about 2.
    RunSeconds(1.5);
    for (int i = 0; i < MuTong::kBarrels; ++i)
        EXPECT_EQ(Barrel(i).mtScore, 0) << "the orbs wait a second, then fly one";
    RunSeconds(1.0);
    EXPECT_EQ(Barrel(0).mtScore, 100);
    EXPECT_EQ(Barrel(1).mtScore, 100);
    EXPECT_EQ(Barrel(2).mtScore, 0);
    EXPECT_EQ(Barrel(3).mtScore, 200);
    EXPECT_EQ(Barrel(4).mtScore, 0);
}

TEST_F(MuTongTest, AFallenBubbleSendsNoEnergy) {
    BubbleSpawner& s = StartWithBoosters("A B", "MF1");
    // The first argument marks the bubble as falling; the popped ones above pass false.
    s.GetBubble(0, 0)->RemoveBubble(true, 0, false, true);
    // Longer than an orb's wait and flight together, so a zero can't just mean it is still on its
    // way.
    RunSeconds(3);
    EXPECT_EQ(Barrel(0).mtScore, 0);
}

// A falling bubble ends in the barrel under it, wherever it falls, the edges of the view too.
TEST_F(MuTongTest, EveryFallingBubbleEndsInTheBarrelUnderIt) {
    BubbleSpawner& s = StartWithBoosters(". . . . . . . . . . .\n A A A A A A A A A A");
    for (int c = 0; c < 10; ++c) s.GetBubble(1, c)->FallBubble(false);
    ASSERT_TRUE(RunUntil([&] { return s.FallParent->ChildCount() == 0; }, 3)) << "a bubble never landed";
    int caught = 0;
    for (int i = 0; i < MuTong::kBarrels; ++i) {
        // With no combo a catch charges 100, so dividing gives the number of bubbles caught.
        caught += Barrel(i).mtScore / 100;
        EXPECT_GT(Barrel(i).mtScore, 0) << "barrel " << i + 1 << " caught nothing";
    }
    EXPECT_EQ(caught, 10);
}

TEST_F(MuTongTest, TappingABarrelThatIsNotFullOffersItsBooster) {
    BubbleSpawner& s = StartWithBoosters();
    MuTong& b = Barrel(4);
    if (!s.ready_1) {
        BubbleObj* front = s.createBall({0, -3, BubbleSpawner::kBubbleZ}, true, -1);
        BUBBLEDATA d;
        d.key = "A";
        // Minus one keeps this bubble off the grid, as it waits to be shot.
        d.row = d.col = -1;
        front->InitData(d, true, false);
        s.ready_1 = front;
    }
    const eng::Vec3 at = b.node()->position();
    MuTong2* target = b.node()->FindChild("touch")->GetComponent<MuTong2>();
    // One full barrel width to the left is outside this barrel's area.
    EXPECT_FALSE(target->Tap({at.x - MuTong::kWidth, at.y})) << "the neighbour's tap is not this barrel's";
    EXPECT_TRUE(target->Tap({at.x, at.y}));
    EXPECT_EQ(s.buyskillGang.get(), b.node());
    EXPECT_EQ(ui().iGangType, 5);

    s.isReadyMove = true;
    EXPECT_FALSE(target->Tap({at.x, at.y})) << "not while the board moves";
}

}  // namespace
}  // namespace hexpop::test
