/*
 * Sells a fill for one barrel. InitUI takes the barrel number from GameUI and derives the icon
 * number, which selects the sprites and the price row, while the texts follow the barrel number.
 * PriceRow therefore needs InitUI to have run, or it names the row of the default icon 1. The
 * barrel itself is looked up afresh through the board at each check and delivery.
 */
#include "game/play/BuyGangUIPanel.h"

#include <string>

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "game/board/BubbleSpawner.h"
#include "game/bubbles/MuTong.h"
#include "game/bubbles/MuTong2.h"
#include "game/play/GameUI.h"
#include "game/profile/GDPType.h"
#include "game/profile/PayManager.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"

namespace hexpop {

int BuyGangUIPanel::IconNumber(int barrel) {
    switch (barrel) {
        case 2:
            return 2;
        case 3:
            return 4;
        case 4:
            return 3;
        case 5:
            return 4;
        // Covers barrel 1 and any unknown number, so the result stays in 1..4 and iIcon - 1 is a
        // valid index into both sprite tables.
        default:
            return 1;
    }
}

MuTong* BuyGangUIPanel::RememberedBarrel() {
    BubbleSpawner* board = BubbleSpawner::Instance;
    eng::Node* n = board ? board->buyskillGang.get() : nullptr;
    return n ? n->GetComponent<MuTong>() : nullptr;
}

void BuyGangUIPanel::Awake() {
    panel = this;
}

void BuyGangUIPanel::OnDestroy() {
    // A newer panel may have registered itself in the meantime; the end of the older one must not
    // clear it.
    if (panel == this) panel = nullptr;
}

void BuyGangUIPanel::InitUI() {
    if (GameUI* ui = GameUI::instance) iGangType = ui->iGangType;
    iIcon = IconNumber(iGangType);
    // Barrel 3 has no booster of its own and repeats barrel 1's texts.
    const std::string n = std::to_string(iGangType == 3 ? 1 : iGangType);
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::BuyGangUI));
    detail.icon2 = b.Image("bg/icon2");
    b.Label("bg/title", "BuyGangTitle" + n);
    b.Label("bg/remark", "BuyGangRemark" + n);
    if (eng::Image* icon = detail.icon.get()) icon->SetSprite(std::string(LGangSprite[iIcon - 1]));
    if (eng::Image* icon = detail.icon2.get()) icon->SetSprite(std::string(LGangSprite2[iIcon - 1]));
}

std::string BuyGangUIPanel::PriceRow() const {
    return "Gang" + std::to_string(iIcon);
}

bool BuyGangUIPanel::CanDeliver() const {
    if (RememberedBarrel()) return true;
    eng::Log::Error("BuyGangUI: the barrel tapped is gone; nothing is sold");
    return false;
}

void BuyGangUIPanel::Deliver(bool diamonds) {
    // Only the diamond price is charged here; a coin or gem purchase goes straight to the fill.
    if (diamonds) PayManager::ExpendGDP(DiamondPrice(), GDPType::BUYGANG, 1, iGangType, true);
    if (MuTong* barrel = RememberedBarrel()) barrel->AddSkill();
}

}  // namespace hexpop
