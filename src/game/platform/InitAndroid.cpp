/*
 * Applies the host's reports to the player's profile: paid products, the rewards of watched videos
 * and the request to quit. A purchase enters at onPaySuccessChina, which checks the transaction
 * id, and goes on to Credit, which writes the transaction mark and the goods inside one
 * TestScript::Operation. The video rewards read and check their table row before they open an
 * operation. Failures are thrown as exceptions and logged as "nothing credited", which holds only
 * as long as an operation that throws leaves no writes behind.
 */
#include "game/platform/InitAndroid.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/platform/HostReceivers.h"
#include "game/platform/HostText.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/PayManager.h"
#include "game/profile/PersistentComponent.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserManager.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}
ProfileHooks& Hooks() {
    return ProfileHooks::Get();
}

// Both ends of the 38 to 49 range are included, and the whole range lies above 33, so each of
// these sale products also counts as an offer pack in Credit.
constexpr int kFirstSaleAd3 = 38, kLastSaleAd3 = 49, kFirstOfferPack = 33;
constexpr int kSaleAd3Bought = 101;
constexpr int kVipDays = 6;
constexpr int kBuyBubbleShots = 10;

const std::string kCreditedPrefix = "DB_PayTransaction_";

// One row of the product table, read with the row's key in every message.
struct Product {
    // Both members are references, so a Product must not outlive the key string or the table row
    // it was made from.
    const std::string& key;
    const ConfigTable::Row& row;
    const std::string& Cell(const char* column) const {
        const auto it = row.find(column);
        if (it == row.end())
            throw TableError("ChinaPay row \"" + key + "\" has no column \"" + column + "\"");
        return it->second;
    }
    // Throws instead of returning a default, so a bad cell stops the whole crediting and does not
    // pay out a zero.
    int Int(const char* column) const {
        int32_t v = 0;
        if (!ParseDecimalInt(Cell(column), v))
            throw TableError("ChinaPay row \"" + key + "\" column \"" + column + "\": \"" + Cell(column) +
                             "\" is not a whole number");
        return v;
    }
    float Float(const char* column) const {
        const std::string& s = Cell(column);
        float v = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        // The number must fill the whole cell: "6.5" passes, while "6.5x", " 6" and an empty cell
        // are refused.
        if (r.ec != std::errc() || r.ptr != s.data() + s.size())
            throw TableError("ChinaPay row \"" + key + "\" column \"" + column + "\": \"" + s +
                             "\" is not a number");
        return v;
    }
};

// The product key of a report: the key itself, or, where the host reports store identifiers,
// the row whose identifier column matches.
std::string ProductKey(const std::string& reported) {
    if (!(InitGame::bChinaVersion && DM().bChinaIos)) return reported;
    // `bGooglePay` is tested first and so wins over `bEnios`.
    const char* column = DM().bGooglePay ? "googlekey" : InitGame::bEnios ? "ioskeyus" : "ioskey";
    const ConfigTable& table = DM().dDataChinaPay;
    for (const std::string& key : table.Keys()) {
        const std::string* id = table.FindCell(key, column);
        if (id && *id == reported) return key;
    }
    // An identifier that matches no row is passed on unchanged; Credit then throws unless it
    // happens to be a product key itself.
    return reported;
}

void SetInt(const std::string& key, int v) {
    DM().SaveUserDate(key, v);
}

// The bundle columns and the reward codes they are credited as.
constexpr struct {
    const char* column;
    // The codes do not follow the column numbers (skill4 is 8, skill5 is 9, skill6 is 7), so they
    // cannot be computed from them. The order of the rows is the order in which a bundle is
    // credited and shown.
    int code;
} kBundleColumns[] = {{"ilove", ChinaPay::kLives},
                      {"igold", ChinaPay::kDiamonds},
                      {"skill1", 4},
                      {"skill2", 5},
                      {"skill3", 6},
                      {"skill4", 8},
                      {"skill5", 9},
                      {"skill6", 7},
                      {"skill7", ChinaPay::kBooster0},
                      {"iLoveInfinite", ChinaPay::kInfiniteHours}};

}  // namespace

void InitAndroid::Awake() {
    if (ClaimPersistent(this, action)) InitOver = true;
}

void InitAndroid::OnDestroy() {
    // An instance that does not hold `action` must not clear it for the one that does.
    if (action == this) action = nullptr;
}

