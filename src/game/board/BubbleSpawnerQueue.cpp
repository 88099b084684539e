// The shot queue: the deal, the trim, the advance after a shot, the swap, the re-colour after
// falls and the ice booster's copy of its shot.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Tween.h"
#include "game/audio/SoundController.h"
#include "game/board/BoardHooks.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjKinds.h"
#include "game/data/LevelManager.h"
#include "game/shooting/ReadyBubble.h"

namespace hexpop {

namespace {

constexpr int kFront = 0;
constexpr int kNext = 1;
constexpr int kThird = 2;
// Sound throttle of the swap sound (milliseconds).
constexpr int kSoundInterval = 300;
// The colour-changing bubble's attribute.
constexpr int kColourChanger = 1;

ReadyBubble* LauncherOf(const BubbleObj* b) {
    return b ? b->node()->GetComponent<ReadyBubble>() : nullptr;
}

// The launcher behaviour runs on the front bubble only, and is told when it gets there.
void SetFront(BubbleObj* b, bool front) {
    ReadyBubble* rb = LauncherOf(b);
    if (!rb) return;
    rb->SetEnabled(front);
    if (front) rb->Ready();
}

// A bubble that has been shot has left the queue, although a slot may still name it until the
// advance.
bool Fired(const BubbleObj* b) {
    const ReadyBubble* rb = LauncherOf(b);
    return rb && rb->move;
}

// For a bubble that dies with its slot. createReadyBubble resets the slot alone, since there the
// bubble is a shot in flight.
void Remove(eng::Ref<BubbleObj>& slot) {
    if (BubbleObj* b = slot.get()) eng::Object::Destroy(b->node());
    slot.reset();
}

void SetScale(BubbleObj* b, int slot) {
    if (b) b->node()->SetLocalScale(BubbleSpawner::kReadyScale[slot]);
}

// The count includes the queued bubbles: with 1 left the trim keeps the front bubble alone, with 2
// the front and the next.
int ShotsLeft() {
    return LevelManager::Instance().iBubbleCount;
}

BUBBLEDATA ReadyRecord(const std::string& key) {
    return BUBBLEDATA{key, -1, -1, 1, 0};
}

}  // namespace

// Both parents are checked before the node is made, so a throw there leaves nothing half built.
// SetFront comes last because it needs the ReadyBubble component added just above it.
BubbleObj* BubbleSpawner::createReadyBall(int slot, const BUBBLEDATA& data) {
    eng::Node* parent = ReadyBubbleParent.get();
    eng::Node* marker = ReadyMarker(slot);
    if (!parent || !marker) {
        throw BoardError(std::string("the launcher has no ") + (parent ? "slot marker \"" : "container \"") +
                         (parent ? kReadySlots[slot] : "-ReadyBubble") + "\"");
    }
    eng::Node* n = eng::Node::Create(NextBubbleName("Bubble"), parent);
    n->SetLocalPosition(ReadySlotPosition(slot));
    n->SetLocalScale(kReadyScale[slot]);
    BubbleObj* b = n->AddComponent<BubbleObj>();
    b->InitData(data, true, false);
    n->AddComponent<ReadyBubble>();
    SetFront(b, slot == kFront);
    return b;
}

eng::Node* BubbleSpawner::ReadyMarker(int slot) const {
    const char* name = kReadySlots[slot];
    for (eng::Node* under : {moveObj.get(), ReadyBubbleParent ? ReadyBubbleParent->parent() : nullptr}) {
        if (!under) continue;
        if (eng::Node* m = under->FindChild(name)) return m;
    }
    return nullptr;
}

// The marker's local position is reused under ReadyBubbleParent, so the slots line up only if the
// marker's parent and that container share the same local space. A missing marker gives the origin
// at depth kReadyZ.
eng::Vec3 BubbleSpawner::ReadySlotPosition(int slot) const {
    const eng::Node* marker = ReadyMarker(slot);
    return marker ? marker->localPosition() + eng::Vec3{0, 0, kReadyZ} : eng::Vec3{0, 0, kReadyZ};
}

// For a null bubble onEnd is not called, so a caller that relies on it to clear isReadyMove must
// pass a real one.
void BubbleSpawner::MoveToSlot(BubbleObj* b, int slot, std::function<void()> onEnd) {
    if (!b) return;
    eng::TweenPtr t = eng::DOLocalMove(b->node(), ReadySlotPosition(slot), movetime);
    if (onEnd) t->OnComplete(std::move(onEnd));
}

// Does one of two jobs, chosen by bcut: true trims the queue to the shots left and adds nothing,
// false fills empty slots and leaves filled ones alone.
void BubbleSpawner::initReadyBubble(bool isusekey, bool bcut) {
    (void)isusekey;
    if (!ReadyBubbleParent) return;
    const int shots = ShotsLeft();
    if (bcut) {
        // A bubble already fired is no longer in the queue: only its flight ends it.
        auto drop = [](eng::Ref<BubbleObj>& slot) {
            if (!Fired(slot.get())) Remove(slot);
        };
        if (iReadyNum < 3) {
            if (shots < 2) drop(ready_2);
            if (shots < 1) drop(ready_1);
        } else {
            if (shots < 3) drop(ready_3);
            if (shots < 2) drop(ready_2);
            if (shots < 1) drop(ready_1);
        }
        return;
    }

    BoardHooks::Call(BoardHooks::Get().ShowBubbleCountText);
    isReadyMove = false;
    LevelManager& lm = LevelManager::Instance();
    // R1 and R2 fix the first two keys of one deal. They are read before being cleared, so a later
    // deal, such as the one useSkill2 makes, gets random keys.
    const std::string k1 = lm.R1 != 0 ? GetKey(lm.R1) : std::string();
    const std::string k2 = lm.R2 != 0 ? GetKey(lm.R2) : std::string();
    lm.R1 = lm.R2 = 0;
    auto keyOr = [this](const std::string& k) { return k.empty() ? GetBubbleRandomKey() : k; };

    // A two-slot queue is filled without looking at the shot count; a three-slot one stops at it,
    // so 2 shots fill the front and next slots but not the third.
    const bool three = iReadyNum >= 3;
    if (!ready_1) {
        if (three && shots < 1) return;
        ready_1 = createReadyBall(kFront, ReadyRecord(keyOr(k1)));
    }
    if (!ready_2) {
        if (three && shots < 2) return;
        ready_2 = createReadyBall(kNext, ReadyRecord(keyOr(k2)));
    }
    if (three && !ready_3) {
        if (shots < 3) return;
        ready_3 = createReadyBall(kThird, ReadyRecord(GetBubbleRandomKey()));
    }
}

// R3 is used up before R4, each for one refill; after that the keys are random.
std::string BubbleSpawner::RefillKey() {
    LevelManager& lm = LevelManager::Instance();
    for (int32_t* r : {&lm.R3, &lm.R4}) {
        if (*r == 0) continue;
        std::string k = GetKey(*r);
        *r = 0;
        return k;
    }
    return GetBubbleRandomKey();
}

// Moves the queue up one slot once the front shot has gone; the freed last slot is refilled when
// the front bubble's slide ends. isReadyMove stays true during the slide, which makes ChangeBubble
// refuse a swap.
void BubbleSpawner::createReadyBubble() {
    isReadyMove = true;
    BubbleObj* next = ready_2.get();
    // The shot has left the front slot; with no next bubble the launcher stays empty until the
    // next deal.
    ready_1.reset();
    if (!next) return;
    ready_1 = next;
    ready_2.reset();
    SetFront(next, true);
    SetScale(next, kFront);

    eng::Ref<BubbleSpawner> self(this);
    if (iReadyNum < 3) {
        MoveToSlot(next, kFront, [self] {
            BubbleSpawner* s = self.get();
            if (!s) return;
            s->isReadyMove = false;
            // Tested at the end of the slide, not the start, since a deal may have filled the slot
            // meanwhile. With 1 shot left the bubble now in front is the last.
            if (ShotsLeft() < 2 || s->ready_2) return;
            s->ready_2 = s->createReadyBall(kNext, ReadyRecord(s->RefillKey()));
        });
        return;
    }
    if (BubbleObj* third = ready_3.get()) {
        ready_2 = third;
        ready_3.reset();
        SetFront(third, false);
        SetScale(third, kNext);
        // No callback here: the front bubble's move below clears the flag and refills the third
        // slot.
        MoveToSlot(third, kNext, nullptr);
    }
    MoveToSlot(next, kFront, [self] {
        BubbleSpawner* s = self.get();
        if (!s) return;
        s->isReadyMove = false;
        if (ShotsLeft() < 3 || s->ready_3) return;
        s->ready_3 = s->createReadyBall(kThird, ReadyRecord(s->RefillKey()));
    });
}

void BubbleSpawner::ChangeBubble() {
    // The sound and the hooks come before the tests, so a tap gets its reaction even when the swap
    // is refused.
    if (SoundController* sound = SoundController::instance) sound->playNow("b_change", false, kSoundInterval);
    // The character reacts to the tap (its "change" mood) and the idle timer starts again.
    BoardHooks::Call(BoardHooks::Get().ChangeBubble);
    BoardHooks::Call(BoardHooks::Get().GuideChangeBubble);
    BubbleObj* front = ready_1.get();
    if (!front) return;
    if (front->skillhuo || front->skillmu || front->skilldian || front->skillbing) return;
    // A second tap during the move, or one while the shot flies, would move bubbles that are
    // not where their slots say.
    if (isReadyMove || Fired(front)) return;

    isReadyMove = true;
    BubbleObj* next = ready_2.get();
    if (!next) {
        isReadyMove = false;
        return;
    }
    eng::Ref<BubbleSpawner> self(this);
    auto settled = [self] {
        if (BubbleSpawner* s = self.get()) s->isReadyMove = false;
    };
    ready_1 = next;
    SetFront(next, true);
    SetScale(next, kFront);
    MoveToSlot(next, kFront, nullptr);
    SetFront(front, false);

    // With three slots the queue rotates: A, B, C becomes B, C, A. With fewer than three shots
    // left, front and next simply change places, as in the two-slot case below.
    if (iReadyNum >= 3 && ShotsLeft() > 2) {
        BubbleObj* third = ready_3.get();
        ready_2 = third;
        ready_3 = front;
        if (third) {
            SetFront(third, false);
            SetScale(third, kNext);
            MoveToSlot(third, kNext, settled);
        }
        MoveToSlot(front, kThird, settled);
        eng::DOScale(front->node(), kReadyScale[kThird], movetime);
        return;
    }
    ready_2 = front;
    SetScale(front, kNext);
    MoveToSlot(front, kNext, settled);
}

// The board is recoloured first and the queue second, because a waiting bubble is changed only
// when its key is not in gameBubbleShow; GetBubbleShow is therefore called again in between.
void BubbleSpawner::ChangeRandom(bool opendoor) {
    GetBubbleShow();
    const BubbleObjKinds& kinds = BubbleObjKinds::Instance();
    for (int r = 0; r < rows; ++r) {
        // Odd rows are one cell shorter: row 0 has cols cells, row 1 has cols - 1.
        for (int c = 0; c < cols - (r & 1); ++c) {
            BubbleObj* b = BubbleArray[r][c].get();
            if (!b || b->mBubbleData.key.empty()) continue;
            const BubbleObjKinds::Kind* k = kinds.Find(b->mBubbleData.key);
            if (k && k->attributes == kColourChanger && !b->isCheck) b->ChangeToRandom();
            if (opendoor && b->HasDoor()) b->SubDoor(false, false);
            b->tianchongRandom();
        }
    }
    GetBubbleShow();
    for (eng::Ref<BubbleObj>* slot : {&ready_1, &ready_2}) {
        BubbleObj* q = slot->get();
        if (!q || Fired(q)) continue;
        bool present = false;
        for (const BubbleShow& e : gameBubbleShow) present = present || e.key == q->mBubbleData.key;
        if (!present) q->ReadyBubbleChange();
    }
}

// Puts a copy of the front shot into the front slot. The original is not destroyed here; ready_1
// just stops naming it.
void BubbleSpawner::createReadyBubbleBing() {
    BubbleObj* shot = ready_1.get();
    if (!shot) return;
    BUBBLEDATA data = shot->mBubbleData;
    data.row = data.col = -1;
    BubbleObj* b = createReadyBall(kFront, data);
    // InitData has already run inside createReadyBall, so the skill flags are copied by hand, and
    // before createfx so that it finds them set.
    b->skillbing = shot->skillbing;
    b->skillmu = shot->skillmu;
    b->skillhuo = shot->skillhuo;
    b->skilldian = shot->skilldian;
    b->createfx();
    ready_1 = b;
}

BubbleObj* BubbleSpawner::SetReadyKey(const std::string& key) {
    BubbleObj* old = ready_1.get();
    if (!old || Fired(old)) return nullptr;
    // Checked before the old bubble is destroyed, so an unknown key leaves the queue as it was.
    if (!BubbleObjKinds::Instance().Find(key)) throw BoardError("key \"" + key + "\" is not in table Bubble");
    BUBBLEDATA data = old->mBubbleData;
    data.key = key;
    // Turned off first so that the old launcher is not active beside the new one.
    SetFront(old, false);
    eng::Object::Destroy(old->node());
    BubbleObj* b = createReadyBall(kFront, data);
    ready_1 = b;
    return b;
}

}  // namespace hexpop
