#pragma once
#include "game/ui/BasePanel.h"

namespace hexpop {

// The how-to-play panel's shared part: its title and close button; the pages run themselves
// (playingScript).
class wanfaPanelBase : public BasePanel {
public:
    void Start() override;
    virtual void InitUI() {}
    virtual void OnCloseButton();
};

}  // namespace hexpop
