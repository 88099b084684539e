/*
 * Binds the panel's scene references and its close button, then lets the derived panel fill them
 * through InitUI. Closing goes through the virtual OnCloseButton, so a derived panel can change
 * it.
 */
#include "game/map/MapRewardUIPanelBase.h"

#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void MapRewardUIPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::MapRewardUI));
    detail.title = b.Text("bg/title");
    detail.remark1 = b.Text("bg/remark1");
    detail.remark2 = b.Text("bg/remark2");
    detail.starText = b.Text("bg/StarText");
    detail.bar = b.Image("bg/bar/fill");
    detail.starIcon = b.Image("bg/StarIcon");
    detail.rowGroup = b.Node("bg/Rows");
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    // Must stay last: InitUI reads the references bound above.
    InitUI();
}

void MapRewardUIPanelBase::OnCloseButton() {
    UI::Instance().ClosePanel(true, false);
}

}  // namespace hexpop
