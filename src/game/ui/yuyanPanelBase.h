#pragma once
#include "game/ui/BasePanel.h"
#include "game/ui/yuyanPanelDetail.h"

namespace hexpop {

// The language panel's shared part: binds its parts and its close and language buttons.
class yuyanPanelBase : public BasePanel {
public:
    yuyanPanelDetail detail;

    void Start() override;
    virtual void InitUI() {}
    virtual void OnEnglish() {}
    virtual void OnChinese() {}
    virtual void OnCloseButton();
};

}  // namespace hexpop
