#pragma once
#include <any>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "game/core/EnumUIType.h"

namespace hexpop {

enum class EnumObjectState { None = 0, Initial = 1, Loading = 2, Ready = 3, Disabled = 4, Closing = 5 };

// One open window of the window manager. Created by the manager from its template, it loads
// (Loading), becomes Ready a frame later and updates while Ready; CloseUI plays its close and
// hands it back to the manager, which releases it (Closing) and destroys it.
class BaseUI : public eng::Behaviour {
public:
    using StateHandler =
        std::function<void(BaseUI* sender, EnumObjectState newState, EnumObjectState oldState)>;

    static constexpr const char* kPanel = "Panel";
    static constexpr const char* kMask = "mask";
    // Open animation: the panel drops from y = kOpenFromY past its place and settles.
    static constexpr float kOpenFromY = 1500;
    static constexpr float kOpenOvershootY = -50;
    static constexpr float kOpenDropSeconds = 0.2f;
    static constexpr float kOpenSettleSeconds = 0.1f;

    // The window's type; a window template that does not say is TestOne.
    virtual EnumUIType GetUIType() { return uiType_; }
    virtual void SetDepthToTop() {}
    virtual void OnStart() {}
    virtual void OnAwake();
    virtual void OnUpdate(float deltaTime) {}
    virtual void OnRelease();
    virtual void OnPlayOpenUIAudio() {}
    virtual void OnPlayCloseUIAudio() {}
    virtual void SetUI(const std::vector<std::any>& uiParams) {}
    virtual void SetUIparam(const std::vector<std::any>& uiParams) {}
    virtual void OnLoadData() {}

    EnumObjectState state() const { return state_; }
    void SetState(EnumObjectState s);
    // Subscribers of every state change (the manager's release handler among them).
    std::vector<StateHandler> StateChanged;

    // Set by the window manager before the window starts.
    void SetUIType(EnumUIType t) { uiType_ = t; }

    void Release();
    void SetUIWhenOpening(const std::vector<std::any>& uiParams);
    // Zero wait, then OnLoadData and Ready when still loading.
    eng::Task AsyncOnLoadData();
    // Closes the window from inside: its close sound and animation, then the manager closes
    // it by type and the follow-up rules run.
    void CloseUI(bool bDouble = false, bool bOpenOther = false, bool bChangeScenes = false);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlayOpenAnimation();

    EnumObjectState state_ = EnumObjectState::None;
    EnumUIType uiType_ = EnumUIType::TestOne;
    bool closing_ = false;
};

}  // namespace hexpop
