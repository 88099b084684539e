#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {
class Image;
}

namespace hexpop {

// The scene every scene change passes through: it clears the panel stack, hides the overlay
// and loads the target scene (DataManager.ChangeSceneType), filling its bar as the load goes.
// The scene shows for at least kMinSeconds, so a quick change reads as a deliberate one.
class LoadingScene : public eng::Behaviour {
public:
    static constexpr float kMinSeconds = 0.25f;

    void Start() override;
    void Update() override;
    void StartLoading();

    // Progress of the running load, 0..1.
    float Progress() const;

private:
    std::shared_ptr<eng::SceneLoad> load_;
    eng::Ref<eng::Image> fill_;
    float elapsed_ = 0;
};

}  // namespace hexpop
