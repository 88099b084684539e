#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace hexpop {

// The scene every scene change passes through: it clears the panel stack, hides the overlay
// and loads the target scene (DataManager.ChangeSceneType).
class LoadingScene : public eng::Behaviour {
public:
    void Start() override;
    void Update() override;
    void StartLoading();

    // Progress of the running load, 0..1.
    float Progress() const;

private:
    std::shared_ptr<eng::SceneLoad> load_;
};

}  // namespace hexpop
