/*
 * Resolves a product key to display text by trying its sources in a fixed order: the delivered
 * price map, then a column of the product's table row set into a localized text. A missing row,
 * column or language text is logged and answered with whatever is left to show.
 */
#include "game/rules/ChinaShopPrice.h"

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"

namespace hexpop {

std::string ChinaShopPrice::Text(const std::string& key) {
    DataManager& dm = DataManager::Instance();
    const ConfigTable::Row* row = dm.dDataChinaPay.FindRow(key);
    if (!row) {
        eng::Log::Error("shop: product \"" + key + "\" has no ChinaPay row; no price shown");
        return {};
    }
    // A row without "googlekey", or an id absent from the price map, is not logged and falls
    // through to the table price.
    if (const auto id = row->find("googlekey"); id != row->end())
        if (const auto shown = dm.CommodityPricesDic.find(id->second); shown != dm.CommodityPricesDic.end())
            return shown->second;
    // bEnios is tested first, so it wins when both flags are set.
    const char* column = InitGame::bEnios ? "iMoneyiosen" : dm.bChinaIos ? "iMoneyios" : "iMoney";
    const auto price = row->find(column);
    if (price == row->end()) {
        eng::Log::Error("shop: ChinaPay row \"" + key + "\" has no column \"" + column + "\"");
        return {};
    }
    std::string text;
    try {
        text = BaseUIAnimation::GetLanguage(InitGame::bEnios ? "ChinaShopUI4Usd" : "ChinaShopUI4");
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("shop: ") + e.what());
        // Without the language text the bare table price is still shown.
        return price->second;
    }
    // Only the first "A1" is replaced.
    const size_t at = text.find("A1");
    return at == std::string::npos ? text : text.replace(at, 2, price->second);
}

}  // namespace hexpop
