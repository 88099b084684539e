// The booster calls of the board: whether a booster may change the shot now, the barrel and
// in-level conversions of the front shot, and the pre-level boosters' long aim line and third
// queue slot.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/Task.h"
#include "game/audio/SoundController.h"
#include "game/board/BoosterKeys.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/data/DataManager.h"
#include "game/profile/UserManager.h"
#include "game/shooting/ReadyBubble.h"

namespace hexpop {

namespace {

// The energy that flies from a used barrel settles on the shot this long.
constexpr const char* kJunengFx = "Prefabs/Skill/juneng";
constexpr float kJunengSeconds = 1.5f;
// The energy shows this much nearer the viewer than the shot.
constexpr float kJunengNearer = 1.0f;

bool Fired(const BubbleObj* b) {
    const ReadyBubble* rb = b ? b->node()->GetComponent<ReadyBubble>() : nullptr;
    return rb && rb->move;
}

bool CarriesDownSkill(const BubbleObj& b) {
    return b.skillbing || b.skilldian || b.skillhuo || b.skillmu || b.skillzhadan || b.skilljiang ||
           b.skilljingling;
}

// Waits until the queue has been dealt, testing it every kQueueWaitSeconds, then acts.
eng::Task WhenQueueReady(eng::Ref<BubbleSpawner> board, std::function<void(BubbleSpawner&)> act) {
    while (board && !board->initReady) co_await eng::Wait(BoosterKeys::kQueueWaitSeconds);
    if (BubbleSpawner* b = board.get()) act(*b);
}

// A booster's sound, through the sound player when there is one.
void Sound(const std::string& key) {
    if (SoundController* s = SoundController::instance) s->play(key, BoosterKeys::kSoundInterval);
}

// The front shot, when it is still in the launcher, becomes kind `key`.
void FrontBecomes(BubbleSpawner& b, const char* key) {
    BubbleObj* front = b.ready_1.get();
    if (!front || Fired(front)) return;
    front->ChangeTo(key, false);
}

}  // namespace

bool BubbleSpawner::isCanUseSkill() {
    BubbleObj* front = ready_1.get();
    return front && !Fired(front);
}

bool BubbleSpawner::isCanUseDownSkill() {
    for (const eng::Ref<BubbleObj>* slot : {&ready_3, &ready_2, &ready_1}) {
        const BubbleObj* b = slot->get();
        if (b && CarriesDownSkill(*b)) return false;
    }
    return true;
}

bool BubbleSpawner::isCanUseGanSkill(int i) {
    const BubbleObj* front = ready_1.get();
    if (!front) return true;
    // A shot on its way is no longer the next shot.
    if (Fired(front)) return false;
    const bool has = (i == 1 && front->skilldian) || (i == 2 && front->skillhuo) ||
                     (i == 4 && front->skillmu) || (i == 5 && front->skillbing);
    return !has && !front->skillzhadan && !front->skilljiang && !front->skilljingling;
}

void BubbleSpawner::ChangeToSkill(int i, eng::Node* fx) {
    const std::string key = BoosterKeys::BarrelKey(i);
    UserManager& user = UserManager::Instance();
    user.SetPassTask("Gang" + std::to_string(i), 1);
    user.SetPassTask1("UseGang", 1);
    BubbleObj* front = ready_1.get();
    if (!front) return;
    // Barrel 3 has no booster bubble: its shot keeps its kind.
    if (!key.empty()) front->ChangeTo(key, false);
    if (!fx) return;
    eng::Node* shotParent = front->node()->parent();
    eng::Node* energy = BubbleObjFx::Spawn(kJunengFx, shotParent ? shotParent : node());
    energy->SetRotation(node()->rotation());
    const eng::Vec3 at = front->node()->position();
    energy->SetPosition({at.x, at.y, at.z - kJunengNearer});
    eng::Object::Destroy(energy, kJunengSeconds);
}

void BubbleSpawner::useSkill1() {
    StartCoroutine(WhenQueueReady(this, [](BubbleSpawner& b) { b.useyanchangxian = true; }));
}

void BubbleSpawner::useSkill2() {
    StartCoroutine(WhenQueueReady(this, [](BubbleSpawner& b) {
        b.iReadyNum = 3;
        if (BubbleObj* third = b.ready_3.get()) eng::Object::Destroy(third->node());
        b.ready_3.reset();
        b.initReadyBubble(true, false);
    }));
}

void BubbleSpawner::useSkill3() {
    StartCoroutine(WhenQueueReady(this, [](BubbleSpawner& b) {
        if (!b.ready_1) return;
        Sound("ui_target_item");
        FrontBecomes(b, BoosterKeys::kButtonKey[0]);
    }));
}

void BubbleSpawner::useSkill1_in() {
    DataManager::Instance().byaping = true;
    StartCoroutine(WhenQueueReady(this, [](BubbleSpawner& b) {
        if (!b.ready_1) return;
        Sound("item_use");
        FrontBecomes(b, BoosterKeys::kButtonKey[1]);
    }));
}

void BubbleSpawner::useSkill3_in() {
    DataManager::Instance().byaping = true;
    StartCoroutine(WhenQueueReady(this, [](BubbleSpawner& b) {
        if (!b.ready_1) return;
        Sound("ui_target_item");
        FrontBecomes(b, BoosterKeys::kButtonKey[2]);
    }));
}

}  // namespace hexpop
