// The end of a won level on the board: the win bonus and the fireworks.
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Rng.h"
#include "engine/core/TaskRunner.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/audio/SoundFireController.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/RemoveController.h"
#include "game/data/LevelManager.h"
#include "game/play/PassLevel.h"
#include "game/play/PlaySound.h"

namespace hexpop {

namespace {

constexpr double kWinBonusDelay = 0.1;
constexpr double kFireworksDelay = 0.1;
// The fireworks loop polls once a frame.
constexpr double kFireworksPoll = 0.001;
// Queue bubbles move to the front slot before they are launched.
constexpr float kQueueToFrontSeconds = 0.2f;
constexpr float kBendDivisor = 5.0f;
// A firework is dealt at "ready2": it shrinks, grows back and travels to "ready1".
constexpr float kDealShrink = 0.7f, kDealShrinkSeconds = 0.01f;
constexpr float kDealGrowDelay = 0.01f, kDealGrowSeconds = 0.03f;
constexpr float kDealTravelSeconds = 0.05f;
// The sweep of launch directions turns at these indices.
constexpr int kSweepTop = 4;
// How long the end waits for the last fireworks to burst.
constexpr double kBurstWaitSeconds = 5.0;
constexpr double kBurstPoll = 0.1;

eng::Vec3 SlotPosition(const eng::Node* block, const char* name) {
    const eng::Node* n = block ? block->FindChild(name) : nullptr;
    return n ? n->position() : eng::Vec3{};
}

// Launches a firework: the sweep moves one step, the bubble leaves, the sweep moves again.
void Launch(BubbleSpawner& board, BubbleObj* b) {
    int& i = BubbleSpawner::iiOverShootBubbleCountIndex;
    i += board.iOverShootSweepDir;
    if (b) b->GameOverShootBubble(i, board.iOverShootBubbleCount);
    i += board.iOverShootSweepDir;
}

// Moves a queue bubble to the front slot along a bent path, then launches it.
void SendToFront(BubbleSpawner& board, BubbleObj* b, eng::Vec3 front, float seconds) {
    if (!b) return;
    eng::Node* n = b->node();
    const eng::Vec3 from = n->position();
    eng::Vec3 to{front.x, front.y, from.z};
    const eng::Vec3 mid = BubbleSpawner::GetCenterPost(from, to, kBendDivisor, false);
    eng::Ref<BubbleSpawner> self(&board);
    eng::Ref<BubbleObj> ref(b);
    eng::DOPath(n, {mid, to}, seconds)->SetEase(eng::Ease::Linear)->SetTarget(n)->OnComplete([self, ref] {
        if (BubbleSpawner* s = self.get(); s && ref) Launch(*s, ref.get());
    });
}

eng::Task WinFallSequence(eng::Ref<BubbleSpawner> self) {
    co_await eng::Wait(kWinBonusDelay);
    BubbleSpawner* board = self.get();
    if (!board) co_return;
    if (SoundFireController* fire = SoundFireController::action) fire->stop();
    eng::Node* balls = board->BallParent.get();
    if (balls) {
        std::vector<eng::Ref<BubbleObj>> left;
        for (size_t i = 0; i < balls->ChildCount(); ++i)
            if (BubbleObj* b = balls->Child(i)->GetComponent<BubbleObj>(); b && !b->isRemove)
                left.emplace_back(b);
        for (eng::Ref<BubbleObj>& r : left) {
            BubbleObj* b = r.get();
            if (!b || b->isRemove) continue;
            b->bwin100fen = true;
            b->isRemoveByDBHUO = true;
            b->RemoveBubble(false, 0, false, true);
        }
        for (size_t i = 0; i < balls->ChildCount(); ++i) eng::Object::Destroy(balls->Child(i));
    }
    if (RemoveController* rc = RemoveController::Instance) {
        rc->isFallBubbleCheck = true;
        rc->checkFall(true);
    }
    // Ordinary levels may now ask for their result; the others end through their chain.
    if (LevelManager::Instance().iNowSelectLevelIndex < LevelManager::kFirstChallengeLevel)
        if (PassLevel* flow = PassLevel::action) flow->WinBonusDone();
    board->StartCoroutine(board->GameOverShootBubble());
}

}  // namespace

void BubbleSpawner::WinFallBubble() {
    // The complete banner, the result request and the challenge goal all start it: once only.
    if (bWinFallStarted) return;
    bWinFallStarted = true;
    // Owned by the level flow rather than the board, so the board's own sequences never stop it.
    eng::Object* owner = PassLevel::action ? static_cast<eng::Object*>(PassLevel::action) : this;
    eng::TaskRunner::Current().Start(WinFallSequence(eng::Ref<BubbleSpawner>(this)), owner);
}

eng::Task BubbleSpawner::GameOverShootBubble() {
    co_await eng::Wait(kFireworksDelay);
    LevelManager& lm = LevelManager::Instance();
    iOverShootBubbleCount = lm.iBubbleCount;
    iiOverShootBubbleCountIndex = -5;
    iOverShootSweepDir = 1;
    if (lm.iNowSelectLevelIndex > 10000) {
        if (PassLevel* flow = PassLevel::action) flow->StartCoroutine(flow->IECheckWin());
        bFireworksDone = true;
        co_return;
    }
    eng::Node* block = moveObj.get();
    const eng::Vec3 front = SlotPosition(block, "ready1");
    SendToFront(*this, ready_3.get(), front, kQueueToFrontSeconds);
    SendToFront(*this, ready_2.get(), front, kQueueToFrontSeconds);
    if (BubbleObj* b = ready_1.get()) Launch(*this, b);
    ready_1.reset();
    ready_2.reset();
    ready_3.reset();
    PlaySound::Effect("FireworksShoot");

    bmoveaniState = true;
    bool first = true, finishing = false;
    for (;;) {
        co_await eng::Wait(kFireworksPoll);
        if (first) {
            lm.iBubbleCountOver = lm.iBubbleCount;
            first = false;
        }
        if (finishing) break;
        if (lm.iBubbleCount <= 0) {
            finishing = true;
            continue;
        }
        if (bmoveaniState) moveani();
    }
    // The last fireworks are still rising: the end is when they have burst.
    for (double waited = 0; waited < kBurstWaitSeconds; waited += kBurstPoll) {
        const eng::Node* falling = FallParent.get();
        const eng::Node* removing = RemoveParent.get();
        if ((!falling || falling->ChildCount() == 0) && (!removing || removing->ChildCount() == 0) &&
            bmoveaniState)
            break;
        co_await eng::Wait(kBurstPoll);
    }
    bFireworksDone = true;
}

void BubbleSpawner::moveani() {
    bmoveaniState = false;
    PlaySound::Effect("b_shoot");
    LevelManager& lm = LevelManager::Instance();
    lm.CutBubble();
    eng::Node* block = moveObj.get();
    const eng::Vec3 from = SlotPosition(block, "ready2");
    const eng::Vec3 front = SlotPosition(block, "ready1");
    BubbleObj* b = createBall(from, true, -1);
    std::string key = "A";
    if (!lm.gemSpawnChance.empty())
        key =
            lm.gemSpawnChance[eng::Random::Game().Below(static_cast<uint32_t>(lm.gemSpawnChance.size()))].key;
    BUBBLEDATA data;
    data.key = key;
    data.row = data.col = -1;
    b->InitData(data, true, false);
    eng::Node* n = b->node();
    eng::NewSequence()
        ->Append(eng::DOScale(n, kDealShrink, kDealShrinkSeconds)->SetEase(eng::Ease::InOutSine))
        ->AppendInterval(kDealGrowDelay)
        ->Append(eng::DOScale(n, 1.0f, kDealGrowSeconds)->SetEase(eng::Ease::OutSine))
        ->SetTarget(n);
    const eng::Vec3 to{front.x, front.y, from.z};
    const eng::Vec3 mid = GetCenterPost(from, to, kBendDivisor, false);
    eng::Ref<BubbleSpawner> self(this);
    eng::Ref<BubbleObj> ref(b);
    eng::DOPath(n, {mid, to}, kDealTravelSeconds)
        ->SetEase(eng::Ease::Linear)
        ->SetTarget(n)
        ->OnComplete([self, ref] {
            BubbleSpawner* s = self.get();
            if (!s) return;
            s->bmoveaniState = true;
            int& i = iiOverShootBubbleCountIndex;
            if (i > kSweepTop) s->iOverShootSweepDir = -1;
            if (i < -kSweepTop) s->iOverShootSweepDir = 1;
            Launch(*s, ref.get());
        });
}

}  // namespace hexpop
