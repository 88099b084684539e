/*
 * Plays the splash as one coroutine over nodes bound by name in Start. Missing images, logo and
 * loading text are skipped, and the percentage count sets the length of the wait. With the present
 * constants the scene changes about 4 seconds after the start: 0.5 delay, 3 counting, 0.5 cover.
 */
#include "game/ui/SplashManager.h"

#include <cmath>
#include <string>

#include "engine/core/Ease.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void SplashManager::Start() {
    const PanelBind b(node(), "SplashManager");
    cover_ = b.Image("cover");
    fill_ = b.Image("bar/fill");
    logo_ = b.Node("logo");
    loading_ = b.Text("loading");
    percentLabel_ = b.Text("percent");
    if (cover_) cover_->SetAlpha(1);
    if (fill_) fill_->SetFillAmount(0);
    StartCoroutine(Run());
}

eng::Task SplashManager::Run() {
    co_await eng::Wait(kStartDelay);
    if (cover_) eng::DOFade(cover_.get(), 0, static_cast<float>(kCoverSeconds));
    if (fill_)
        eng::DOFillAmount(fill_.get(), 1, static_cast<float>(kFillSeconds))->SetEase(eng::Ease::Linear);
    if (logo_) {
        // The pulse is relative to the template's scale: {1, 1, 1} swings to {1.05, 1.08, 1} and
        // back.
        const eng::Vec3 s = logo_->localScale();
        eng::DOScale(logo_.get(), {s.x * kLogoPulseX, s.y * kLogoPulseY, s.z}, kLogoPulseSeconds)
            ->SetEase(eng::Ease::InOutSine)
            ->SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (loading_) eng::DOFade(loading_.get(), 0, kTextBlinkSeconds)->SetLoops(-1, eng::LoopType::Yoyo);
    if (SoundController::instance) SoundController::instance->playMusic(0);
    // The tween's callbacks hold a Ref instead of `this`, so they can tell when the component has
    // gone.
    eng::Ref<SplashManager> self(this);
    auto count = eng::DOTo(
        node(), [self] { return self ? static_cast<float>(self->percent_) : 0.0f; },
        [self](float v) {
            if (!self) return;
            // Rounds to the nearest whole number: 49.6 shows as "50%".
            self->percent_ = static_cast<int>(std::lround(v));
            if (self->percentLabel_) self->percentLabel_->SetText(std::to_string(self->percent_) + "%");
        },
        100.0f, static_cast<float>(kFillSeconds));
    count->SetEase(eng::Ease::Linear);
    co_await eng::TweenDone(count);
    if (cover_) {
        auto fade = eng::DOFade(cover_.get(), 1, static_cast<float>(kCoverSeconds));
        co_await eng::TweenDone(fade);
    }
    node()->world()->LoadScene(kNextScene);
}

}  // namespace hexpop
