#pragma once
// The game scene with play started, for the shot queue's tests: the launcher's slots read as
// text, a shot leaving the front slot, and the level's colours under the board's rotation.
#include <string>

#include "engine/core/Node.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/data/LevelManager.h"
#include "game/features/GameGuide.h"
#include "game/play/PassLevel.h"
#include "game/shooting/ReadyBubble.h"
#include "support/BoardHarness.h"

namespace hexpop::test {

class QueueHarness : public BoardHarness {
protected:
    // Builds the level and runs the start of play until the launcher is in place.
    BubbleSpawner& Play(const nlohmann::json& doc) {
        BubbleSpawner& s = Build(doc);
        EXPECT_TRUE(RunUntil([&] { return s.initReady && !s.gameMove; }, 30));
        // What the start banner's end does: shooting on, the level's guide started.
        PassLevel::action->bGameStart = true;
        if (GameGuide* guide = GameGuide::Instance) guide->initGuide();
        return s;
    }
    BubbleSpawner& Play(const LevelSpec& spec) { return Play(LevelDocument(spec)); }

    BubbleSpawner& board() const { return *BubbleSpawner::Instance; }
    static int& Shots() { return LevelManager::Instance().iBubbleCount; }

    // The three slots, front first: "X" for a bubble, "-" for an empty slot.
    std::string Slots() const {
        std::string out;
        for (const eng::Ref<BubbleObj>* r : {&board().ready_1, &board().ready_2, &board().ready_3})
            out += *r ? 'X' : '-';
        return out;
    }
    // Empties the launcher (the bubbles go at the end of the frame).
    void ClearQueue() {
        for (eng::Ref<BubbleObj>* r : {&board().ready_1, &board().ready_2, &board().ready_3}) {
            if (BubbleObj* b = r->get()) eng::Object::Destroy(b->node());
            r->reset();
        }
        world().Step();
    }
    // A fresh deal with `slots` slots and enough shots for all of them, then `shots` shots left.
    void Deal(int slots, int shots) {
        ClearQueue();
        board().iReadyNum = slots;
        Shots() = 10;
        board().initReadyBubble(false, false);
        Shots() = shots;
    }
    // The front bubble leaves as a fired shot would, `shotsAfter` shots are left, and the queue
    // advances; runs until its moves are over.
    void ShotLeaves(int shotsAfter) {
        if (BubbleObj* f = board().ready_1.get()) {
            Launcher(f)->move = true;
            Launcher(f)->SetEnabled(false);
            eng::Object::Destroy(f->node());
        }
        Shots() = shotsAfter;
        board().createReadyBubble();
        RunSeconds(board().movetime + 0.05);
    }

    static ReadyBubble* Launcher(const BubbleObj* b) {
        return b ? b->node()->GetComponent<ReadyBubble>() : nullptr;
    }
    // The front slot's bubble sits in its slot, at its scale, and it alone aims.
    void ExpectInSlot(const BubbleObj* b, int slot, const std::string& why) const {
        ASSERT_NE(b, nullptr) << why;
        EXPECT_EQ(b->node()->parent(), board().ReadyBubbleParent.get()) << why;
        const eng::Node* marker =
            board().ReadyBubbleParent->parent()->FindChild(BubbleSpawner::kReadySlots[slot]);
        ASSERT_NE(marker, nullptr);
        const eng::Vec3 want = marker->localPosition() + eng::Vec3{0, 0, BubbleSpawner::kReadyZ};
        EXPECT_NEAR(b->node()->localPosition().x, want.x, 1e-4) << why << ", slot " << slot;
        EXPECT_NEAR(b->node()->localPosition().y, want.y, 1e-4) << why << ", slot " << slot;
        EXPECT_NEAR(b->node()->localPosition().z, want.z, 1e-4) << why << ", slot " << slot;
        EXPECT_NEAR(b->node()->localScale().x, BubbleSpawner::kReadyScale[slot], 1e-4)
            << why << ", slot " << slot;
        EXPECT_EQ(b->mBubbleData.row, -1) << why;
        EXPECT_EQ(b->mBubbleData.col, -1) << why;
        const ReadyBubble* rb = Launcher(b);
        ASSERT_NE(rb, nullptr) << why;
        EXPECT_EQ(rb->enabled(), slot == 0) << why << ": only the front bubble aims (slot " << slot << ")";
    }
    void ExpectQueueInPlace(const std::string& why) const {
        const eng::Ref<BubbleObj>* slots[] = {&board().ready_1, &board().ready_2, &board().ready_3};
        for (int k = 0; k < 3; ++k)
            if (*slots[k]) ExpectInSlot(slots[k]->get(), k, why);
    }

    // The key a plain colour of the level document ("A".."E") has on the board after the
    // colour rotation; family keys follow with their suffix ("A" + "J" -> Rot("A") + "J").
    std::string Rot(char letter) const {
        int n = board().randomindex + (letter - 'A' + 1);
        if (n > 5) n -= 5;
        return std::string(1, static_cast<char>('A' + n - 1));
    }
    static std::string KeyOf(const eng::Ref<BubbleObj>& r) { return r ? r->mBubbleData.key : "-"; }
};

}  // namespace hexpop::test
