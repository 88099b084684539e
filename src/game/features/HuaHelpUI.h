#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The garden's help: how the flower grows, the fortune, the snail and the shop.
class HuaHelpUI : public BaseUI {
public:
    EnumUIType GetUIType() override { return EnumUIType::HuaHelpUI; }
    void OnStart() override;
};

}  // namespace hexpop
