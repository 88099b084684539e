#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The map's novice tasks button: a tap opens the novice tasks panel (NewTask1UI). It removes
// itself when the device is offline or the ten days of the novice tasks are over. Its red dot
// (child "dian") shows while an open day has a task to claim, refreshed every kDotSeconds and
// after a claim.
class NewTask1Icon : public eng::Behaviour {
public:
    static inline NewTask1Icon* action = nullptr;
    static constexpr double kDotSeconds = 1.0;
    static constexpr const char* kDot = "dian";
    static constexpr const char* kTemplate = "Prefabs/UI/Parts/NewTaskIcon";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RefreshDot();
    static void RefreshAll();

private:
    double nextDot_ = 0;
};

}  // namespace hexpop
