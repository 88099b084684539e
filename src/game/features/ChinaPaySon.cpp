/*
 * Fills a diamond row of the shop from the product table and hands the product key to the BuyGem
 * on its "Buy" node, which starts the purchase. Init has to run first; Refresh may then be
 * repeated to bring the ribbon up to date, and does nothing while there is no key.
 */
#include "game/features/ChinaPaySon.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/features/BuyGem.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "ChinaPaySon";
}

void ChinaPaySon::Init(int n) {
    indexiap = n;
    key = kKeyBase + std::to_string(n);
    const PanelBind b(node(), kOwner);
    if (eng::Image* i = b.Image("Icon")) i->SetSprite(kIconBase + std::to_string(n));
    b.Label("LeftImg/Text", "ChinaShopFirst");
    try {
        const ConfigTable& table = DataManager::Instance().dDataChinaPay;
        // Both numbers are read before either is shown, so a failed read never leaves the row half
        // updated. The return in the handler also skips handing the key to BuyGem.
        const int diamonds = table.Int(key, "zhuanshi1");
        const int bonus = table.Int(key, "zhuanshi2");
        if (eng::Text* t = b.Text("Money1")) t->SetText(std::to_string(diamonds));
        // Without a bonus the plate is hidden, and the text set below goes unseen.
        if (eng::Node* plate = b.Node("Money2")) plate->SetActive(bonus >= 1);
        if (eng::Text* t = b.Text("Money2/Text")) t->SetText("+" + std::to_string(bonus) + "%");
    } catch (const TableError& e) {
        eng::Log::Error(std::string("shop: ") + e.what() + "; the row sells nothing");
        return;
    }
    if (eng::Text* t = b.Text("Buy/Money3")) t->SetText(ChinaShopPrice::Text(key));
    if (eng::Node* buy = b.Node("Buy"))
        if (auto* gem = buy->GetComponent<BuyGem>()) gem->key = key;
    Refresh();
}

void ChinaPaySon::Refresh() {
    if (key.empty()) return;
    if (eng::Node* n = PanelBind(node(), kOwner).Node("LeftImg"))
        n->SetActive(DataManager::Instance().GetUserDataI("PAY" + key) != 1);
}

}  // namespace hexpop
