#pragma once
#include "game/ui/BasePanel.h"
#include "game/ui/set1PanelDetail.h"

namespace hexpop {

class PanelBind;

// The settings panel's shared part: binds the template's parts and routes its buttons to the
// handlers, then InitUI fills it.
class set1PanelBase : public BasePanel {
public:
    set1PanelDetail detail;

    void Start() override;
    virtual void InitUI() {}

    virtual void OnS_PushBtn() {}
    virtual void OnS_SaveBtn() {}
    virtual void OnS_LoadBtn() {}
    virtual void OnS_wanfa() {}
    virtual void OnS_lianxi() {}
    virtual void OnS_yuyan() {}
    virtual void OnS_zhengce1() {}
    virtual void OnS_fuwu1() {}
    virtual void OnFaceBookBtn() {}
    virtual void OnCloseButton();

protected:
    void Bind(const PanelBind& b);
};

}  // namespace hexpop
