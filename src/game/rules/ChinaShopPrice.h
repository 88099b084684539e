#pragma once
#include <string>

namespace hexpop {

// The price a store product's row shows: the store's own price once the host has delivered
// its price list (by the product's "googlekey"), otherwise the "ChinaPay" table's price of the
// edition ("iMoney"; "iMoneyios" where the host reports store identifiers; "iMoneyiosen", in
// dollars, in the English iOS edition) through the text "ChinaShopUI4" ("ChinaShopUI4Usd" for
// dollars) with "A1" replaced.
class ChinaShopPrice {
public:
    // Empty (and logged) for a key without a row.
    static std::string Text(const std::string& key);
};

}  // namespace hexpop
