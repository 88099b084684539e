// The boss of boss levels: its health under effect hits and pops beside it, its immunity until
// the win, its figure, and the rebuild after every third shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Image.h"
#include "game/audio/SoundController.h"
#include "game/bubbles/BossFamily.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "unit/game/bubbles/RemoveHarness.h"
#include "unit/game/shooting/ShotTestSupport.h"

namespace hexpop::test {
namespace {

// Most cases put the boss on a small board, start a hit with RemoveBubble or a placed shot, and
// compare the health before and after. Health drops inside the call, while victims' pops and the
// scores follow over later frames, so a case settles the board or runs time before it reads those.
// The last case flies a real shot instead.
constexpr int kBossLevel = 80001;

// A seven-cell boss centred on (1, 4): (0, 4), (0, 5), (1, 3), (1, 5), (2, 4) and (2, 5) are its
// hidden parts. Gem blocks ("F") fill what the case does not use: they never match.
constexpr const char* kBossRows = R"(
F F F F HBoss#1 HBoss#1 F F F F F
 F F F HBoss#1 HBoss HBoss#1 F F F F
F F F F HBoss#1 HBoss#1 F F F F F
)";

class BossTest : public RemoveHarness {
protected:
    void SetUp() override {
        RemoveHarness::SetUp();
        sound_ = eng::Node::Create("SoundController")->AddComponent<SoundController>();
    }
    // A boss level of the boss rows and `below` (rows from row 3 on).
    BubbleSpawner& Boss(const std::string& below, int elves = 1) {
        LevelSpec spec;
        // kBossRows ends with a newline, so the first line of `below` becomes row 3, an odd row:
        // ten cells and a leading space.
        spec.bubble = std::string(kBossRows) + below;
        spec.levelCount = elves;
        return Start(spec, kBossLevel);
    }
    BubbleObj* At(int r, int c) { return board().GetBubble(r, c); }
    int Hp() { return ui().iBossHp; }
    // Tells only that the sound has played since the map was last cleared, not how often.
    bool Heard(const std::string& key) { return sound_->dPlayeTime.count(key) > 0; }
    eng::Animator* Figure() {
        // Null when the board has no boss figure or the figure has no animator; the first case
        // asserts this before it uses the result.
        eng::Node* f = board().Bossobj.get();
        return f ? f->GetComponent<eng::Animator>() : nullptr;
    }
    // Lets the deferred scores of the boss hits land (each waits for the one before it).
    void LetScoresLand() { RunSeconds(3); }

    SoundController* sound_ = nullptr;
};

TEST_F(BossTest, TheFirstBossEverStartsAtTenAndGoesOnAtZeroWithoutTheHitSound) {
    Boss(" F F F F F F F F F F\n");
    EXPECT_EQ(Hp(), 10);
    EXPECT_EQ(DataManager::Instance().GetUserDataI("DB_FirstInHuangchong1"), 1);
    ASSERT_NE(Figure(), nullptr);
    EXPECT_TRUE(Figure()->IsPlaying("idle"));

    // (2, 4) is a hidden part, not the centre: a hit on any of the parts struck here comes off the
    // one shared health.
    At(2, 4)->RemoveBubble(false, 0, true, true);
    EXPECT_EQ(Hp(), 5);
    // The fill is 5 / 100, not 5 / 10: the bar is not scaled to the starting health.
    EXPECT_NEAR(ui().LevelGameBossHp->fillAmount(), 0.05f, 1e-6);
    EXPECT_TRUE(Heard("sfx_snails_hit"));
    EXPECT_EQ(Figure()->currentClip(), "hit");
    EXPECT_EQ(Figure()->QueuedCount(), 1u) << "idle follows the hit";

    // Without this the entry left by the first hit would still be found, and the check for silence
    // below would fail.
    sound_->dPlayeTime.clear();
    At(0, 5)->RemoveBubble(false, 0, true, true);
    EXPECT_EQ(Hp(), 0);
    EXPECT_FALSE(Heard("sfx_snails_hit")) << "no hit sound once the health is gone";
    At(1, 3)->RemoveBubble(false, 0, false, true);
    EXPECT_EQ(Hp(), 0) << "a call without bskill does nothing";
    // These nine cells hold all seven boss cells; the key test skips the gem blocks at (0, 3) and
    // (2, 3).
    for (int r = 0; r <= 2; ++r)
        for (int c = 3; c <= 5; ++c)
            if (BubbleObj* b = At(r, c); b && b->mBubbleData.key == "HBoss")
                EXPECT_FALSE(b->isRemove) << "the boss stays until the level is won";
    RunSeconds(1);
    EXPECT_NEAR(ui().LevelGameBossHp->fillAmount(), 0, 1e-6);
    EXPECT_TRUE(Figure()->IsPlaying("idle"));
    LetScoresLand();
    // One point for each health taken: 5 + 5.
    EXPECT_EQ(Score(), 10) << "the two hits score through the boss path";
}

// Pops next to the boss take 2 each; on a boss level the bubbles themselves add no score.
TEST_F(BossTest, AGroupOfFourWithTwoBesideTheBossTakesFour) {
    Boss(" F F A A A F F F F F\n");
    // Only the difference is checked, so the case does not depend on the health this boss starts
    // with.
    const int hp = Hp();
    // The shot touches (3, 2), which joins it to the three A's of row 3 as a group of four.
    Land(4, 2, "A");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(3, 3), nullptr);
    EXPECT_EQ(hp - Hp(), 4) << "(3, 3) and (3, 4) touch the boss, (3, 2) and the shot do not";
    LetScoresLand();
    EXPECT_EQ(Score(), 4);
}

