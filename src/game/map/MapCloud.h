#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace hexpop {

// The cloud bank over a map: a veil and drifting puffs covering the view, with the animations
// the map plays by name, "map" + n + "_static" (a slow drift, looped) and "map" + n + "_unlock"
// (the bank parts and fades, once) for n = 1..20; n shifts the drift of each puff so that
// neighbouring maps' banks differ. Built from the template kTemplate (a veil and puffs named
// "puff1" ...); the puffs' template places are their resting places.
class MapCloud : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "Prefabs/Map/Cloud";
    static constexpr int kVariants = 20;
    static constexpr const char* kVeil = "veil";
    static constexpr float kDriftPixels = 18;          // layout pixels each way
    static constexpr float kDriftSeconds = 3.2f;       // one way, the first puff
    static constexpr float kDriftStepSeconds = 0.45f;  // longer for each later puff
    static constexpr float kPartPixels = 900;          // how far a puff leaves
    static constexpr float kPartSeconds = 1.4f, kVeilFadeSeconds = 1.0f;
    static constexpr float kUnlockSeconds = 1.5f;  // the unlock clip's length

    // The clip names of map m (0-based): the looping bank ("2" shows as "3") and its parting.
    static std::string StaticClip(int iMapID);
    static std::string UnlockClip(int iMapID);

    void Awake() override;
    // Plays a clip; false (logged) for a name that is no cloud clip. onEnd runs once when an
    // unlock clip has played.
    bool Play(const std::string& clip, bool loop, std::function<void()> onEnd = {});
    const std::string& currentClip() const { return clip_; }

private:
    struct Puff {
        eng::Ref<eng::Node> node;
        eng::Vec3 rest;
    };
    void Stop();

    std::vector<Puff> puffs_;
    eng::Ref<eng::Image> veil_;
    std::string clip_;
};

}  // namespace hexpop
