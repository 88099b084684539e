#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class Node;
}  // namespace eng

namespace hexpop {

// The loading overlay: one persistent instance that covers the screen from the moment a scene
// change is requested until the loading scene starts. Its first showing is the first screen
// of the run (DataManager.bLogo_).
class LoadingSceneUI : public eng::Behaviour {
public:
    static inline LoadingSceneUI* action = nullptr;
    static constexpr const char* kLoginObj = "LoginObj";
    static constexpr float kShowSeconds = 0.2f;

    void Awake() override;
    void OnDestroy() override;

    void ShowLoadingSceneUI();
    void HideLoadingSceneUI();
    bool IsShown() const;
    // The scene that just started hands over its camera: the overlay's canvas is laid out at
    // that camera's scale (as the scene's own HUD is) while the camera lives.
    void ChangeCanvasCamera(eng::Camera* camera);

private:
    eng::Ref<eng::Node> LoginObj;
};

}  // namespace hexpop
