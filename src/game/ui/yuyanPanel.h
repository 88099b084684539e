#pragma once
#include "game/ui/yuyanPanelBase.h"

namespace hexpop {

// The language panel: its title and one button per language, the current one marked. A
// language button switches the game to it at once (every text on screen follows) and keeps
// the choice in the profile.
class yuyanPanel : public yuyanPanelBase {
public:
    static inline yuyanPanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnEnglish() override;
    void OnChinese() override;

private:
    void Choose(const char* language);
    void ShowMarks();
};

}  // namespace hexpop
