#include "game/map/ClickBtnFun.h"

#include <iterator>

#include "engine/core/Button.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/data/DataManager.h"
#include "game/map/MapUI.h"
#include "game/ui/Leftdown.h"
#include "game/ui/UI.h"

namespace hexpop {
namespace {

// Luxury offers from this number on open the second offer panel.
constexpr int kSecondOfferFrom = 9;
constexpr const char* kSecondOfferKeys[] = {"First_Pay", "Live_Pack", "Any_Way_Pack_1", "Any_Way_Pack_2",
                                            "Any_Way_Pack_3"};

}  // namespace

std::optional<UIPanelType> ClickBtnFun::PanelOf(const std::string& kind) {
    if (kind == "shangdian") return UIPanelType::ChinaShop;
    if (kind == "qiandao") return UIPanelType::Qiandao7Panel;
    if (kind == "qiandao31") return UIPanelType::SignRewardUI;
    if (kind == "shipingjiangli") return UIPanelType::VideoRewardPanel;
    if (kind == "Time24libao") return UIPanelType::Reward24UI;
    if (kind == "haohualibao")
        return DataManager::Instance().GetUserDataI("DB_NextLb1") < kSecondOfferFrom ? UIPanelType::SaleAdUI
                                                                                     : UIPanelType::SaleAd2UI;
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
        dm.ChinaShopOpendaoju = true;
        dm.ChinaShopOpenZuanshi = false;
    } else if (kind == "haohualibao") {
        const int o = dm.GetUserDataI("DB_NextLb1");
        dm.bBuyLi1 = true;
        dm.bBuyLi2 = false;
        if (o < kSecondOfferFrom)
            dm.sale_adKey = o == 0 ? "Bubble_LB3" : "Bubble_LB" + std::to_string(o);
        else if (o - kSecondOfferFrom < static_cast<int>(std::size(kSecondOfferKeys)))
            dm.sale_adKey = kSecondOfferKeys[o - kSecondOfferFrom];
    }
    MapUI::CloseSideMenus();
    UI::Instance().OpenPanel(*panel);
}

}  // namespace hexpop
