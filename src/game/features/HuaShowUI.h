#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The announcement of a garden period on the map (once per period, UserManager.bOpenHuaUI): the
// garden is open until the period's last day; its button goes to the garden.
class HuaShowUI : public BaseUI {
public:
    EnumUIType GetUIType() override { return EnumUIType::HuaShowUI; }
    void OnStart() override;
    void ClickGo();
};

}  // namespace hexpop