TEST_F(BossTest, ABombBesideTheBossTakesFiveAndTwoForEveryPopBesideIt) {
    Boss(" F F F Zha F F F F F F\nF F F F F F F F F F F\n");
    const int hp = Hp();
    // The 5 of the effect and the 2 of the bomb's own pop are both taken within this call; the
    // victims pop only as the board settles.
    At(3, 3)->RemoveBubble(false, 0, false, true);
    EXPECT_EQ(hp - Hp(), 5 + 2) << "the effect reaches the boss at (2, 4); the bomb pops beside it";
    ASSERT_TRUE(Settle());
    // (2, 3) touches two boss cells, (2, 4) and (1, 3), yet costs 2 only once. (3, 2), (4, 3) and
    // (4, 4) touch none, so the total is 5 + 2 + 2 + 2 = 11.
    EXPECT_EQ(hp - Hp(), 5 + 3 * 2) << "its victims (2, 3) and (3, 4) pop beside the boss too";
    LetScoresLand();
    EXPECT_EQ(Score(), 11) << "bomb victims score nothing of their own on a boss level";
}

TEST_F(BossTest, OnceTheGoalIsMetTheBossPopsScaredAndNoRebuildStarts) {
    Boss(" F F F F F F F F F F\n");
    PassLevel::action->FlyOver();
    // Gem blocks never match, so the three shots stay on the board one below the other; the third
    // is the one that would otherwise start a rebuild.
    for (int k = 0; k < 3; ++k) {
        Land(4 + k, 0, "F");
        EXPECT_FALSE(rc().bBoss3Change) << "shot " << k + 1;
    }
    BubbleObj* boss = At(1, 4);
    // The same call without bskill that does nothing before the win now removes the boss.
    boss->RemoveBubble(false, 0, false, true);
    EXPECT_TRUE(boss->isRemove);
    EXPECT_TRUE(Heard("sfx_snails_scared"));
    EXPECT_EQ(At(0, 4), nullptr) << "its hidden parts go with it";
}

