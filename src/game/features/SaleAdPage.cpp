/*
 * Does the work common to the offer panels, without state of its own. A panel calls Show when it
 * starts, Buy from its button and AfterClose when it exits. Where AfterClose leads depends on
 * marks left in DataManager before the offer opened.
 */
#include "game/features/SaleAdPage.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/play/LevelEntry.h"
#include "game/profile/PayManager.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISound.h"

namespace hexpop {

bool SaleAdPage::Show(eng::Node* root, const std::string& key, const std::string& owner) {
    const PanelBind b(root, owner);
    const std::string picture = kPictureBase + key;
    if (key.empty() || !eng::Resources::Resolve(picture, {".png"})) {
        eng::Log::Error(owner + ": no offer \"" + key + "\" to show (no picture " + picture + ")");
        return false;
    }
    if (eng::Image* i = b.Image("bg")) {
        i->SetSprite(picture);
        i->node()->SetSize({kPictureWidth, kPictureHeight});
    }
    b.Label("bg/title", "SaleAdTitle_" + key);
    // A key without a price row leaves the button text alone; SaleAdUIPanel writes the labels of
    // its own two keys after this call.
    if (DataManager::Instance().dDataChinaPay.Has(key))
        if (eng::Text* t = b.Text("bg/btnBuy/Text")) t->SetText(ChinaShopPrice::Text(key));
    return true;
}

void SaleAdPage::Buy(const std::string& key) {
    if (!DataManager::Instance().dDataChinaPay.Has(key)) return;
    UISound::Play("ButtonClick");
    PayManager::Pay(key);
}

void SaleAdPage::AfterClose() {
    DataManager& dm = DataManager::Instance();
    if (dm.PlayGameOpenSale) {
        // Cleared before the level starts, so a later offer's close does not start a level again.
        dm.PlayGameOpenSale = false;
        LevelEntry::Start(LevelManager::Instance().iNowSelectLevelIndex);
        return;
    }
    // With no mark set the panel simply closes and the game stays where it is.
    if (!dm.SaleChangeMapWin && !dm.SaleChangeMapLose) return;
    dm.SaleChangeMapWin = false;
    dm.SaleChangeMapLose = false;
    UIManager::Instance().CloseUIAll();
    LevelEntry::Home();
}

}  // namespace hexpop
