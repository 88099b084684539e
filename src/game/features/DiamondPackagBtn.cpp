/*
 * Ties one shop button to one product key through index: Init sets the index and fills in the
 * texts, and a tap sends the same key to PayManager. Until Init has run, index is 0, the key is
 * empty and a tap does nothing.
 */
#include "game/features/DiamondPackagBtn.h"

#include "engine/core/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Text.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/profile/PayManager.h"
#include "game/rules/ChinaShopPrice.h"
#include "game/ui/PanelBind.h"
#include "game/ui/UISound.h"

namespace hexpop {

void DiamondPackagBtn::Awake() {
    if (auto* button = node()->GetComponent<eng::Button>())
        button->onClick.AddListener([this] { buyPackag(); });
}

std::string DiamondPackagBtn::Key() const {
    // index counts from 1, so index 1 gives kKeys[0] and index 5 gives kKeys[4]; 0 and 6 give "".
    return index >= 1 && index <= kCount ? kKeys[index - 1] : "";
}

void DiamondPackagBtn::Init(int i) {
    index = i;
    const PanelBind b(node(), "DiamondPackagBtn");
    const std::string key = Key();
    if (key.empty()) return;
    if (eng::Text* t = b.Text("Price")) t->SetText(ChinaShopPrice::Text(key));
    // A table fault costs the count alone: the price is already set and the button still sells.
    try {
        if (eng::Text* t = b.Text("Count"))
            t->SetText(std::to_string(DataManager::Instance().dDataChinaPay.Int(key, "zhuanshi1")));
    } catch (const TableError& e) {
        eng::Log::Error(std::string("shop: ") + e.what());
    }
}

void DiamondPackagBtn::buyPackag() {
    const std::string key = Key();
    if (key.empty()) return;
    UISound::Play("ButtonClick");
    PayManager::Pay(key);
}

}  // namespace hexpop
