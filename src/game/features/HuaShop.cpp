/*
 * Prices a flower shop row, works out how many units may still be bought and carries out the
 * purchase on the stored profile. Buy goes through its refusals before it writes anything, then
 * stores time, payment, reward and count inside one TestScript operation. The count it raises is
 * the one Remaining reads for the next purchase.
 */
#include "game/features/HuaShop.h"

#include <algorithm>

#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/GDPType.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"
#include "game/rules/HuaPeriod.h"

namespace hexpop {

std::string HuaShop::CountKey(const HuaShopRow& item) {
    return "HuaID_" + std::to_string(item.icode) + "_" + item.row;
}

int HuaShop::Bought(const HuaShopRow& item) {
    return DataManager::Instance().GetUserDataI(CountKey(item));
}

// The floor at 0 matters because -1 means no limit: 6 bought against a limit of 5 must not read as
// unlimited.
int HuaShop::Remaining(const HuaShopRow& item) {
    if (item.ilimited <= 0) return -1;
    return std::max(0, item.ilimited - Bought(item));
}

bool HuaShop::PaysDiamonds(const HuaShopRow& item) {
    return item.icode == ChinaPay::kDoubleFertiliser;
}

int HuaShop::Balance(const HuaShopRow& item) {
    return PaysDiamonds(item) ? DataManager::Instance().GetUserDataI("DB_GOLD")
                              : UserManager::Instance().GetHuaBi();
}

// Widened to 64 bits before multiplying, so a huge quantity cannot wrap around and look
// affordable.
bool HuaShop::CanAfford(const HuaShopRow& item, int quantity) {
    return static_cast<int64_t>(quantity) * item.money <= Balance(item);
}

HuaShop::Result HuaShop::Buy(const std::string& row, int quantity, RewardList* credited) {
    DataManager& dm = DataManager::Instance();
    const int64_t now = Util::GetTimeStamp();
    const int last = dm.GetUserDataI(kLastBuyKey);
    // With the last purchase at 1000, a time of 1002 is refused and 1003 passes. A clock set back
    // behind the stored time does not lock the shop.
    if (last > 0 && now - last < kRepeatSeconds && now >= last) return Result::TooSoon;
    if (HuaPeriod::bOpenHua() <= 0) return Result::Closed;
    // The underscore belongs to the match: without it, period 1 would also accept a row of period
    // 12.
    if (row.rfind(HuaPeriod::getHuaBuyID() + "_", 0) != 0) return Result::NotForSale;
    const HuaShopRow item = HuaTables::ShopItem(row);
    const int remaining = Remaining(item);
    if (quantity < 1 || (remaining >= 0 && quantity > remaining)) return Result::OverLimit;
    if (!CanAfford(item, quantity)) return Result::NotEnough;
    const int price = quantity * item.money;
    const int amount = quantity * item.iNum;
    TestScript::Operation([&] {
        dm.SaveUserDate(kLastBuyKey, static_cast<int>(now));
        if (PaysDiamonds(item))
            PayManager::ExpendGDP(price, GDPType::NONE, quantity, 0, true);
        else
            UserManager::Instance().AddHuaBi(-price);
        ChinaPay::addRewardAll(item.icode, amount, false);
        dm.SaveUserDate(CountKey(item), Bought(item) + quantity);
    });
    if (credited) *credited = {{item.icode, amount}};
    return Result::Bought;
}

}  // namespace hexpop
