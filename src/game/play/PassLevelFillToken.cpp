// A popped fill bubble's token: it flies from the bubble to the barrel the bubble showed. The
// barrel's charge does not change.
#include <cmath>

#include "engine/core/Tween.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/ObstacleFx.h"
#include "game/play/PassLevel.h"

namespace hexpop {

void PassLevel::playTianChong(BubbleObj* obj, int index) {
    const int slot = MuTong::ChargeBarrel(index);
    MuTong* barrel = slot >= 0 ? MuTong::PowerUp[slot].get() : nullptr;
    if (!obj || !barrel) return;
    // The token flies in the space of the barrels' parent, so it rides with the view as they do.
    eng::Node* parent = barrel->node()->parent();
    eng::Node* token = BubbleObjFx::Spawn(ObstacleFx::tianchongfly1, parent);
    const eng::Vec3 at = obj->node()->position();
    token->SetPosition({at.x, at.y, at.z - ObstacleFx::kDotNearer});
    idiaoluoCount += 1;

    const eng::Vec3 s = token->localPosition();
    const eng::Vec3 nudged{s.x + ObstacleFx::kTokenNudgeX, s.y + ObstacleFx::kTokenNudgeY, s.z};
    const eng::Vec3 b = barrel->node()->localPosition();
    const eng::Vec3 end{b.x, b.y, s.z};
    const eng::Vec3 bend = BubbleSpawner::GetCenterPost(nudged, end, ObstacleFx::kTokenBendDivisor, false);
    const float d = std::hypot(end.x - s.x, end.y - s.y) * ObstacleFx::kPixelsPerUnit;
    const float seconds = (d - ObstacleFx::kTokenDistance) / ObstacleFx::kTokenSpeed + ObstacleFx::kTokenBase;
    eng::Ref<eng::Node> ref(token);
    eng::DOPath(token, {nudged, bend, end}, seconds, true)->SetEase(eng::Ease::InSine)->OnComplete([ref] {
        if (eng::Node* t = ref.get()) eng::Object::Destroy(t, ObstacleFx::kTokenRest);
    });
}

}  // namespace hexpop
