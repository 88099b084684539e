#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The VIP window (window type Vip7UI, template "Prefabs/UI/Vip7UI", from the map's VIP button):
// what the VIP week gives each day (DataManager::Vip7Rewards) and its longer aim line, with the
// store purchase of "VipPlayer" on a pulsing button; while the week runs the button gives way
// to its last day.
class Vip7UI : public BaseUI {
public:
    static inline Vip7UI* instance = nullptr;
    static constexpr const char* kProduct = "VipPlayer";
    static constexpr double kTickSeconds = 1.0;

    EnumUIType GetUIType() override { return EnumUIType::Vip7UI; }
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnRelease() override;
    void OnDestroy() override;
    void OnBuy();
    // "yyyyMMdd" as "yyyy-MM-dd"; another text as it is.
    static std::string ShownDay(const std::string& stamp);

private:
    void Refresh();
    double sinceTick_ = 0;
};

}  // namespace hexpop
