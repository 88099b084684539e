/*
 * Builds a gift pack's row from its index. Init derives the product key, fills the picture, name
 * and price, passes the key to the buy button, and then creates an entry for each reward that
 * Contents parses from the product table. A broken contents cell costs the row its entries and
 * nothing else.
 */
#include "game/features/ShopLibao.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/features/BuyGem.h"
#include "game/profile/ChinaPay.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/rules/GiftRewards.h"
#include "game/ui/PanelBind.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "ShopLibao";
}

RewardList ShopLibao::Contents(const std::string& key) {
    RewardList out;
    std::string bad;
    // On failure Parse leaves the offending entry in bad, which the message quotes so the table
    // can be corrected.
    if (!GiftRewards::Parse(DataManager::Instance().dDataChinaPay.Cell(key, "sdata"), out, bad))
        throw TableError("ChinaPay row \"" + key + "\" column sdata: entry \"" + bad +
                         "\" is not code|amount");
    return out;
}

void ShopLibao::Init(int index) {
    iLibaoIndex = index;
    key = kKeyBase + std::to_string(index);
    const PanelBind b(node(), kOwner);
    if (eng::Image* i = b.Image("Icon")) i->SetSprite(kIconBase + std::to_string(index));
    b.Label("Name", "ChinaShopLibao" + std::to_string(index));
    if (eng::Text* t = b.Text("Buy/MoneyText")) t->SetText(ChinaShopPrice::Text(key));
    // The button component buys by its own key, so it must receive this pack's key or it would
    // keep the template's.
    if (eng::Node* buy = b.Node("Buy"))
        if (auto* gem = buy->GetComponent<BuyGem>()) gem->key = key;
    eng::Node* father = b.Node("father");
    if (!father) return;
    RewardList contents;
    try {
        contents = Contents(key);
    } catch (const TableError& e) {
        eng::Log::Error(std::string("shop: ") + e.what());
        return;
    }
    for (size_t i = 0; i < contents.size(); ++i) {
        eng::Node* n = eng::Instantiate(kEntryTemplate, father);
        // Positions come from i, so an entry that cannot be created leaves a gap and the others
        // keep their places.
        if (!n) continue;
        const int column = static_cast<int>(i % kPerLine), line = static_cast<int>(i / kPerLine);
        n->SetLocalPosition(
            {(column - (kPerLine - 1) / 2.0f) * kEntryPitchX, kEntryTopY - line * kEntryPitchY, 0});
        const PanelBind e(n, kOwner);
        if (eng::Image* icon = e.Image("Icon"))
            icon->SetSprite(kRewardIconBase + std::to_string(contents[i].first));
        if (eng::Text* t = e.Text("Text")) t->SetText("x" + std::to_string(contents[i].second));
    }
}

}  // namespace hexpop
