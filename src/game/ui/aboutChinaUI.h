#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The about window of the settings drawer: the game's name and version.
class aboutChinaUI : public BaseUI {
public:
    EnumUIType GetUIType() override { return EnumUIType::aboutChinaUI; }
    void OnStart() override;
};

}  // namespace hexpop
