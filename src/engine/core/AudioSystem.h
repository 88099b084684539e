#pragma once
#include "engine/core/Audio.h"
#include "engine/core/GameTime.h"
#include "engine/core/World.h"

namespace eng {

// Advances the installed sound device by one frame of real time after every frame's LateUpdate:
// finished voices are recycled and the silent device's sources reach their ends. Whatever plays
// sound makes sure it exists with World::GetSystem<AudioSystem>().
class AudioSystem final : public WorldSystem {
public:
    void LateFrame() override {
        if (Audio::Installed()) Audio::Device().Update(GameTime::kFrameSeconds);
    }
};

}  // namespace eng
