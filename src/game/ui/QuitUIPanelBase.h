#pragma once
#include "game/ui/BasePanel.h"
#include "game/ui/QuitUIPanelDetail.h"

namespace hexpop {

// The level-quit panel's shared part: quit (button 1), continue (button 2) and close.
class QuitUIPanelBase : public BasePanel {
public:
    QuitUIPanelDetail detail;

    void Start() override;
    virtual void InitUI() {}
    virtual void OnButton1() {}
    virtual void OnButton2() {}
    virtual void OnCloseButton() { OnButton2(); }
};

}  // namespace hexpop
