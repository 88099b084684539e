// The shot queue on the real game scene: the deal, the trim, the advance, the swap and its tap
// control, the prescribed opening colours, and a shot fired through the frame loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "unit/game/board/QueueHarness.h"

namespace hexpop::test {
namespace {

using Ev = eng::InputEvent;

// Tests here start from Play, which returns once the launcher is dealt and shooting is on. Queue
// pointers change at once while the bubbles travel for movetime, so position checks come after
// running a little longer than that.
class QueueTest : public QueueHarness {
protected:
    // Row 0 starts with one bubble of each colour, so cells (0, 0) and (0, 1) tell a test which
    // two keys the rotation made of A and B.
    static LevelSpec TwoColours() {
        LevelSpec spec;
        spec.bubble = "A B A B A\n B A B A";
        spec.colours = {{"A", 1}, {"B", 1}};
        return spec;
    }
    // Pointer events use screen coordinates, so a bubble's world position goes through the main
    // camera first. Tests add an offset to press on the board instead of the launcher.
    eng::Vec2 ScreenOf(const BubbleObj* b) const {
        return eng::Camera::main()->WorldToScreenPoint(b->node()->position());
    }
};

TEST_F(QueueTest, PlayStartsWithAFrontAndANextBubbleInTheirSlots) {
    BubbleSpawner& s = Play(TwoColours());
    EXPECT_EQ(Slots(), "XX-");
    ExpectQueueInPlace("first deal");
    EXPECT_TRUE(Launcher(s.ready_1.get())->isReady);
    EXPECT_FALSE(s.isReadyMove);
    // Queue bubbles are not board bubbles.
    for (const auto& b : s.Bubbles) EXPECT_NE(b.get(), s.ready_1.get());
    // Bubbles built into the grid have this flag set; a queued one must not.
    EXPECT_FALSE(s.ready_1->bflyobjstate);
}

TEST_F(QueueTest, DealFillsTheSlotsTheShotsAllow) {
    Play(TwoColours());
    struct Case {
        int slots, shots;
        const char* after;
    };
    // Two slots are always dealt both; three slots stop at the first the shots cannot pay.
    for (Case c : {Case{2, 0, "XX-"}, Case{2, 1, "XX-"}, Case{2, 9, "XX-"}, Case{3, 0, "---"},
                   Case{3, 1, "X--"}, Case{3, 2, "XX-"}, Case{3, 3, "XXX"}, Case{3, 9, "XXX"}}) {
        // A deal keeps bubbles that are already queued, so the launcher has to be emptied for each
        // case to start from nothing.
        ClearQueue();
        board().iReadyNum = c.slots;
        Shots() = c.shots;
        // Raised by hand so the check below proves that the deal lowers it, even with three slots
        // and no shots, where no bubble is dealt.
        board().isReadyMove = true;
        board().initReadyBubble(false, false);
        const std::string why = std::to_string(c.slots) + " slots, " + std::to_string(c.shots) + " shots";
        EXPECT_EQ(Slots(), c.after) << why;
        EXPECT_FALSE(board().isReadyMove) << why;
        ExpectQueueInPlace(why);
    }
}

TEST_F(QueueTest, ADealKeepsTheBubblesAlreadyQueued) {
    BubbleSpawner& s = Play(TwoColours());
    const BubbleObj* front = s.ready_1.get();
    Shots() = 5;
    // The old front leaves and the next bubble moves up. The one remaining shot is covered by that
    // bubble, so the second slot is not refilled.
    ShotLeaves(1);
    EXPECT_EQ(Slots(), "X--") << "one shot left: no next bubble";
    const BubbleObj* next = s.ready_1.get();
    EXPECT_NE(next, front);
    Shots() = 6;  // shots bought
    // Only the empty second slot is filled; the front pointer must stay the same object.
    s.initReadyBubble(false, false);
    EXPECT_EQ(Slots(), "XX-");
    EXPECT_EQ(s.ready_1.get(), next);
    ExpectQueueInPlace("after the purchase");
}

TEST_F(QueueTest, TrimLeavesNoMoreBubblesThanShots) {
    Play(TwoColours());
    struct Case {
        int slots, shots;
        const char* after;
    };
    for (Case c :
         {Case{2, 2, "XX-"}, Case{2, 1, "X--"}, Case{2, 0, "---"}, Case{2, -3, "---"}, Case{3, 5, "XXX"},
          Case{3, 3, "XXX"}, Case{3, 2, "XX-"}, Case{3, 1, "X--"}, Case{3, 0, "---"}}) {
        // Deal fills every slot while ten shots are available and lowers the count afterwards,
        // which leaves more bubbles than shots for the trim to remove.
        Deal(c.slots, c.shots);
        ASSERT_EQ(Slots(), c.slots == 3 ? "XXX" : "XX-");
        // The second argument asks for the trim. A negative count behaves like zero: with -3 shots
        // both slots are emptied.
        board().initReadyBubble(false, true);
        const std::string why = std::to_string(c.slots) + " slots, " + std::to_string(c.shots) + " shots";
        EXPECT_EQ(Slots(), c.after) << why;
        // The slots are cleared at once, but the nodes go at the end of the frame, so the children
        // are counted after one step.
        world().Step();
        const std::string after = c.after;
        EXPECT_EQ(board().ReadyBubbleParent->ChildCount(),
                  size_t(std::count(after.begin(), after.end(), 'X')))
            << why << ": trimmed bubbles are gone";
    }
}

TEST_F(QueueTest, TrimNeverTakesAShotInFlight) {
    BubbleSpawner& s = Play(TwoColours());
    // The move flag marks the front bubble as fired. With no shots left the trim still takes the
    // next bubble but must leave this one, which has yet to land.
    Launcher(s.ready_1.get())->move = true;
    Shots() = 0;
    s.initReadyBubble(false, true);
    EXPECT_EQ(Slots(), "X--");
}

// An advance never trims; the shot count only decides whether the last slot is refilled. With
// three slots and one shot left, the two waiting bubbles still move up, giving XX-, and the third
// slot stays empty because filling it takes three shots.
TEST_F(QueueTest, AdvanceMovesTheQueueUpAndRefillsWhileShotsLast) {
    Play(TwoColours());
    struct Case {
        int slots, shotsAfter;
        const char* after;
    };
    for (Case c : {Case{2, 5, "XX-"}, Case{2, 2, "XX-"}, Case{2, 1, "X--"}, Case{2, 0, "X--"},
                   Case{3, 5, "XXX"}, Case{3, 3, "XXX"}, Case{3, 2, "XX-"}, Case{3, 1, "XX-"}}) {
        Deal(c.slots, 9);
        // Both pointers are read before the advance, because afterwards the same objects must be
        // found one slot further forward.
        const BubbleObj* next = board().ready_2.get();
        const BubbleObj* third = board().ready_3.get();
        Shots() = c.shotsAfter;
        if (BubbleObj* f = board().ready_1.get()) {
            Launcher(f)->move = true;
            eng::Object::Destroy(f->node());
        }
        board().createReadyBubble();
        const std::string why =
            std::to_string(c.slots) + " slots, " + std::to_string(c.shotsAfter) + " shots left";
        EXPECT_EQ(board().ready_1.get(), next) << why << ": the next bubble is the front one at once";
        EXPECT_TRUE(Launcher(next)->enabled()) << why;
        EXPECT_EQ(board().ready_2.get(), third) << why;
        EXPECT_TRUE(board().isReadyMove) << why;
        // The move lasts movetime; the extra 0.05 lets its last frame finish before isReadyMove
        // and the positions are checked.
        RunSeconds(board().movetime + 0.05);
        EXPECT_FALSE(board().isReadyMove) << why;
        EXPECT_EQ(Slots(), c.after) << why;
        ExpectQueueInPlace(why);
    }
}

TEST_F(QueueTest, AdvanceWithNoNextBubbleEmptiesTheLauncherUntilTheNextDeal) {
    BubbleSpawner& s = Play(TwoColours());
    Shots() = 1;
    s.initReadyBubble(false, true);
    ASSERT_EQ(Slots(), "X--");
    ShotLeaves(0);
    EXPECT_EQ(Slots(), "---") << "the shot is no longer in the front slot";
    // With nothing to move up, no move ends and the flag stays raised. The next deal is what
    // lowers it, and until then a swap would be ignored.
    EXPECT_TRUE(s.isReadyMove);
    Shots() = 5;
    s.initReadyBubble(false, false);
    EXPECT_EQ(Slots(), "XX-");
    EXPECT_FALSE(s.isReadyMove);
    ExpectQueueInPlace("dealt again");
}

// The index counts colours from 1 and is added to the rotation, less 5 when the sum passes 5.
// Rotation 4 with index 3 gives 7, then 2, so B; rotation 4 with index 1 gives exactly 5, which
// stays E.
TEST_F(QueueTest, PrescribedColoursFollowTheRotation) {
    Play(TwoColours());
    struct Case {
        int randomindex, index;
        const char* key;
    };
    for (Case c : {Case{4, 3, "B"}, Case{0, 1, "A"}, Case{0, 5, "E"}, Case{1, 4, "E"}, Case{2, 5, "B"},
                   Case{3, 3, "A"}, Case{4, 1, "E"}, Case{4, 2, "A"}, Case{0, 0, "A"}}) {
        board().randomindex = c.randomindex;
        EXPECT_EQ(board().GetKey(c.index), c.key) << "randomindex " << c.randomindex << ", R " << c.index;
    }
}

TEST_F(QueueTest, OpeningBubblesTakeR1AndR2AndTheFirstTwoRefillsR3AndR4) {
    nlohmann::json doc = LevelDocument(TwoColours());
    // With rotation 4 these become 3 + 4 = 7, so B; 1 + 4 = 5, so E; 2 + 4 = 6, so A; and 5 + 4 =
    // 9, so D.
    doc["ReadyBubble"] = {{"R1", 3}, {"R2", 1}, {"R3", 2}, {"R4", 5}};
    BubbleSpawner& s = Build(doc);
    s.randomindex = 4;  // before play starts, so the deal reads it
    ASSERT_TRUE(RunUntil([&] { return s.initReady && !s.gameMove; }, 30));
    LevelManager& lm = LevelManager::Instance();
    EXPECT_EQ(KeyOf(s.ready_1), "B") << "R1 = 3 with rotation 4";
    EXPECT_EQ(KeyOf(s.ready_2), "E");
    // A prescribed colour is set to zero once used, so it serves a single bubble and later refills
    // go back to drawing.
    EXPECT_EQ(lm.R1, 0);
    EXPECT_EQ(lm.R2, 0);
    ShotLeaves(9);
    EXPECT_EQ(KeyOf(s.ready_2), "A") << "first refill: R3";
    EXPECT_EQ(lm.R3, 0);
    ShotLeaves(8);
    EXPECT_EQ(KeyOf(s.ready_2), "D") << "second refill: R4";
    EXPECT_EQ(lm.R4, 0);
    // The board was coloured before randomindex was overwritten, so the draws are compared with
    // the keys of real board bubbles and not with letters worked out from rotation 4.
    for (int k = 0; k < 4; ++k) {
        ShotLeaves(7 - k);
        const std::string drawn = KeyOf(s.ready_2);
        EXPECT_TRUE(drawn == s.GetBubble(0, 0)->mBubbleData.key ||
                    drawn == s.GetBubble(0, 1)->mBubbleData.key)
            << "later refills are drawn from the board's colours, got " << drawn;
    }
}

TEST_F(QueueTest, SwapExchangesFrontAndNext) {
    BubbleSpawner& s = Play(TwoColours());
    BubbleObj* front = s.ready_1.get();
    BubbleObj* next = s.ready_2.get();
    s.ChangeBubble();
    // The pointers and the aiming component change hands inside the call; only the travel between
    // slots takes time.
    EXPECT_EQ(s.ready_1.get(), next);
    EXPECT_EQ(s.ready_2.get(), front);
    EXPECT_TRUE(s.isReadyMove);
    EXPECT_TRUE(Launcher(next)->enabled());
    EXPECT_FALSE(Launcher(front)->enabled());
    // isReadyMove is still set from the first swap, so this call must leave the pointers alone.
    s.ChangeBubble();
    EXPECT_EQ(s.ready_1.get(), next) << "a tap while the queue moves changes nothing";
    RunSeconds(s.movetime + 0.05);
    EXPECT_FALSE(s.isReadyMove);
    ExpectQueueInPlace("after a swap");
    s.ChangeBubble();
    RunSeconds(s.movetime + 0.05);
    EXPECT_EQ(s.ready_1.get(), front) << "a second swap brings the first bubble back";
    ExpectQueueInPlace("after two swaps");
}

TEST_F(QueueTest, SwapTellsTheLevelFlowEvenWhenNothingMoves) {
    BubbleSpawner& s = Play(TwoColours());
    PassLevel& flow = *PassLevel::action;
    // No time runs between the two rounds, so the second call meets a queue that is still moving
    // and swaps nothing.
    for (bool moves : {true, false}) {
        SCOPED_TRACE(moves ? "a swap" : "a tap while the queue moves");
        // The timer and mood get values that the call must change, so leftovers from the previous
        // round cannot pass the checks.
        flow.iIdleTime = PassLevel::kIdleFire;
        flow.sMood.clear();
        s.ChangeBubble();
        EXPECT_EQ(flow.sMood, "change");
        EXPECT_EQ(flow.iIdleTime, 0) << "the idle timer starts again";
    }
}

TEST_F(QueueTest, SwapWithThreeSlotsRotatesWhileMoreThanTwoShotsAreLeft) {
    BubbleSpawner& s = Play(TwoColours());
    Deal(3, 5);
    BubbleObj* f = s.ready_1.get();
    BubbleObj* n = s.ready_2.get();
    BubbleObj* t = s.ready_3.get();
    // With five shots left the three bubbles turn in a ring: second to front, third to second,
    // front to third.
    s.ChangeBubble();
    EXPECT_EQ(s.ready_1.get(), n);
    EXPECT_EQ(s.ready_2.get(), t);
    EXPECT_EQ(s.ready_3.get(), f);
    // Halfway through the move the scale must lie strictly between its two ends, which shows a
    // gradual change and not a jump.
    RunSeconds(s.movetime / 2);
    const float midScale = f->node()->localScale().x;
    EXPECT_LT(midScale, 1.0f);
    EXPECT_GT(midScale, 0.6f) << "the old front shrinks to the third slot during the move";
    RunSeconds(s.movetime / 2 + 0.05);
    EXPECT_FALSE(s.isReadyMove);
    ExpectQueueInPlace("rotated");

    // Two shots left: the third bubble has been trimmed and a tap only exchanges.
    Shots() = 2;
    // The trim removes the third bubble, the old front that the rotation had put there, so the
    // next tap has only two bubbles to exchange.
    s.initReadyBubble(false, true);
    ASSERT_EQ(Slots(), "XX-");
    BubbleObj* front = s.ready_1.get();
    BubbleObj* next = s.ready_2.get();
    s.ChangeBubble();
    RunSeconds(s.movetime + 0.05);
    EXPECT_EQ(s.ready_1.get(), next);
    EXPECT_EQ(s.ready_2.get(), front);
    EXPECT_EQ(Slots(), "XX-");
    ExpectQueueInPlace("exchanged with two shots left");
}

TEST_F(QueueTest, SwapRefusesElementShotsAShotInFlightAndALoneBubble) {
    BubbleSpawner& s = Play(TwoColours());
    // The barrel boosters' shots: lightning, fire, wood, ice.
    for (const char* key : {"M", "L", "O", "N"}) {
        // The previous round left a booster shot in front, so each key starts from a new deal.
        Deal(2, 9);
        BubbleObj* front = s.ready_1.get();
        // ChangeTo alters the bubble in place, so the pointer taken before it can still be
        // compared after the swap attempt.
        front->ChangeTo(key, false);
        s.ChangeBubble();
        EXPECT_EQ(s.ready_1.get(), front) << key << " cannot be swapped";
        EXPECT_FALSE(s.isReadyMove) << key;
    }
    Deal(2, 9);
    BubbleObj* front = s.ready_1.get();
    Launcher(front)->move = true;
    s.ChangeBubble();
    EXPECT_EQ(s.ready_1.get(), front) << "a fired shot stays the front bubble until it lands";

    Deal(2, 1);
    // Deal left two bubbles for one shot; the trim takes the second, so the front bubble has no
    // partner.
    s.initReadyBubble(false, true);
    ASSERT_EQ(Slots(), "X--");
    s.ChangeBubble();
    EXPECT_EQ(Slots(), "X--");
    // A refused swap must not raise the flag, since no move would follow to lower it again.
    EXPECT_FALSE(s.isReadyMove);
}

TEST_F(QueueTest, PressingTheLauncherSwaps) {
    BubbleSpawner& s = Play(TwoColours());
    BubbleObj* front = s.ready_1.get();
    BubbleObj* next = s.ready_2.get();
    const eng::Vec2 p = ScreenOf(next);
    // The swap happens on the press, not the release, so it is checked before the pointer goes up.
    world().Step({Ev{Ev::Type::PointerDown, p.x, p.y}});
    EXPECT_EQ(s.ready_1.get(), next) << "a press on the next bubble swaps";
    world().Step({Ev{Ev::Type::PointerUp, p.x, p.y}});
    EXPECT_FALSE(Launcher(next)->move) << "the release there does not fire";
    RunSeconds(s.movetime + 0.05);
    // Measured after the move has ended, when the new front bubble rests in its slot; earlier it
    // would still be on its way.
    const eng::Vec2 q = ScreenOf(s.ready_1.get());
    world().Step({Ev{Ev::Type::PointerDown, q.x, q.y}});
    world().Step({Ev{Ev::Type::PointerUp, q.x, q.y}});
    EXPECT_EQ(s.ready_1.get(), front) << "so does a press on the front bubble";
    RunSeconds(s.movetime + 0.05);
    world().Step({Ev{Ev::Type::PointerDown, q.x, q.y + 400}});
    EXPECT_EQ(s.ready_1.get(), front) << "a press on the board does not swap";
    EXPECT_EQ(s.ready_2.get(), next);
}

TEST_F(QueueTest, AReleaseFiresTheFrontBubbleAndTheQueueAdvancesWhenItLands) {
    BubbleSpawner& s = Play(TwoColours());
    BubbleObj* front = s.ready_1.get();
    BubbleObj* next = s.ready_2.get();
    const std::string key = front->mBubbleData.key;
    const int shots = Shots();
    const eng::Vec2 at = ScreenOf(front);
    // The press is well above the launcher, so it aims; a press on a queued bubble would swap
    // instead.
    world().Step({Ev{Ev::Type::PointerDown, at.x + 40, at.y + 500}});
    world().Step({Ev{Ev::Type::PointerUp, at.x + 40, at.y + 500}});
    ASSERT_TRUE(Launcher(front)->move);
    // The shot is paid for at the release, long before it lands and the queue advances.
    EXPECT_EQ(Shots(), shots - 1);
    EXPECT_EQ(s.ready_1.get(), front) << "the shot keeps the front slot while it flies";
    // The shot may pop when it lands, so it is held through a Ref and its fields are read only if
    // it still exists and is not being removed.
    eng::Ref<BubbleObj> shot(front);
    ASSERT_TRUE(RunUntil([&] { return s.ready_1.get() == next; }, 3)) << "the landing advances the queue";
    if (BubbleObj* b = shot.get(); b && !b->isRemove) {
        EXPECT_GE(b->mBubbleData.row, 0) << "the shot is on the board";
        EXPECT_EQ(b->mBubbleData.key, key);
    }
    RunSeconds(s.movetime + 0.05);
    EXPECT_EQ(Slots(), "XX-");
    EXPECT_FALSE(s.isReadyMove);
    ExpectQueueInPlace("after the shot");

    // The bubble that moved up fires in turn.
    ASSERT_TRUE(RunUntil(
        [&] { return s.RemoveParent->ChildCount() == 0 && MapMoveSpawner::Instance->isMoveEnd; }, 5));
    // Read again because this bubble has moved from the second slot to the front since the first
    // shot.
    const eng::Vec2 at2 = ScreenOf(next);
    world().Step({Ev{Ev::Type::PointerDown, at2.x - 40, at2.y + 500}});
    world().Step({Ev{Ev::Type::PointerUp, at2.x - 40, at2.y + 500}});
    EXPECT_TRUE(Launcher(next)->move);
    EXPECT_EQ(Shots(), shots - 2);
}

TEST_F(QueueTest, DevelopmentHookSetsTheFrontKeyWithoutADraw) {
    BubbleSpawner& s = Play(TwoColours());
    // These two fields are compared afterwards to show that forcing a key leaves the state of the
    // draw untouched.
    const std::string readykey = s.readykey;
    const int readyindex = s.readyindex;
    const std::string fire = KeyWith(10);
    BubbleObj* b = s.SetReadyKey(fire);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(s.ready_1.get(), b);
    EXPECT_EQ(b->mBubbleData.key, fire);
    EXPECT_EQ(b->mType, BubbleObjKinds::Instance().Get(fire).type);
    // Image numbers in the kind table start at 1 and sprite indices at 0, so image 1 is sprite 0.
    EXPECT_EQ(b->SpriteIndex(), BubbleObjKinds::Instance().Get(fire).img - 1);
    EXPECT_EQ(s.readykey, readykey);
    EXPECT_EQ(s.readyindex, readyindex);
    // The replaced bubble's node goes at the end of the frame; after this step only the new front
    // and the next bubble are children.
    world().Step();
    ExpectQueueInPlace("forced key");
    EXPECT_EQ(s.ReadyBubbleParent->ChildCount(), 2u) << "the replaced bubble is gone";
    EXPECT_THROW(s.SetReadyKey("NoSuchKey"), BoardError);
    // The unknown key is refused before anything is replaced, so the earlier forced bubble is
    // still in front.
    EXPECT_EQ(s.ready_1.get(), b);
}

TEST_F(QueueTest, ForcedAimFiresExactlyAlongTheGivenDirection) {
    BubbleSpawner& s = Play(TwoColours());
    BubbleObj* front = s.ready_1.get();
    const float deg = 75;
    const eng::Vec3 dir{std::cos(deg * eng::kDeg2Rad), std::sin(deg * eng::kDeg2Rad), 0};
    ReadyBubble::forcedAim = dir;
    const eng::Vec2 at = ScreenOf(front);
    // The pointer is up and to the left while 75 degrees points up and to the right, so a shot
    // that followed the pointer would fail the comparison.
    world().Step({Ev{Ev::Type::PointerDown, at.x - 200, at.y + 300}});
    world().Step({Ev{Ev::Type::PointerUp, at.x - 200, at.y + 300}});
    // forcedAim is static, and a failing ASSERT leaves the test at once, so it is cleared before
    // the first one.
    ReadyBubble::forcedAim.reset();
    ASSERT_TRUE(Launcher(front)->move);
    EXPECT_EQ(Launcher(front)->targetDirection, dir) << "the pointer's own direction is ignored";
}

TEST_F(QueueTest, IceBoosterCopiesItsShotIntoTheFrontSlot) {
    BubbleSpawner& s = Play(TwoColours());
    BubbleObj* shot = s.ready_1.get();
    // Two conversions in a row, ice and then fire, leave both skill flags set, and the copy must
    // carry the pair.
    shot->ChangeTo("N", false);
    shot->ChangeTo("L", false);
    Launcher(shot)->move = true;
    // The shot gets a grid cell as if it had landed. The copy must not inherit it: ExpectInSlot
    // wants row and column -1 and an enabled launcher.
    shot->mBubbleData.row = 3;
    shot->mBubbleData.col = 4;
    BubbleObj* next = s.ready_2.get();
    s.createReadyBubbleBing();
    BubbleObj* copy = s.ready_1.get();
    ASSERT_NE(copy, shot);
    EXPECT_EQ(copy->mBubbleData.key, shot->mBubbleData.key);
    EXPECT_TRUE(copy->skillbing && copy->skillhuo);
    EXPECT_FALSE(copy->skillmu || copy->skilldian);
    EXPECT_TRUE(copy->fx_skillbing && copy->fx_skillhuo) << "the markers come back";
    // The copy takes the front slot without advancing the queue, so the next bubble stays where it
    // was.
    EXPECT_EQ(s.ready_2.get(), next);
    ExpectInSlot(copy, 0, "ice copy");
}

}  // namespace
}  // namespace hexpop::test
