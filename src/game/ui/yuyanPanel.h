#pragma once
#include "game/ui/yuyanPanelBase.h"

namespace hexpop {

// The language panel: its title, and a mark on the language the game runs in. The game's
// language is fixed at start-up, so the language buttons only keep their mark.
class yuyanPanel : public yuyanPanelBase {
public:
    static inline yuyanPanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
};

}  // namespace hexpop
