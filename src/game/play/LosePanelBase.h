#pragma once
#include "game/play/LosePanelDetail.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// The lose panel's shared part: its references, the restart and close buttons.
class LosePanelBase : public BasePanel {
public:
    LosePanelDetail detail;

    void Start() override;
    virtual void InitUI() {}
    virtual void OnRestart() {}
    virtual void OnCloseButton() {}
};

}  // namespace hexpop
