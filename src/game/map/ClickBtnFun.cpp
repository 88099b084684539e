/*
 * Connects a side-menu button to the panel named by its kind string. Start adds the tap handler
 * and shows the button disabled when the kind is unknown or its panel is not built. ClickBtn looks
 * the panel up again, since the luxury offer's panel depends on a number read at that moment.
 */
#include "game/map/ClickBtnFun.h"

#include "engine/core/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/features/MapOffers.h"
#include "game/map/MapUI.h"
#include "game/ui/Leftdown.h"
#include "game/ui/UI.h"

namespace hexpop {

std::optional<UIPanelType> ClickBtnFun::PanelOf(const std::string& kind) {
    if (kind == "shangdian") return UIPanelType::ChinaShop;
    if (kind == "qiandao") return UIPanelType::Qiandao7Panel;
    if (kind == "qiandao31") return UIPanelType::SignRewardUI;
    if (kind == "shipingjiangli") return UIPanelType::VideoRewardPanel;
    if (kind == "Time24libao") return UIPanelType::Reward24UI;
    if (kind == "haohualibao") {
        // A stored number that names no offer opens nothing (MapOffers::OpenLuxury).
        const UIPanelType p = MapOffers::LuxuryOffer(MapOffers::LuxuryNumber()).panel;
        // The fallback gives the built check a real panel to test. ClickBtn hands this kind to
        // OpenLuxury and returns, so it does not open the fallback itself.
        return p == UIPanelType::NONE ? UIPanelType::SaleAdUI : p;
    }
    return std::nullopt;
}

void ClickBtnFun::Start() {
    auto* button = node()->GetComponent<eng::Button>();
    if (button) button->onClick.AddListener([this] { ClickBtn(); });
    const auto panel = PanelOf(kind);
    if (!panel) eng::Log::Error("ClickBtnFun: no button kind \"" + kind + "\"");
    if (!panel || !Leftdown::Built(*panel)) Leftdown::ShowUnbuilt(node());
}

void ClickBtnFun::ClickBtn() {
    const auto panel = PanelOf(kind);
    if (!panel || !Leftdown::Built(*panel) || !MapUI::HudTaps()) return;
    DataManager& dm = DataManager::Instance();
    if (kind == "shangdian") {
        // Both shop flags are set before the panel opens, so it finds them in place.
        dm.ChinaShopOpendaoju = true;
        dm.ChinaShopOpenZuanshi = false;
    } else if (kind == "haohualibao") {
        MapUI::CloseSideMenus();
        MapOffers::OpenLuxury();
        return;
    }
    MapUI::CloseSideMenus();
    UI::Instance().OpenPanel(*panel);
}

}  // namespace hexpop
