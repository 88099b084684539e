/*
 * Sells one in-level booster, chosen by the button number that is read once when the panel fills
 * itself. The stock type derived from it then drives the texts, the price row and the reward, so a
 * later change of the button number does not alter the sale.
 */
#include "game/play/BuySkillUIChinaPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Image.h"
#include "game/data/DataManager.h"
#include "game/play/Booster.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/GDPType.h"
#include "game/profile/PayManager.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void BuySkillUIChinaPanel::Awake() {
    panel = this;
}

void BuySkillUIChinaPanel::OnDestroy() {
    if (panel == this) panel = nullptr;
}

void BuySkillUIChinaPanel::InitUI() {
    // Clamping keeps the icon index in range: 0 becomes button 1 and 5 becomes button 3. Button 2
    // gives stock type 5, the row "GameSkill5" and the icon "Img/ui/booster_5".
    const int button = std::clamp(DataManager::iSkillOpenType, 1, Booster::kButtons);
    iSkillType = Booster::ButtonType(button);
    const PanelBind b(node(), UIPanelTypeName(UIPanelType::BuySkillUIChina));
    const std::string n = std::to_string(iSkillType);
    b.Label("bg/title", "BuySkillTitle" + n);
    b.Label("bg/remark", "BuySkillRemark" + n);
    if (eng::Image* icon = detail.icon.get()) icon->SetSprite(std::string(kIcon[button - 1]));
}

std::string BuySkillUIChinaPanel::PriceRow() const {
    return "GameSkill" + std::to_string(iSkillType);
}

void BuySkillUIChinaPanel::Deliver(bool diamonds) {
    // Coins and gems were already deducted by the caller.
    if (diamonds) PayManager::ExpendGDP(DiamondPrice(), GDPType::BUGDAOJU, 1, 0, true);
    // Reward codes 7..9 credit boosters 4..6.
    ChinaPay::addRewardAll(iSkillType + 3, 1, diamonds);
    PayManager::LoadSkill(100);
}

}  // namespace hexpop
