#pragma once
#include "game/ui/BaseUI.h"

namespace hexpop {

// The language window of the settings drawer: its title and the languages, the current one
// marked; the language of a run is fixed at start-up.
class LanguageUI : public BaseUI {
public:
    EnumUIType GetUIType() override { return EnumUIType::LanguageUI; }
    void OnStart() override;
};

}  // namespace hexpop
