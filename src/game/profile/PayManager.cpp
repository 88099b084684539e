/*
 * Applies spending, crediting and booster use to the profile, then tells the screens through
 * ProfileHooks. Diamonds live in "DB_GOLD" and gold in "DB_GB", so the method names need care:
 * AwardAddGold credits diamonds and AddGB credits gold. Diamond purchases go through ExpendGDP,
 * which also feeds the analytics and the task counter. Purchases with several profile steps wrap
 * them in one TestScript operation and refresh the displays after it. Store purchases are
 * separate: Pay builds a request from the "PayGold" table and hands it to the host.
 */
#include "game/profile/PayManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/platform/Host.h"
#include "game/platform/HostText.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/PersistentComponent.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/SkillTimeList.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserLevelManager.h"
#include "game/profile/UserManager.h"
#include "game/rules/ChinaShopPrice.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}
std::string N(int n) {
    return std::to_string(n);
}
ProfileHooks& Hooks() {
    return ProfileHooks::Get();
}

}  // namespace

void PayManager::Awake() {
    ClaimPersistent(this, action);
}

void PayManager::Start() {
    // A second copy that lost the claim in Awake must not report InitOver or load the paid state.
    if (action != this) return;
    InitOver = true;
    LoadPaidState();
}

void PayManager::OnDestroy() {
    // Only the owner clears the slot; a destroyed second copy would otherwise drop the live
    // instance.
    if (action == this) action = nullptr;
}

void PayManager::LoadPaidState() {
    Static_fPayGOLDCount = DM().GetUserDataF("DB_PayGOLDCount");
    // A VIP week bought earlier lasts until its end date, not only until the game is closed.
    const std::string vipEnd = DM().GetUserDataS("DB_Vip7");
    // The dates are compared as text, which works only while both use the same form with the year
    // first and padded numbers. The end date itself still counts.
    if (!vipEnd.empty() && Util::GetNowTime_Day() <= vipEnd) InitGame::bVip7 = true;
}

// Takes diamonds and records what they bought. The detail string is kind, price, count and booster
// type: BuyBubble(10, 3) sends "3,10,3,0". A price below 1 does nothing at all, so no task
// progress, event or sound follows. Delivering the goods is left to the calling method.
void PayManager::ExpendGDP(int iMoney, GDPType kind, int iCount, int iSkillType, bool playmap3) {
    if (iMoney < 1) return;
    TestScript::Operation([&] {
        DM().AddUserDataI("DB_GOLD", -iMoney);
        if (auto& f = Hooks().Analytics)
            f("spend_diamond",
              N(static_cast<int>(kind)) + "," + N(iMoney) + "," + N(iCount) + "," + N(iSkillType));
        UserManager::Instance().SetPassTask("Use_diamond", iMoney);
    });
    if (kind != GDPType::BUYLOVE && playmap3)
        if (auto& f = Hooks().PlaySound) f("ui_coin");
}

void PayManager::AddGB(int iGodl, int iGB) {
    TestScript::Operation([&] {
        DM().AddUserDataI("DB_GB", iGB);
        // A diamond price of 0 makes this a plain gold credit, which is how reward code 2 uses it.
        if (iGodl >= 1) ExpendGDP(iGodl, GDPType::BUYGB, 1, 0, true);
    });
}

void PayManager::UseGB(int GB) {
    TestScript::Operation([&] {
        UserManager::Instance().SetPassTask("USE_GB", GB);
        DM().AddUserDataI("DB_GB", -GB);
    });
}

void PayManager::AwardAddGold(int iGold, const std::string& sRemark) {
    DM().AddUserDataI("DB_GOLD", iGold);
}

void PayManager::BuySkill(int iSkillType, int iMoney, int GB, int iNunb) {
    TestScript::Operation([&] {
        // A gold price of 1 or more decides the currency; iMoney is then ignored.
        if (GB >= 1) {
            UseGB(GB);
        } else {
            ExpendGDP(iMoney, GDPType::BUYSKILL, iNunb, iSkillType, true);
        }
        AddSkill(iSkillType, iNunb);
    });
    // The displays are refreshed after the operation, when both the payment and the new stock are
    // stored.
    LoadGold(false);
    LoadSkill(iSkillType);
}

