/*
 * Fills one item row of the shop and passes a tap on to the purchase panel. Awake wires the tap
 * and the fixed labels; SetType then reads the item's row and sets everything that depends on it.
 * The currency chosen there is kept in bGBBuy, because ClickBuy needs it again. Item id and
 * currency reach the purchase panel through DataManager.
 */
#include "game/features/ShopDaoju.h"

#include <exception>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/features/BuyDaojuItem.h"
#include "game/features/ChinaShopList.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UI.h"
#include "game/ui/UISound.h"

namespace hexpop {
namespace {
constexpr const char* kOwner = "ShopDaoju";
}

void ShopDaoju::Awake() {
    const PanelBind b(node(), kOwner);
    // The button sits on the row's own node, so the whole item takes the tap, not just its Buy
    // part.
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { ClickBuy(); });
    b.Label("Buy/Label", "ChinaShopUI11");
    b.Label("Day/Text", "ChinaShopUI10");
}

void ShopDaoju::SetType(int id) {
    iType = id;
    const PanelBind b(node(), kOwner);
    BuyDaojuItem item;
    try {
        item = BuyDaojuItem::Read(id);
    } catch (const std::exception& e) {
        // The error stops here, so one bad table row hides one item and the caller can go on with
        // the others.
        eng::Log::Error(std::string("shop: ") + e.what() + "; the item is not shown");
        node()->SetActive(false);
        return;
    }
    // Decided before the prices below, since both prices and the currency icon depend on it.
    bGBBuy = item.SoldForGold(ChinaShopList::GoldId());
    b.Label("Name", "ShopDaojuInfo" + std::to_string(item.itype));
    if (eng::Image* i = b.Image("Icon")) i->SetSprite(kIconBase + std::to_string(item.iconID));
    const bool day = item.IsDayBooster();
    if (eng::Text* t = b.Text("Count")) {
        t->SetText("x" + std::to_string(item.number));
        // A day booster shows the Day label in place of its count; exactly one of the two is
        // visible.
        t->node()->SetActive(!day);
    }
    if (eng::Node* n = b.Node("Day")) n->SetActive(day);
    const bool sale = item.sale != 0;
    if (eng::Node* n = b.Node("Sale")) n->SetActive(sale);
    if (eng::Text* t = b.Text("Sale/Text")) t->SetText("-" + std::to_string(item.sale) + "%");
    if (eng::Text* t = b.Text("OldPrice")) {
        t->SetText(std::to_string(item.OldPrice(bGBBuy)));
        t->node()->SetActive(sale);
    }
    if (eng::Text* t = b.Text("Buy/Price")) t->SetText(std::to_string(item.Price(bGBBuy)));
    if (eng::Image* i = b.Image("Buy/Currency")) i->SetSprite(bGBBuy ? kGoldIcon : kDiamondIcon);
    if (eng::Node* n = b.Node("Bought")) n->SetActive(ChinaShopList::IsBought(id));
}

void ShopDaoju::ClickBuy() {
    // An iType of 0 means SetType has not chosen an item yet.
    if (iType == 0 || ChinaShopList::IsBought(iType)) return;
    UISound::Play("ButtonClick");
    DataManager& dm = DataManager::Instance();
    // Both values are stored before the panel opens, so it finds them in place when it starts.
    dm.BuyDaojuID = iType;
    dm.ChinaShopbGBBuy = bGBBuy;
    UI::Instance().OpenPanel(UIPanelType::BuyDaoju);
}

}  // namespace hexpop
