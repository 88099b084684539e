#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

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

private:
    eng::Ref<eng::Node> LoginObj;
};

}  // namespace hexpop