// Adds boosters to the permanent stock, except that in the domestic edition the amounts 100 and
// 200 are markers: each appends a single expiry time to the type's list, now + 86400 or now + 7200
// seconds. An amount of 100 therefore adds one booster for a day there, but a hundred permanent
// ones elsewhere.
void PayManager::AddSkill(int iType, int iCount, const std::string& remark) {
    if (InitGame::bChinaVersion && (iCount == kDayBoosterAmount || iCount == kTwoHourBoosterAmount)) {
        const std::string key = "DB_Skill_Count_Time_" + N(iType);
        std::string list = DM().GetUserDataS(key);
        SkillTimeList::Append(
            list,
            Util::GetNowTime() + (iCount == kDayBoosterAmount ? kDayBoosterSeconds : kTwoHourBoosterSeconds));
        DM().SaveUserDate(key, list);
        return;
    }
    DM().AddUserDataI("DB_Skill_Count_" + N(iType), iCount);
}

int PayManager::GetSkillTimeCount(int iType) {
    if (!InitGame::bChinaVersion) return 0;
    const std::string key = "DB_Skill_Count_Time_" + N(iType);
    const std::string list = DM().GetUserDataS(key);
    // A malformed entry is reported under its full profile key, and the count goes on with the
    // others. Nothing is written back here.
    if (const std::string bad = SkillTimeList::FirstInvalid(list); !bad.empty())
        eng::Log::Error("profile key " + std::string(DataManager::SDBNO) + key + ": entry \"" + bad +
                        "\" is not a time; it is not counted");
    return SkillTimeList::Usable(list, Util::GetNowTime());
}

int PayManager::GetSkillCount(int iType) {
    const int stock = DM().GetUserDataI("DB_Skill_Count_" + N(iType));
    return InitGame::bChinaVersion ? stock + GetSkillTimeCount(iType) : stock;
}

void PayManager::DeleteSkill(int iType) {
    TestScript::Operation([&] {
        // Types 0 to 3 count towards the gold booster task, higher types towards the diamond one.
        const bool gold = iType <= 3;
        UserManager::Instance().SetPassTask1(gold ? "Use_gbdj" : "Use_zsdj", 1);
        const std::string firstUse = (gold ? "FirstUse_gbdj" : "FirstUse_zsdj") + N(iType);
        if (DM().GetUserDataI(firstUse) == 0) DM().SaveUserDate(firstUse, 1);
        DM().AddUserDataI("DB_UseDaoju" + N(iType), 1);
        if (InitGame::bChinaVersion) {
            const std::string key = "DB_Skill_Count_Time_" + N(iType);
            std::string list = DM().GetUserDataS(key);
            // Time-limited boosters are used before the permanent stock, because they would expire
            // anyway. The return leaves only the lambda, so the stock below stays as it is.
            if (!list.empty() && SkillTimeList::TakeOne(list, Util::GetNowTime())) {
                DM().SaveUserDate(key, list);
                return;
            }
        }
        const std::string stock = "DB_Skill_Count_" + N(iType);
        const int have = DM().GetUserDataI(stock);
        // The stock never drops below zero through this step.
        if (have >= 1) DM().SaveUserDate(stock, have - 1);
    });
}

// Pays for a refill of lives. The domestic edition adds the maximum on top of what is left, so 2
// lives with a maximum of 5 become 7; otherwise the count is set to 5 and the refill time is
// cleared. iLove only reaches the analytics and does not change how many lives are given.
void PayManager::BuyLove(int iMoney, int iLove) {
    TestScript::Operation([&] {
        UserLevelManager::Instance().UseAdded();
        ExpendGDP(iMoney, GDPType::BUYLOVE, iLove, 0, false);
        if (InitGame::bChinaVersion) {
            LevelManager::Instance().AddLove(DM().iLoveMaxAll);
        } else {
            DM().SaveUserDate("DB_LoveCount", DM().iLoveMaxAll);
            DM().SaveUserDate("DB_FullLoveTime", 0);
        }
    });
    LoadLove();
}

// Covers the payment and the UseAdded call only; iBubble is just reported, and the shots are not
// added here.
void PayManager::BuyBubble(int iMoney, int iBubble) {
    TestScript::Operation([&] {
        UserLevelManager::Instance().UseAdded();
        ExpendGDP(iMoney, GDPType::BUYBUBBLE, iBubble, 0, true);
    });
}

void PayManager::BuyGang(int iGangType, int iMoney, int iNunb) {
    ExpendGDP(iMoney, GDPType::BUYGANG, iNunb, iGangType, true);
    // The bucket is charged in the running level, not on the profile, so it stays outside the
    // spending operation.
    if (auto& f = Hooks().ChargeBucket) f(iGangType);
}

void PayManager::BuyBuqian(int iMoney) {
    ExpendGDP(iMoney, GDPType::BUYBUQIANDAO, 1, 0, true);
    LoadGold(false);
}

void PayManager::BuyDaoju(int iGodl) {
    ExpendGDP(iGodl, GDPType::BUGDAOJU, 1, 0, true);
}

