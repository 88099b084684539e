/*
 * Drives the pages from one number, page_: Start binds the parts and shows page 1, and each press
 * of the button moves on through ShowPage.
 */
#include "game/ui/playingScript.h"

#include <string>

#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "game/data/BaseUIAnimation.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

void playingScript::Start() {
    const PanelBind b(node(), "wanfaPanel pages");
    text_ = b.Text("text");
    counter_ = b.Text("counter");
    picture_ = b.Image("picture");
    b.Button("btnNext", [this] { OnNext(); });
    b.Label("btnNext/Text", "SettingsBtn9");
    ShowPage(1);
}

// The number is not checked here, so callers keep it within 1..kPages.
void playingScript::ShowPage(int n) {
    page_ = n;
    PanelBind(node(), "wanfaPanel pages").Label("text", "SettingsPlaying" + std::to_string(n));
    if (counter_) counter_->SetText(std::to_string(n) + "/" + std::to_string(kPages));
    if (picture_) picture_->SetSprite(kPicture + std::to_string(n));
}

void playingScript::OnNext() {
    // From page 10 the press shows page 11; on page 11 it closes the panel instead.
    if (page_ >= kPages) {
        UI::Instance().ClosePanel(true, false);
        return;
    }
    ShowPage(page_ + 1);
}

}  // namespace hexpop
