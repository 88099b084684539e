/*
 * Fills one store row from the product table and turns a press of its button into a purchase
 * request. Init stores the key, and OnBuy reads it again at each press, so the button stands for
 * the row's current product.
 */
#include "game/features/BuyGoldSon.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/features/OfferScreens.h"
#include "game/profile/PayManager.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "BuyGoldSon";
}

void BuyGoldSon::Init(const std::string& key, const std::string& picture) {
    PayKey = key;
    const PanelBind b(node(), kOwner);
    if (eng::Image* i = b.Image("Icon")) i->SetSprite(picture);
    b.Button("Buy", [this] { OnBuy(); });
    if (eng::Text* t = b.Text("Buy/Text")) t->SetText(ChinaShopPrice::Text(key));
    OfferScreens::Pulse(b.Node("Buy"));
    const ConfigTable& table = DataManager::Instance().dDataChinaPay;
    try {
        // The two reads are shown one after the other: a failure on "igold" leaves the bonus nodes
        // as they were, while one on "zhuanshi2" leaves the count already set.
        if (eng::Text* t = b.Text("Count")) t->SetText(std::to_string(table.Int(key, "igold")));
        const int bonus = table.Int(key, "zhuanshi2");
        if (eng::Node* n = b.Node("Bonus")) n->SetActive(bonus >= 1);
        if (eng::Text* t = b.Text("Bonus/Text")) t->SetText("+" + std::to_string(bonus) + "%");
    } catch (const TableError& e) {
        eng::Log::Error(std::string(kOwner) + ": " + e.what());
    }
}

void BuyGoldSon::OnBuy() {
    // A key the table does not hold ends here, before the sound and the request.
    if (PayKey.empty() || !DataManager::Instance().dDataChinaPay.Has(PayKey)) return;
    UISound::Play("ButtonClick");
    PayManager::Pay(PayKey);
}

}  // namespace hexpop
