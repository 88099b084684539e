/*
 * Connects the shop screens to two parts of the game that do not know their classes. Register ties
 * each component class to the name under which templates ask for it, and for two of them also
 * reads a property from the template. InstallHooks gives the profile callbacks that redraw shop
 * rows. The two calls do not depend on each other.
 */
#include "game/features/ShopComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/features/BuyDaojuPanel.h"
#include "game/features/BuyGem.h"
#include "game/features/ChinaPaySon.h"
#include "game/features/ChinaShopPanel.h"
#include "game/features/ChinaShopUI.h"
#include "game/features/ChinaShopView.h"
#include "game/features/DiamondPackagBtn.h"
#include "game/features/SaleAd2UIPanel.h"
#include "game/features/SaleAdUIPanel.h"
#include "game/features/ShopDaoju.h"
#include "game/features/ShopLibao.h"
#include "game/features/VideoRewardButton.h"
#include "game/features/VideoRewardPanel.h"
#include "game/features/VideoSon.h"
#include "game/features/okbuyPanel.h"
#include "game/profile/ProfileHooks.h"

namespace hexpop {

void ShopComponents::Register() {
    // The flag lives as long as the process, so repeated calls return without registering the
    // names twice.
    static bool done = false;
    if (done) return;
    done = true;
    using eng::ComponentRegistry;
    ComponentRegistry::Register<ChinaShopView>("ChinaShopView");
    ComponentRegistry::Register<ChinaShopPanel>("ChinaShopPanel");
    ComponentRegistry::Register<ChinaShopUI>("ChinaShopUI");
    ComponentRegistry::Register<ShopDaoju>("ShopDaoju");
    ComponentRegistry::Register<ChinaPaySon>("ChinaPaySon");
    ComponentRegistry::Register<ShopLibao>("ShopLibao");
    // The component's current key is passed as the default, so a template without that property
    // keeps it; index below works the same way.
    ComponentRegistry::Register<BuyGem>(
        "BuyGem", [](BuyGem& c, eng::TemplateProps& p) { c.key = p.String("key", c.key); });
    ComponentRegistry::Register<DiamondPackagBtn>(
        "DiamondPackagBtn",
        [](DiamondPackagBtn& c, eng::TemplateProps& p) { c.index = p.Int("index", c.index); });
    ComponentRegistry::Register<BuyDaojuPanel>("BuyDaojuPanel");
    ComponentRegistry::Register<okbuyPanel>("okbuyPanel");
    ComponentRegistry::Register<VideoRewardButton>("VideoRewardButton");
    ComponentRegistry::Register<VideoRewardPanel>("VideoRewardPanel");
    ComponentRegistry::Register<VideoSon>("VideoSon");
    ComponentRegistry::Register<SaleAdUIPanel>("SaleAdUIPanel");
    ComponentRegistry::Register<SaleAd2UIPanel>("SaleAd2UIPanel");
}

void ShopComponents::InstallHooks() {
    ProfileHooks& hooks = ProfileHooks::Get();
    // The panel pointer is read at each call, not captured, so the hook can stay installed while
    // shop panels come and go; with none open it does nothing.
    hooks.RefreshRemoveAds = [] {
        if (ChinaShopPanel* p = ChinaShopPanel::panel) p->RefreshRemoveAds();
    };
    hooks.RefreshDiamondShop = [] { ChinaShopView::RefreshAll(); };
}

}  // namespace hexpop