bool InitAndroid::IsCredited(const std::string& id) {
    return DM().GetUserDataI(kCreditedPrefix + id) == 1;
}

void InitAndroid::onPaySuccessChina(const std::string& key, const std::string& TransactionId) {
    const std::string report = "onPaySuccessChina(\"" + key + "\", \"" + TransactionId + "\")";
    // Cleared before any check, so that a refused or repeated report also ends the purchase in
    // progress.
    PayManager::Paying = false;
    // The id becomes part of the profile key that marks the purchase. Purchases with an empty id
    // would all share one mark, and only the first would be credited.
    if (TransactionId.empty() || TransactionId.size() > kMaxTransactionId) {
        eng::Log::Error(report + ": the report needs a transaction id of 1 to " +
                        std::to_string(kMaxTransactionId) + " characters; nothing credited");
        return;
    }
    // These two are static variables, not profile values, so they are remembered here and put back
    // by hand if Credit throws after changing them.
    const float paidBefore = PayManager::Static_fPayGOLDCount;
    const bool vipBefore = InitGame::bVip7;
    try {
        if (IsCredited(TransactionId)) {
            eng::Log::Warning(report + ": transaction already credited; nothing credited again");
            return;
        }
        Credit(key, TransactionId);
    } catch (const std::exception& e) {
        PayManager::Static_fPayGOLDCount = paidBefore;
        InitGame::bVip7 = vipBefore;
        eng::Log::Error(report + ": " + e.what() + "; nothing credited");
    }
}

void InitAndroid::CreditLocalPurchase(const std::string& key) {
    const int n = DM().GetUserDataI("DB_LocalPayCount") + 1;
    // The counter is saved before the crediting starts, so a failed attempt uses up its number and
    // the next one gets a fresh id. A profile at 0 begins with "local-1".
    DM().SaveUserDate("DB_LocalPayCount", n);
    onPaySuccessChina(key, "local-" + std::to_string(n));
}

