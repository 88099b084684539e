/*
 * Fills the flower shop window with one row per item of the current period and shows the two
 * balances. OnStart registers the window in action and sets the RefreshFlowerShop hook, which
 * leads to Refresh; that rewrites the balances and passes the call on to the rows. OnRelease and
 * OnDestroy undo the registration.
 */
#include "game/features/HuaShopUI.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/Text.h"
#include "game/data/DataManager.h"
#include "game/features/BuyHuaObj.h"
#include "game/features/HuaGame.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaPeriod.h"
#include "game/rules/HuaTables.h"
#include "game/ui/PanelBind.h"

namespace hexpop {

void HuaShopUI::OnStart() {
    if (!HuaGame::CheckOpen()) return;
    action = this;
    // The hook looks action up at each call instead of capturing this, so it does nothing once the
    // window has signed off.
    ProfileHooks::Get().RefreshFlowerShop = [] {
        if (action) action->Refresh();
    };
    const PanelBind b(node(), "HuaShopUI");
    b.Label("Panel/title", "HuaShopTitle");
    b.Button("Panel/btnClose", [this] { CloseUI(); });
    eng::Node* list = b.Node("Panel/List");
    if (!list) return;
    // Rows built before a failure stay in the window, and the balances are still refreshed below.
    try {
        float y = kFirstRowY;
        for (const HuaShopRow& item : HuaTables::ShopItems(HuaPeriod::getHuaBuyID())) {
            eng::Node* row = eng::Instantiate(BuyHuaObj::kTemplate, list);
            if (!row) break;
            row->SetName("Item" + std::to_string(rows_.size() + 1));
            row->SetLocalPosition({0, y, 0});
            y -= kRowPitch;
            auto* obj = row->AddComponent<BuyHuaObj>();
            obj->Init(item);
            rows_.emplace_back(obj);
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("flower shop: the items do not read: ") + e.what());
    }
    Refresh();
}

// i counts from 0 while the node names count from 1: Row(0) is Item1.
BuyHuaObj* HuaShopUI::Row(int i) const {
    return i >= 0 && i < RowCount() ? rows_[i].get() : nullptr;
}

void HuaShopUI::Refresh() {
    const PanelBind b(node(), "HuaShopUI");
    if (eng::Text* t = b.Text("Panel/coins/Text"))
        t->SetText(std::to_string(UserManager::Instance().GetHuaBi()));
    if (eng::Text* t = b.Text("Panel/diamonds/Text"))
        t->SetText(std::to_string(DataManager::Instance().GetUserDataI("DB_GOLD")));
    for (const auto& row : rows_)
        if (BuyHuaObj* r = row.get()) r->Refresh();
}

void HuaShopUI::OnRelease() {
    // Only the registered window clears the hook; an older one closing late would otherwise cut
    // off its successor.
    if (action == this) {
        action = nullptr;
        ProfileHooks::Get().RefreshFlowerShop = nullptr;
    }
    BaseUI::OnRelease();
}

// Repeats the sign-off for a window that is destroyed without a release.
void HuaShopUI::OnDestroy() {
    if (action == this) {
        action = nullptr;
        ProfileHooks::Get().RefreshFlowerShop = nullptr;
    }
}

}  // namespace hexpop
