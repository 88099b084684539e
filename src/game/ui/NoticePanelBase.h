#pragma once
#include "game/ui/BasePanel.h"

namespace hexpop {

// The notice panel's shared part: its OK and close buttons.
class NoticePanelBase : public BasePanel {
public:
    void Start() override;
    virtual void InitUI() {}
    virtual void OnOkBtn() {}
    virtual void OnCloseButton();
};

}  // namespace hexpop
