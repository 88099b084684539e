/*
 * Connects the settings template to the code: Bind stores the scene references in detail and
 * attaches the button handlers, and Start calls InitUI only after that, since the derived panel
 * fills those references there. The handlers are virtual, so a press reaches the derived panel's
 * override.
 */
#include "game/ui/set1PanelBase.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void set1PanelBase::Bind(const PanelBind& b) {
    detail.uid = b.Text("bg/uid");
    detail.pushCheck = b.Node("bg/btnPush/check");
    detail.music = b.Image("bg/btnMusic");
    detail.sound = b.Image("bg/btnSound");
    // The lambdas hold a plain pointer to this panel, so they must not run after it is destroyed.
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    b.Button("bg/btnPush", [this] { OnS_PushBtn(); });
    b.Button("bg/btnSave", [this] { OnS_SaveBtn(); });
    b.Button("bg/btnLoad", [this] { OnS_LoadBtn(); });
    b.Button("bg/btnWanfa", [this] { OnS_wanfa(); });
    b.Button("bg/btnLianxi", [this] { OnS_lianxi(); });
    b.Button("bg/btnYuyan", [this] { OnS_yuyan(); });
    b.Button("bg/btnZhengce", [this] { OnS_zhengce1(); });
    b.Button("bg/btnFuwu", [this] { OnS_fuwu1(); });
    b.Button("bg/btnFacebook", [this] { OnFaceBookBtn(); });
}

void set1PanelBase::Start() {
    Bind(PanelBind(node(), UIPanelTypeName(UIPanelType::set1Panel)));
    InitUI();
}

void set1PanelBase::OnCloseButton() {
    UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