void PayManager::DarePay(int iMoney) {
    ExpendGDP(iMoney, GDPType::Dare, 1, 0, true);
}

// Pays for a wheel spin with gold when GB is at least 1, otherwise with diamonds. The coin sound
// is switched off for the diamond payment.
void PayManager::PayZhuanpan(int iMoney, int GB, int iNunb) {
    if (GB >= 1) {
        UseGB(GB);
    } else {
        ExpendGDP(iMoney, GDPType::ZHUANPAN, iNunb, 0, false);
    }
    LoadGold(false);
}

void PayManager::Addlvye(int iCount) {
    DM().AddUserDataI("DB_LvyeZhuanpan", iCount);
    if (auto& f = Hooks().RefreshWheel) f();
}

void PayManager::LoadGold(bool bType) {
    if (auto& f = Hooks().LoadGold) f(bType);
}

void PayManager::LoadSkill(int iSkillType) {
    if (auto& f = Hooks().LoadSkill) f(iSkillType);
}

void PayManager::LoadLove() {
    if (auto& f = Hooks().LoadLove) f();
}

void PayManager::AddPayCountMoney(float fmoney) {
    const float total = DM().GetUserDataF("DB_PayGOLDCount") + fmoney;
    DM().SaveUserDate("DB_PayGOLDCount", total);
    // The mirror must follow every write of the stored total, because CheckUserisBigMoney reads
    // only the mirror.
    Static_fPayGOLDCount = total;
}

bool PayManager::CheckUserisBigMoney() {
    // Strictly above the limit: a total of exactly 49.99 does not qualify.
    return Static_fPayGOLDCount > 49.99f;
}

void PayManager::CommodityPricesSave(const std::string& str) {
    std::vector<std::pair<std::string, std::string>> items;
    std::string error;
    if (!HostText::ParsePriceList(str, items, error)) {
        eng::Log::Error("CommodityPricesSave: " + error + "; the store prices are unchanged");
        return;
    }
    // The new map is built completely and then replaces the old one, so products absent from the
    // list lose their earlier price. When an id appears twice, the later entry wins.
    std::unordered_map<std::string, std::string> prices;
    for (auto& [id, price] : items) prices[std::move(id)] = std::move(price);
    DM().CommodityPricesDic = std::move(prices);
}

// Checks the repeat limit and the product row first, then fills the request, stores the time and
// calls the host. An unknown product returns before the time is stored, so it does not delay the
// next purchase.
void PayManager::Pay(const std::string& key) {
    const int64_t now = Util::GetNowTime();
    // With the last request at 996, a call at 1000 is ignored (4 seconds), while one at 1001 goes
    // through.
    const int64_t since = now - DM().GetUserDataI("DB_PayLastTime");
    // A clock that was set back must not lock the store: only a recent request in the past counts.
    if (since >= 0 && since < kPayRepeatSeconds) return;
    const ConfigTable& table = DM().dDataPayGold;
    const ConfigTable::Row* row = table.FindRow(key);
    if (!row) {
        eng::Log::Error("Pay: product \"" + key + "\" has no \"PayGold\" row; no purchase started");
        return;
    }
    PayRequest request;
    request.key = key;
    // A column missing from the row reads as empty text, so a partly filled row still yields a
    // request.
    auto cell = [&](const char* column) -> std::string {
        const auto it = row->find(column);
        return it == row->end() ? std::string() : it->second;
    };
    const std::string price = cell("iMoney");
    // Text that is not a number leaves request.price at its initial value.
    std::from_chars(price.data(), price.data() + price.size(), request.price);
    HostText::ParseInt(cell("iGold"), request.diamonds);
    if (DM().dDataChinaPay.Has(key)) request.shownPrice = ChinaShopPrice::Text(key);
    // The product id depends on the store: one of two iOS columns in the domestic edition, the
    // Google column when Google Pay is on, otherwise storeId is not set here.
    if (InitGame::bChinaVersion) {
        request.storeId = cell(InitGame::bEnios ? "ioskeyus" : "ioskey");
    } else if (DM().bGooglePay) {
        request.storeId = cell("googlekey");
    }
    DM().SaveUserDate("DB_PayLastTime", static_cast<int>(now));
    Host* host = Host::Current();
    if (!host) {
        eng::Log::Warning("Pay: no host application to show the store for \"" + key + "\"");
        return;
    }
    // Set before the call, so that an answer arriving while host->Pay is still running already
    // finds the flag up.
    Paying = true;
    host->Pay(request);
}

void PayManager::ResultPay(const std::string& key) {
    InitAndroid::CreditLocalPurchase(key);
}

}  // namespace hexpop
