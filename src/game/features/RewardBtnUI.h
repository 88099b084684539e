#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseUI.h"

namespace eng {
class Node;
}

namespace hexpop {

// The reward chooser (window type RewardBtnUI, the map's sign-in button): the daily tasks, the
// 31-day board and the redeem code. A choice is left in DataManager.NextOpenUI and the chooser
// closes; the window manager then opens it (WindowFollowUps). A choice whose window is not
// built yet shows disabled. Its dot follows the map's weekly marks (SignInMap::isCanQiandao).
class RewardBtnUI : public BaseUI {
public:
    static inline RewardBtnUI* action = nullptr;

    EnumUIType GetUIType() override { return EnumUIType::RewardBtnUI; }
    void Awake() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

    void ClickBtn1();
    void ClickBtn2();
    void ClickBtn3();
    // A window type whose template exists.
    static bool Built(EnumUIType type);

private:
    void Choose(EnumUIType next);
    eng::Ref<eng::Node> dian;
    bool chosen_ = false;
};

}  // namespace hexpop
