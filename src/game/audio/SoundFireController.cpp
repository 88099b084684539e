/*
 * Keeps one looping source, made in Awake and given its clip on the first play. While eng::Audio
 * is not installed the source stays null, and play, stop and SetVolume do nothing.
 */
#include "game/audio/SoundFireController.h"

#include "engine/core/Audio.h"
#include "engine/core/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"

namespace hexpop {

void SoundFireController::Awake() {
    if (action && action != this) {
        eng::Object::Destroy(node());
        return;
    }
    action = this;
    node()->world()->DontDestroyOnLoad(node());
    node()->world()->GetSystem<eng::AudioSystem>();
    if (!eng::Audio::Installed()) return;
    source_ = eng::Audio::CreateSource();
    source_->SetLoop(true);
    // Starts at the current effect gain, or at full gain when no sound player exists yet.
    SetVolume(SoundController::instance ? SoundController::instance->soundGain() : 1.0f);
}

void SoundFireController::OnDestroy() {
    // A duplicate being destroyed must leave the surviving instance published.
    if (action == this) action = nullptr;
}

void SoundFireController::play() {
    if (!source_ || source_->IsPlaying()) return;
    // After a failed load the clip stays unset, so the next play tries again.
    if (!source_->clip()) {
        try {
            source_->SetClip(eng::Audio::LoadClip(kClipPath));
        } catch (const eng::ResourceError& e) {
            eng::Log::Error(std::string("LoadAudio error = ") + e.what());
            return;
        }
    }
    source_->Play();
}

void SoundFireController::stop() {
    if (source_) source_->Stop();
}

void SoundFireController::SetVolume(float v) {
    if (source_) source_->SetGain(v);
}

}  // namespace hexpop
