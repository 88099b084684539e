/*
 * Prepares one board square and passes its taps on. Init stores the square number, hides the
 * claimed mark and adds the listener; a tap then looks up the tree for the SignRewardBoard and
 * hands it that number.
 */
#include "game/features/sigimg.h"

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/features/SignRewardBoard.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "sigimg";
}

void sigimg::Init(int square, const char* boxSprite) {
    sid = square;
    const PanelBind b(node(), kOwner);
    eng::Text* number = b.Text("Number");
    if (number) number->SetText(std::to_string(square));
    if (eng::Node* ok = b.Node("ok")) ok->SetActive(false);
    // A null boxSprite means a plain square, which keeps the template's picture and number layout.
    if (boxSprite) {
        if (number) {
            number->SetFontSize(kBoxNumberSize);
            number->node()->SetLocalPosition({0, kBoxNumberY, 0});
        }
        if (auto* img = node()->GetComponent<eng::Image>()) {
            img->SetSprite(boxSprite);
            // Must follow SetSprite, because the native size is that of the current sprite.
            img->SetNativeSize();
        }
    }
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { ClickShow(); });
}

void sigimg::ShowBlank() {
    // Changes the picture only; the size and the number stay as Init left them.
    if (auto* img = node()->GetComponent<eng::Image>()) img->SetSprite(nullSp);
}

void sigimg::ShowClaimed() {
    if (eng::Node* ok = node()->FindChild("ok")) ok->SetActive(true);
}

void sigimg::ClickShow() {
    if (auto* board = node()->GetComponentInParent<SignRewardBoard>()) board->ClickSignShowBox(sid);
}

}  // namespace hexpop
