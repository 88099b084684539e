#pragma once
#include "game/ui/BasePanel.h"

namespace hexpop {

// The exit panel's shared part: quit (button 1) and continue (button 2).
class ExitUIPanelBase : public BasePanel {
public:
    void Start() override;
    virtual void InitUI() {}
    virtual void OnButton1() {}
    virtual void OnButton2() {}
};

}  // namespace hexpop
