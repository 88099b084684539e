/*
 * Sets up the button once in Start and forwards its tap to SignInMap; no condition for opening the
 * board is tested here.
 */
#include "game/features/qiandaoBtn.h"

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "game/core/InitGame.h"
#include "game/features/SignInMap.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void qiandaoBtn::Start() {
    const PanelBind b(node(), "qiandaoBtn");
    // Without bEnios the template's own picture stays.
    if (InitGame::bEnios)
        if (eng::Image* img = b.Image("ImgDown")) img->SetSprite(Spen);
    b.Label("Text", "SignBtn31");
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { ClickSign31(); });
}

void qiandaoBtn::ClickSign31() {
    SignInMap::ClickSign31();
}

}  // namespace hexpop