// After the third shot, once the board has settled: the figure's skill, the emptied layout cells
// refilled, the layout shuffled within its families and the player's bubbles popped.
TEST_F(BossTest, TheThirdShotRebuildsTheLayoutAndPopsThePlayersBubbles) {
    // Boss() would put its gem-only rows on top; this case needs colours, gems and an elf around
    // the boss, so it writes the whole board.
    LevelSpec spec;
    spec.bubble = R"(
F G H I HBoss#1 HBoss#1 J K F G H
 A B C HBoss#1 HBoss HBoss#1 C B A F
D D . E HBoss#1 HBoss#1 A1 JA B B C
 AJ E F F F F F F F F
)";
    Start(spec, kBossLevel);
    // The pointer is used again after the rebuild, so the case also relies on the shuffle changing
    // this bubble in place.
    BubbleObj* marked = At(1, 0);
    marked->skillhuo = true;
    marked->createfx();
    ASSERT_TRUE(marked->fx_skillhuo);

    // Completes three D's with (2, 0) and (2, 1), which empties two layout cells. The elf at (3,
    // 0) still hangs by (3, 1) and (3, 2) from (2, 3).
    Land(2, 2, "D");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(At(2, 0), nullptr);
    // Touches only gem blocks in row 3, so it stays as a player's bubble for the rebuild to pop;
    // the B of the third shot stays likewise.
    Land(4, 5, "E");
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(rc().bBoss3Change) << "two shots";
    Land(4, 6, "B");
    EXPECT_TRUE(rc().bBoss3Change) << "the third shot";
    ASSERT_TRUE(RunUntil([&] { return Figure()->currentClip() == "skill"; }, 5));
    ASSERT_NE(At(4, 6), nullptr) << "the player's bubbles wait for the boss's skill";
    // The flag falls when the rebuild is over; the layout is not final before that.
    ASSERT_TRUE(RunUntil([&] { return !rc().bBoss3Change; }, 10));

    EXPECT_TRUE(Heard("sfx_snails_shield"));
    EXPECT_EQ(At(4, 5), nullptr);
    EXPECT_EQ(At(4, 6), nullptr);
    EXPECT_EQ(At(2, 2), nullptr) << "not a layout cell";
    for (int c : {0, 1}) {
        const BubbleObj* b = At(2, c);
        ASSERT_NE(b, nullptr) << "emptied layout cell (2, " << c << ") is refilled";
        EXPECT_TRUE(b->BbossInit);
        EXPECT_TRUE(BubbleObjKinds::IsColourType(b->mType));
        EXPECT_EQ(b->kind().attributes, 0) << "a plain colour";
    }
    // Comparing with a std::string compares the text, not the pointers held in the family.
    const auto in = [](std::span<const char* const> family, const std::string& key) {
        return std::find(family.begin(), family.end(), key) != family.end();
    };
    struct Gem {
        int r, c;
        const char* was;
    };
    for (const Gem& g : {Gem{0, 0, "F"}, Gem{0, 1, "G"}, Gem{0, 6, "J"}, Gem{0, 10, "H"}, Gem{3, 2, "F"}}) {
        const auto [r, c, was] = g;
        const std::string now = At(r, c)->mBubbleData.key;
        EXPECT_TRUE(in(BossFamily::kGems, now)) << r << ", " << c << " became " << now;
        EXPECT_NE(now, was) << r << ", " << c << " takes another letter of its family";
    }
    EXPECT_TRUE(in(BossFamily::kElves, At(3, 0)->mBubbleData.key)) << "a trapped elf stays an elf";
    // These began as B, A, A1 and JA. Only the family is checked, not that the key has changed.
    for (const auto& [r, c] : {std::pair{1, 1}, {1, 8}, {2, 6}, {2, 7}}) {
        EXPECT_TRUE(in(BossFamily::kColours, At(r, c)->mBubbleData.key))
            << r << ", " << c << " (" << At(r, c)->mBubbleData.key << ")";
    }
    EXPECT_TRUE(in(BossFamily::kColours, marked->mBubbleData.key));
    EXPECT_TRUE(marked->skillhuo);
    EXPECT_TRUE(marked->fx_skillhuo) << "a shuffled colour keeps its marker";
    EXPECT_EQ(At(1, 4)->mBubbleData.key, "HBoss");
    EXPECT_EQ(LevelManager::Instance().bBossHuang3Change, 3);
}

class BossShotTest : public SceneHarness {};

TEST_F(BossShotTest, AMagicArrowThroughTheBossTakesFiveOnce) {
    Play(LevelSpec{.bubble = kBossRows});
    GameUI& ui = *GameUI::instance;
    const int hp = ui.iBossHp;
    ReadyBubble* rb = Load(KeyWith(14));
    Release(Toward(rb, 90));
    ASSERT_TRUE(rb->move);
    ASSERT_TRUE(Land(rb));
    RunSeconds(1);
    // A hit for each cell on the way would take 6 x 5 = 30.
    EXPECT_EQ(hp - ui.iBossHp, 5) << "the arrow flies through the boss's six cells at x 0";
    EXPECT_NE(board().GetBubble(1, 4), nullptr);
}

}  // namespace
}  // namespace hexpop::test
