/*
 * Draws the shop's item list, keeps it in the player's profile and sells from it. The class holds
 * no state of its own: Create9Shop writes the list, its gold item and cleared bought marks
 * together, and the other methods read the profile again at each call. Buy accepts only ids of the
 * stored list, so a list must have been made before anything can be sold.
 */
#include "game/features/ChinaShopList.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/features/BuyDaojuItem.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"

namespace hexpop {
namespace {

// The list, time and gold keys are complete. The bought key is followed by an item id, the refresh
// key by the day and the use key by a booster type.
constexpr const char* kListKey = "DB_RDaojuList";
constexpr const char* kTimeKey = "DB_RDaojuList_Time";
constexpr const char* kGoldKey = "DB_RDaojuGB";
constexpr const char* kBoughtKey = "DB_BuyDaojuRecording";
constexpr const char* kRefreshKey = "DB_ResDaoju";
constexpr const char* kUseKey = "DB_UseDaoju";
constexpr int kUseDefault = 1;

DataManager& DM() {
    return DataManager::Instance();
}

// The stored list: eleven ids of "BuyDaojuList", each followed by ","; empty with `error` set
// when it is something else.
std::vector<int> Parse(const std::string& text, std::string& error) {
    std::vector<int> ids;
    size_t at = 0;
    while (at < text.size()) {
        const size_t comma = text.find(',', at);
        const std::string entry =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int32_t id = 0;
        if (!ParseDecimalInt(entry, id) || !DM().dDataBuyDaojuList.Has(std::to_string(id))) {
            error = "entry \"" + entry + "\" names no row of BuyDaojuList";
            return {};
        }
        ids.push_back(id);
        // A last entry without its comma is accepted too.
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    // A list of another length is rejected whole, because an entry's position is its slot and Buy
    // tells hidden slots by position.
    if (static_cast<int>(ids.size()) != ChinaShopList::kSlots) {
        error = std::to_string(ids.size()) + " entries instead of " + std::to_string(ChinaShopList::kSlots);
        return {};
    }
    return ids;
}

std::vector<int> ReadStored(bool logErrors) {
    const std::string text = DM().GetUserDataS(kListKey);
    // No text means that no list was made yet, which is not worth an error.
    if (text.empty()) return {};
    std::string error;
    std::vector<int> ids = Parse(text, error);
    if (ids.empty() && logErrors)
        eng::Log::Error("shop: profile key " + std::string(DataManager::SDBNO) + kListKey + " \"" + text +
                        "\": " + error + "; a new item list is made");
    return ids;
}

// Past its eight hours, or made "later" than now (the clock was set back): a list from the future
// would otherwise stand still at eight hours left.
bool Expired(int64_t now) {
    const int64_t made = DM().GetUserDataI(kTimeKey);
    // A list exactly 28800 seconds old still counts; at 28801 it has expired.
    return now - made > ChinaShopList::kLifeSeconds || made > now;
}

// How often the player used booster `type` (1 when never counted).
int UseCount(int type) {
    return TestScript::Instance().GetInt(DataManager::SDBNO + std::string(kUseKey) + std::to_string(type),
                                         kUseDefault);
}

}  // namespace

int ChinaShopList::Tier(int r, int c) {
    // With c = 0 the limits are t1 = 90 and t2 = 60: r 1..60 gives tier 0, 61..90 tier 1 and
    // 91..99 tier 2. With c = 4 they are 86 and 44, so refreshes favour the higher tiers. From c =
    // 15 on t2 is 0 or less and tier 0 no longer comes up.
    const int t1 = kTierDraw + 1 - (kTopTierStep * c + kTopTierBase);
    const int t2 = t1 - (kMidTierStep * c + kMidTierBase);
    if (r <= t2) return 0;
    if (r <= t1) return 1;
    return 2;
}

int ChinaShopList::GetRandom(int b, int c) {
    int64_t weights[kBoosterTypes + 1] = {};
    int64_t total = 0;
    for (int k = 1; k <= kBoosterTypes; ++k) {
        // Negative counters are raised to 0, so each type weighs at least 1 and the total is never
        // 0. The types named by b and c are only held at weight 2, not excluded; a caller that
        // must avoid them has to draw again. The 64-bit sums keep large counters from overflowing.
        const int64_t used = (k == b - 3 || k == c - 3) ? 1 : std::max(0, UseCount(k));
        weights[k] = used + 1;
        total += weights[k];
    }
    // Within 32 bits: a use counter cannot come near it, but a profile could hold anything.
    const uint32_t bound = static_cast<uint32_t>(std::min<int64_t>(total, UINT32_MAX));
    // The draw picks the type whose share of the running sum contains r. With six counters of 1
    // each weight is 2 and the total 12; r = 5 passes the sums 2 and 4 and stops at 6, which is
    // type 3.
    const int64_t r = eng::Random::Game().Below(bound);
    int64_t sum = 0;
    for (int k = 1; k <= kBoosterTypes; ++k) {
        sum += weights[k];
        if (r < sum) return k;
    }
    return kBoosterTypes;
}

std::vector<int> ChinaShopList::Stored() {
    return ReadStored(false);
}

std::vector<int> ChinaShopList::Create9Shop(bool force, bool newPeriod) {
    const int64_t now = Util::GetNowTime();
    // Errors are logged here because this is where an unreadable list gets replaced; Stored reads
    // the same text silently.
    std::vector<int> old = ReadStored(true);
    const bool ended = old.empty() || Expired(now);
    // A list that is still good is returned before any draw, so repeated calls neither advance the
    // gameplay random stream nor write to the profile.
    if (!ended && !force && !newPeriod) return old;

    eng::Rng& rng = eng::Random::Game();
    const int c = PaidRefreshesToday();
    const int goldSlot = rng.RangeInclusive(kGoldFirstSlot, kGoldLastSlot);
    // s is the gold slot counted from 1. Type k is featured in slot k + 2, which is number k + 3,
    // so k + 3 == s means a clash: gold slot 5 gives s = 6 and rules out type 3. The loops below
    // end because the other types keep a weight above 0.
    const int s = goldSlot + 1;
    // Time-limited boosters exist only in the domestic edition; elsewhere a 24-hour row would be
    // credited as a hundred boosters, so no slot is featured there.
    int k1 = 0, k2 = 0;
    if (InitGame::bChinaVersion) {
        do k1 = GetRandom(s, 0);
        while (k1 + 3 == s);
        if (c >= kTwoFeaturedFrom) {
            do k2 = GetRandom(s, k1 + 3);
            while (k2 + 3 == s || k2 == k1);
        }
    }
    std::vector<int> ids;
    int goldId = 0;
    std::string text;
    for (int i = 0; i < kSlots; ++i) {
        const int r = rng.RangeInclusive(1, kTierDraw);
        // Each slot has its own three ids, so no id appears twice in a list: slot 4 with tier 2
        // gives 1 + 2 + 12 = 15.
        int id = 1 + Tier(r, c) + kTiers * i;
        // Taken before the featured replacement below, which cannot hit this slot because the
        // draws above ruled it out.
        if (i == goldSlot) goldId = id;
        if ((k1 && i == k1 + kFeaturedSlotOffset) || (k2 && i == k2 + kFeaturedSlotOffset))
            id = kFeaturedRowBase + i;
        ids.push_back(id);
        text += std::to_string(id) + ",";
    }
    TestScript::Operation([&] {
        // Marks belong to ids, not to lists. Without clearing them, an item bought from the old
        // list would appear as bought when the new one draws it again.
        for (int id = 1; id <= kItemIds; ++id) DM().SaveUserDate(kBoughtKey + std::to_string(id), 0);
        DM().SaveUserDate(kListKey, text);
        DM().SaveUserDate(kGoldKey, goldId);
        if (ended || newPeriod) DM().SaveUserDate(kTimeKey, static_cast<int>(now));
    });
    return ids;
}

int ChinaShopList::GoldId() {
    return DM().GetUserDataI(kGoldKey);
}

bool ChinaShopList::IsBought(int id) {
    return DM().GetUserDataI(kBoughtKey + std::to_string(id)) == 1;
}

int ChinaShopList::SecondsLeft() {
    // Added up in 64 bits so that an odd stored time cannot overflow; the clamp keeps a time in
    // the future from showing more than eight hours.
    const int64_t left = DM().GetUserDataI(kTimeKey) + int64_t{kLifeSeconds} - Util::GetNowTime();
    return static_cast<int>(std::clamp<int64_t>(left, 0, kLifeSeconds));
}

std::string ChinaShopList::Countdown(int seconds) {
    seconds = std::max(0, seconds);
    char buf[32];
    // 3725 seconds read as 01:02:05.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

int ChinaShopList::PaidRefreshesToday() {
    // The day is part of the key, so the count starts afresh each day without being reset.
    return DM().GetUserDataI(kRefreshKey + Util::GetNowTime_Day());
}

ChinaShopList::Outcome ChinaShopList::Buy(int id) {
    const std::vector<int> ids = Stored();
    const auto at = std::find(ids.begin(), ids.end(), id);
    // The first three slots are in the stored list but never on show, so their ids are refused
    // like unknown ones.
    if (at == ids.end() || at - ids.begin() < kHiddenSlots) {
        eng::Log::Error("shop: item " + std::to_string(id) + " is not on show; nothing bought");
        return Outcome::NotInList;
    }
    if (IsBought(id)) return Outcome::AlreadyBought;
    const BuyDaojuItem item = BuyDaojuItem::Read(id);
    const bool forGold = item.SoldForGold(GoldId());
    const int price = item.Price(forGold);
    // "DB_GB" holds the gold coins and "DB_GOLD", despite its name, the diamonds. A balance equal
    // to the price is enough.
    if (price > DM().GetUserDataI(forGold ? "DB_GB" : "DB_GOLD"))
        return forGold ? Outcome::TooFewGold : Outcome::TooFewDiamonds;
    TestScript::Operation([&] {
        DM().SaveUserDate(kBoughtKey + std::to_string(id), 1);
        if (forGold) {
            PayManager::UseGB(price);
        } else {
            PayManager::BuyDaoju(price);
        }
        ChinaPay::addRewardAll(item.iconID, item.number, false);
    });
    // The hooks may be unset; the sale is complete without them.
    ProfileHooks& hooks = ProfileHooks::Get();
    if (forGold && hooks.PlaySound) hooks.PlaySound("ui_coin");
    if (hooks.ShowProp) hooks.ShowProp({{item.iconID, item.number}});
    if (hooks.Analytics) hooks.Analytics("shop_item", item.umeng);
    PayManager::LoadGold(false);
    PayManager::LoadSkill(100);
    return Outcome::Done;
}

ChinaShopList::Outcome ChinaShopList::PaidRefresh() {
    if (DM().GetUserDataI("DB_GOLD") < kRefreshPrice) return Outcome::TooFewDiamonds;
    TestScript::Operation([&] {
        PayManager::BuyDaoju(kRefreshPrice);
        // The list is drawn before the counter goes up, so the fifth paid refresh of a day is the
        // first to see a count of 4 and feature two boosters.
        Create9Shop(true);
        DM().AddUserDataI(kRefreshKey + Util::GetNowTime_Day(), 1);
    });
    PayManager::LoadGold(false);
    return Outcome::Done;
}

}  // namespace hexpop
