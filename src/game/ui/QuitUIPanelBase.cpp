/*
 * Stores the music and sound images and binds the buttons before calling InitUI, because the
 * derived InitUI passes those images to SoundButtonPictures.
 */
#include "game/ui/QuitUIPanelBase.h"

#include "engine/core/Image.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void QuitUIPanelBase::Start() {
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::QuitUI));
    detail.music = b.Image("bg/btnMusic");
    detail.sound = b.Image("bg/btnSound");
    b.Button("bg/btnQuit", [this] { OnButton1(); });
    b.Button("bg/btnContinue", [this] { OnButton2(); });
    b.Button("bg/btnClose", [this] { OnCloseButton(); });
    InitUI();
}

}  // namespace hexpop
