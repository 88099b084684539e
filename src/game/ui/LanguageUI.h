#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseUI.h"

namespace hexpop {

// The language window of the settings drawer: its title and one button per language, the
// current one marked. A language button switches the game to it at once and keeps the choice
// in the profile; OK and close close the window.
class LanguageUI : public BaseUI {
public:
    EnumUIType GetUIType() override { return EnumUIType::LanguageUI; }
    void OnStart() override;

private:
    void Choose(const char* language);
    void ShowMarks();
    eng::Ref<eng::Node> checkEnglish_, checkChinese_;
};

}  // namespace hexpop