void InitAndroid::Credit(const std::string& reportedKey, const std::string& TransactionId) {
    TestScript::Operation([&] {
        // Written first and in the same operation as the goods, because several products below
        // return early; each of those paths must leave the mark that IsCredited looks for.
        SetInt(kCreditedPrefix + TransactionId, 1);
        // Products with their own rules; each ends the crediting.
        if (reportedKey == "Fivelives") {
            // Paid lives are credited whether or not the lives panel is still open.
            const int missing = DM().iLoveMaxAll - DM().GetUserDataI("DB_LoveCount");
            // With a maximum of 5 and 2 lives left, 3 are added. With full lives nothing is added,
            // yet the transaction still counts as credited.
            if (missing > 0)
                ChinaPay::addRewardAll(ChinaPay::kLives, missing,
                                       Hooks().IsPanelOpen && Hooks().IsPanelOpen("BuyLivesChinaUI"));
            return;
        }
        if (reportedKey == "TwoHourUnlimitedLives") {
            ChinaPay::addRewardAll(ChinaPay::kInfiniteHours, 2,
                                   Hooks().IsPanelOpen && Hooks().IsPanelOpen("BuyLivesChinaUI"));
            return;
        }
        if (reportedKey == "Adsfree") {
            TestScript::Instance().SetInt("IsClearAd", 1);
            if (auto& f = Hooks().RefreshRemoveAds) f();
            return;
        }
        // The panel on top is closed unless it is the shop; without a TopPanel hook the close is
        // attempted as well.
        if (!(Hooks().TopPanel && Hooks().TopPanel() == "ChinaShop"))
            if (auto& f = Hooks().CloseTopPanel) f();
        const int64_t now = Util::GetNowTime();
        if (reportedKey == "VipPlayer") {
            DM().RewardVip7(true);
            // Stores the day that lies 6 * 86400 = 518400 seconds from now.
            DM().SaveUserDate("DB_Vip7", Util::DayStamp(now + kVipDays * 86400LL));
            InitGame::bVip7 = true;
            return;
        }

        // The products above are compared with the name as reported; only from here on is a store
        // identifier translated into a product key.
        const std::string key = ProductKey(reportedKey);
        const ConfigTable::Row* row = DM().dDataChinaPay.FindRow(key);
        if (!row) throw TableError("no \"ChinaPay\" row for product \"" + key + "\"");
        const Product p{key, *row};
        const int payid = p.Int("payid");
        const int iType = p.Int("iType");
        const bool saleAd3 = payid >= kFirstSaleAd3 && payid <= kLastSaleAd3;
        const std::string today = Util::GetNowTime_Day();

        // A key containing "Bubble_LB" counts as an offer pack even when its payid is below 33.
        if (payid >= kFirstOfferPack || key.find("Bubble_LB") != std::string::npos) {
            if (DM().bBuyLi1) UserManager::Instance().NextLb1();
            // A sale product moves the second offer on whatever `bBuyLi2` says: payid 40 always
            // does, payid 35 only when the flag is set.
            if (DM().bBuyLi2 || saleAd3) UserManager::Instance().NextLb2();
            if (saleAd3) SetInt("DB_iNowDaySaleAd3" + today, kSaleAd3Bought);
        }

        SetInt("PayDay" + today, 1);
        SetInt("PAY" + key, 1);
        SetInt("PAY" + key + today, 1);
        // This chain must come after the marks above, since it takes some of them back: buying
        // Bubble_LB7 clears the "PAYBubble_LB7" just set, while its mark for today stays.
        if (key == "Bubble_LB8") {
            SetInt("PAYBubble_LB5", 0);
            SetInt("PAYBubble_LB3", 0);
        } else if (key == "Bubble_LB7") {
            SetInt("PAYBubble_LB7", 0);
            SetInt("PAYBubble_LB8", 0);
        } else if (key == "First_Pay") {
            SetInt("First_Pay", 1);
        } else if (key == "Bubble_LB3") {
            SetInt("PAYBubble_LB6", 0);
        } else if (key == "yiyuantehuilibao") {
            ChinaPay::CallNovicepacks();
        }

        // Bundles credit their infinite lives with their other contents below, once.
        const bool bundle = iType == 2 || iType == 3;
        // The column is read as a decimal number here but as a whole number for bundles, so "0.5"
        // is accepted in this place and throws in a bundle's row.
        if (!bundle && key != "First_Pay" && !saleAd3)
            UserManager::Instance().AddLoveInfinite(p.Float("iLoveInfinite"));
        SetInt("DB_SetShowLoveTime1", static_cast<int>(now));

        const float price = p.Float("iMoney");
        // The log adds whole units only: a price of 6.99 counts as 6 here, while AddPayCountMoney
        // receives the full amount.
        DM().AddUserDataI("iMoneyLog", static_cast<int>(price));
        if (auto& f = Hooks().Analytics) f("pay", key);
        // For iType 1 the price is added by AddGold, so adding it here too would count it twice.
        if (iType != 1) PayManager::AddPayCountMoney(price);
        SetInt("DB_CHONGZHI", 1);

        switch (iType) {
            case 2:
            case 3: {
                // All columns are read before anything is handed out, and zero amounts are left
                // out. A row with igold 200, skill1 2 and zeros elsewhere gives two rewards,
                // {kDiamonds, 200} and {4, 2}.
                RewardList rewards;
                for (const auto& c : kBundleColumns)
                    if (const int amount = p.Int(c.column); amount != 0) rewards.emplace_back(c.code, amount);
                for (const auto& [code, amount] : rewards) ChinaPay::addRewardAll(code, amount, false);
                BaseUIAnimation::ShowProp(rewards);
                PayManager::LoadSkill(100);
                break;
            }
            case 1:
                // Only the first purchase of this kind finds the flag at 0, so the shop is
                // refreshed for it once.
                if (DM().GetUserDataI("DB_DoublePay") == 0) {
                    SetInt("DB_DoublePay", 1);
                    if (auto& f = Hooks().RefreshDiamondShop) f();
                }
                if (!saleAd3) AddGold(p.Int("igold"), price);
                break;
            case 4:
                if (key.find("BuyGang") != std::string::npos) {
                    // A missing level is logged, not thrown, so the purchase stays recorded and
                    // its transaction stays marked.
                    if (auto& f = Hooks().ChargeBucket) {
                        f(0);
                    } else {
                        eng::Log::Error("onPaySuccessChina(\"" + key +
                                        "\"): no running level to charge a barrel");
                    }
                } else if (key.find("BuyBubble") != std::string::npos) {
                    SetInt("FirstBuyBubble", 1);
                    // Only these two keys add the 10 shots; another key containing "BuyBubble"
                    // just sets the flag above.
                    if (key == "BuyBubble1" || key == "BuyBubble2") {
                        if (auto& f = Hooks().AddShots) {
                            f(kBuyBubbleShots);
                        } else {
                            eng::Log::Error("onPaySuccessChina(\"" + key +
                                            "\"): no running level for the extra shots");
                        }
                    }
                }
                break;
            default:
                // By now the payment marks and counters have been written, so this throw depends
                // on the enclosing operation to discard them.
                throw TableError("ChinaPay row \"" + key + "\": iType " + std::to_string(iType) +
                                 " is not a product kind");
        }
    });
}

