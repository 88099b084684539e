// Clearing the overlays of a bubble: its cloud, its spider web and its lock; and the web a
// spider puts on it.
#include "engine/core/Task.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/BubbleObjRemove.h"
#include "game/bubbles/ObstacleFx.h"
#include "game/bubbles/RemoveSound.h"

namespace hexpop {

namespace {

void WebSound(const char* key) {
    if (SoundController* s = SoundController::instance) s->play(key, SoundController::kDefaultInterval);
}

}  // namespace

void BubbleObj::PlayRemoveCloud() {
    if (!fx_cloud_obj || fxCloudIsRemove) return;
    Kill(fx_cloud_obj);
    fxCloudIsRemove = true;
    eng::Node* puff;
    if (isRemove) {
        // A bubble that is popping vanishes at once: its puff stays where it was, on the effect
        // layer.
        BubbleSpawner* board = BubbleSpawner::Instance;
        puff = BubbleObjFx::Spawn(ObstacleFx::fx_cloud_remove, board ? board->FXParent.get() : nullptr);
        const eng::Vec3 p = node()->position();
        puff->SetPosition({p.x, p.y, p.z - ObstacleFx::kOverlayNearer});
    } else {
        puff = SpawnChild(ObstacleFx::fx_cloud_remove, ObstacleFx::kOverlayNearer);
    }
    eng::Object::Destroy(puff, ObstacleFx::kCloudRemoveSeconds);
}

void BubbleObj::PlayRemoveGanran() {
    if (!fx_ganran_obj || fxganranIsRemove || mBubbleData.key == "G") return;
    PlayFX(ObstacleFx::fx_ganran_remove, ObstacleFx::kWebRemoveSeconds, false);
    Kill(fx_ganran_obj);
    fxganranIsRemove = true;
    WebSound("b_spider_web_destroy");
}

void BubbleObj::PlayRemoveGround(float time) {
    if (time <= 0) {
        PlayRemoveCloud();
        PlayRemoveGanran();
        return;
    }
    auto later = [](BubbleObj* self, float wait) -> eng::Task {
        co_await eng::Wait(wait);
        self->PlayRemoveCloud();
        self->PlayRemoveGanran();
    };
    StartCoroutine(later(this, time));
}

void BubbleObj::removesuo() {
    if (!fx_suo_obj) return;
    Kill(fx_suo_obj);
    PlayFX(BubbleObjRemove::fx_suo_1_remove, BubbleObjRemove::kLockSeconds, false);
}

void BubbleObj::AddTop() {
    if (fx_ganran_obj) return;
    fxganranIsRemove = false;
    fx_ganran_obj = SpawnChild(fx_ganran, ObstacleFx::kOverlayNearer);
}

}  // namespace hexpop
