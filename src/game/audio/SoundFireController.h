#pragma once
#include <memory>

#include "engine/core/AudioSource.h"
#include "engine/core/Component.h"

namespace hexpop {

// The looping sound of a burning barrel booster. One persistent instance (`action`); a second
// copy destroys itself.
class SoundFireController : public eng::Behaviour {
public:
    static inline SoundFireController* action = nullptr;
    static constexpr const char* kClipPath = "Audio/fire_loop";

    void Awake() override;
    void OnDestroy() override;

    // Starts the loop unless it already runs.
    void play();
    void stop();
    bool isPlaying() const { return source_ && source_->IsPlaying(); }
    // Follows the effect gain of the sound player (its volume, 0 while effects are off).
    void SetVolume(float v);

private:
    std::unique_ptr<eng::AudioSource> source_;
};

}  // namespace hexpop