void InitAndroid::PayError(const std::string& key) {
    PayManager::Paying = false;
    eng::Log::Debug("PayError(\"" + key + "\"): the purchase failed; nothing credited");
}

void InitAndroid::AddGold(int igold, float price) {
    // Credit calls this from inside its own operation, so operations have to allow nesting.
    TestScript::Operation([&] {
        PayManager::AwardAddGold(igold);
        PayManager::AddPayCountMoney(price);
    });
    PayManager::LoadGold(true);
}

void InitAndroid::AdReward(bool bvideo) {
    if (!bvideo) return;
    try {
        const ConfigTable& table = DM().dDataplayvideo;
        std::vector<std::string> keys;
        for (const std::string& k : table.Keys())
            if (!k.empty()) keys.push_back(k);
        // Blank keys were dropped above, so this check keeps the draw below from being made over
        // zero rows.
        if (keys.empty()) throw TableError("the \"playvideo\" table has no rows");
        const std::string& row = keys[eng::Random::Game().Below(static_cast<uint32_t>(keys.size()))];
        int code = 0, amount = 0;
        const std::string& reward = table.Cell(row, "reward");
        // Checked before the operation begins: a reward that parses but is no booster would have
        // no type to select.
        if (!ChinaPay::ParseReward(reward, code, amount) || ChinaPay::BoosterType(code) < 0)
            throw TableError("playvideo row " + row + " column reward: \"" + reward +
                             "\" is not a booster code|amount");
        const int type = ChinaPay::BoosterType(code);
        TestScript::Operation([&] {
            ChinaPay::addRewardAll(code, amount, true);
            DM().SaveUserDate("DB_Skill_Select_" + std::to_string(type), 1);
        });
        // Called after the operation, when the booster and its selection have already been
        // written.
        if (auto& f = Hooks().PreSelectBooster) f(type);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("AdReward(true): ") + e.what() + "; nothing credited");
    }
}

void InitAndroid::voidvideoReward() {
    // The shop asks for its video only once the wait of the last reward is over: a report
    // before that (a repeated one) pays nothing.
    if (const int64_t wait = DM().GetUserDataI("DB_VideoNextTime") - Util::GetNowTime(); wait > 0) {
        eng::Log::Warning("voidvideoReward(): the next video reward comes in " + std::to_string(wait) +
                          " s; nothing credited");
        return;
    }
    try {
        const ConfigTable& table = DM().dDatavideoReward;
        // Read with the SDBNO prefix and a default of 1, so a profile without the value starts at
        // the first row.
        int n = TestScript::Instance().GetInt(DataManager::SDBNO + std::string("DB_VideoIndex"), 1);
        // The rows in use are 1 to 9; a stored number outside them starts over at 1.
        if (n < 1 || n > 9) n = 1;
        const std::string row = std::to_string(n);
        const std::string& reward = table.Cell(row, "sReward");
        int code = 0, amount = 0;
        if (!ChinaPay::ParseReward(reward, code, amount))
            throw TableError("videoReward row " + row + " column sReward: \"" + reward +
                             "\" is not code|amount");
        // Read before the operation, so a bad wait time is found before the reward is paid.
        const int wait = table.Int(row, "itime");
        TestScript::Operation([&] {
            ChinaPay::addRewardAll(code, amount, true);
            // Saved together with the reward, which is what stops a repeat: with a wait of 300, a
            // report 120 seconds later still finds 180 left and pays nothing.
            DM().SaveUserDate("DB_VideoNextTime", static_cast<int>(Util::GetNowTime() + wait));
            // Row 9 is followed by row 1 again.
            DM().SaveUserDate("DB_VideoIndex", n >= 9 ? 1 : n + 1);
        });
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("voidvideoReward(): ") + e.what() + "; nothing credited");
    }
}

void InitAndroid::OpenQuit() {
    // Without a receiver the request is dropped without a log line, and HostDispatch still counts
    // it as delivered.
    if (auto& f = HostReceivers::Get().OpenQuit) f();
}

}  // namespace hexpop
