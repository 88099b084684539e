// The flying elf's clips.
#include <utility>

#include "game/bubbles/BubbleObj.h"
#include "game/bubbles/BubbleObjFx.h"

namespace hexpop {

namespace {

constexpr const char* kReady = "elfin_ready";
constexpr const char* kFly = "elfin_Fly";
constexpr const char* kHit = "elfin_hit";
constexpr const char* kStatic = "elfin_Static";

}  // namespace

bool BubbleObj::FlyReady(std::function<void()> onEnd) {
    return BubbleObjFx::PlayOnce(fx_flyobj_.get(), kReady, std::move(onEnd));
}

// The wing beat is a short loop of the content; it keeps beating for the whole flight.
void BubbleObj::Fly2() {
    BubbleFlyAnimationflying();
}

void BubbleObj::BubbleFlyAnimationFlyStop() {
    eng::Node* figure = fx_flyobj_.get();
    BubbleObjFx::PlayOnce(figure, kHit, {});
    BubbleObjFx::Queue(figure, kStatic, true);
}

void BubbleObj::BubbleFlyAnimationStatic() {
    BubbleObjFx::Loop(fx_flyobj_.get(), kStatic);
}

void BubbleObj::BubbleFlyAnimationflying() {
    BubbleObjFx::Loop(fx_flyobj_.get(), kFly);
}

}  // namespace hexpop
