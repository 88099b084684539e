/*
 * Keeps the lottery wheel's state in the profile and plays its spins. The layout of prize rows,
 * the segments already won and the spin count lie under three keys that end in sTime, and
 * RandomList draws a layout when none is stored. Start carries a spin through in one operation:
 * CheckZhuan takes the payment and counts the spin, RandomQuanzhong picks a segment not yet won,
 * and the prize is credited. Once the whole wheel is won, ClearIfDone draws a new layout and
 * empties the won list.
 */
#include "game/features/LotteryWheel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "game/core/Util.h"
#include "game/data/ConfigTable.h"
#include "game/data/DataManager.h"
#include "game/features/ZhuanpanPrice.h"
#include "game/profile/ChinaPay.h"
#include "game/profile/PayManager.h"
#include "game/profile/ProfileHooks.h"
#include "game/profile/TestScript.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

// Comma-separated whole numbers in [lo, hi], each once; false when the text is anything else.
bool ParseList(const std::string& text, int lo, int hi, std::vector<int>& out) {
    // On failure out holds the entries read so far, so a caller must not use it then.
    out.clear();
    size_t at = 0;
    // Empty text skips the loop and passes as an empty list, which is what StoreWon writes when
    // the wheel starts over.
    while (at < text.size()) {
        const size_t comma = text.find(',', at);
        const std::string entry =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        int32_t v = 0;
        if (!ParseDecimalInt(entry, v) || v < lo || v > hi ||
            std::find(out.begin(), out.end(), v) != out.end())
            return false;
        out.push_back(v);
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return true;
}

void LogBadKey(const std::string& key, const std::string& text, const char* what) {
    eng::Log::Error("lottery wheel: profile key " + std::string(DataManager::SDBNO) + key + " \"" + text +
                    "\" is not " + what + "; it is drawn anew");
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Writes 0 and 3 as "0,3", without the closing comma that the layout text has.
void StoreWon(const std::vector<int>& won) {
    std::string text;
    for (size_t i = 0; i < won.size(); ++i) text += (i ? "," : "") + std::to_string(won[i]);
    DM().SaveUserDate(LotteryWheel::WonKey(), text);
}

}  // namespace

std::string LotteryWheel::sTime() {
    // Without a suffix the Google Play wheel keeps its keys for good. Elsewhere a change of the
    // network time text leads to new keys, and with them to a new layout, won list and count.
    return DM().bGooglePay ? std::string() : Util::getInterNetTime();
}
std::string LotteryWheel::LayoutKey() {
    return "DB_ZhuanpansResultList" + sTime();
}
std::string LotteryWheel::WonKey() {
    return "DB_ZhuanpanOldData" + sTime();
}
std::string LotteryWheel::CountKey() {
    return "DB_ZhuanpanClickCount" + sTime();
}

std::vector<int> LotteryWheel::Layout() {
    const std::string key = LayoutKey();
    const std::string text = DM().GetUserDataS(key);
    // No stored layout is a normal state and is not logged; RandomList takes the empty answer as
    // the sign to draw one.
    if (text.empty()) return {};
    std::vector<int> rows;
    // Every row is followed by ",": the text ends in one.
    const bool ok = text.back() == ',' &&
                    ParseList(text.substr(0, text.size() - 1), 1, ZhuanpanPrize::kRows, rows) &&
                    static_cast<int>(rows.size()) == kSegments;
    if (!ok) {
        LogBadKey(key, text, "a wheel layout");
        return {};
    }
    return rows;
}

std::vector<int> LotteryWheel::RandomList(bool force) {
    if (!force) {
        std::vector<int> stored = Layout();
        if (!stored.empty()) return stored;
    }
    std::vector<int> rows;
    eng::Rng& rng = eng::Random::Game();
    // A row drawn twice is thrown away and drawn again, so the loop can end only if kRows is at
    // least kSegments.
    while (static_cast<int>(rows.size()) < kSegments) {
        const int r = rng.RangeInclusive(1, ZhuanpanPrize::kRows);
        if (!Contains(rows, r)) rows.push_back(r);
    }
    std::string text;
    for (int r : rows) text += std::to_string(r) + ",";
    DM().SaveUserDate(LayoutKey(), text);
    return rows;
}

int LotteryWheel::GetZPIndex(int j) {
    // This read may write: without a usable stored layout it draws and saves one, so later calls
    // see the same rows.
    const std::vector<int> rows = RandomList(false);
    if (j < 1 || j > kSegments) throw std::out_of_range("lottery wheel: no segment " + std::to_string(j));
    return rows[j - 1];
}

std::vector<int> LotteryWheel::Won() {
    const std::string key = WonKey();
    const std::string text = DM().GetUserDataS(key);
    std::vector<int> won;
    if (!ParseList(text, 0, kSegments - 1, won)) {
        LogBadKey(key, text, "a list of won segments");
        return {};
    }
    return won;
}

int LotteryWheel::ClickCount() {
    return DM().GetUserDataI(CountKey());
}

int LotteryWheel::Tier() {
    // The count runs on past kMaxTier, and further spins stay at that last tier.
    return std::clamp(ClickCount(), 0, kMaxTier);
}

int LotteryWheel::Tokens() {
    return DM().GetUserDataI(kTokenKey);
}

bool LotteryWheel::PaysWithToken() {
    return DM().bGooglePay && Tokens() >= 1;
}

int LotteryWheel::RandomQuanzhong(int tier) {
    tier = std::clamp(tier, 0, kMaxTier);
    std::vector<int> won = Won();
    // A full won list means a finished wheel, so the draw starts again as if nothing were won.
    if (static_cast<int>(won.size()) >= kSegments) won.clear();
    int weights[kSegments];
    int total = 0;
    for (int j = 0; j < kSegments; ++j) {
        weights[j] = Contains(won, j) ? kWonWeight : ZhuanpanPrize::Read(GetZPIndex(j + 1)).imax[tier];
        // The added 1 leaves even a segment of weight 0 a small share: weights 4 and 0 become
        // shares of 5 and 1.
        total += weights[j] + 1;
    }
    // x picks the segment in whose share it falls. With shares of 5 and 1, 0 to 4 give the first
    // and 5 the second; since x is below total, the loop stops at a segment.
    const int x = static_cast<int>(eng::Random::Game().Below(static_cast<uint32_t>(total)));
    int k = 0;
    for (int sum = 0; k < kSegments; ++k) {
        sum += weights[k] + 1;
        if (sum > x) break;
    }
    // With a single segment left the draw is overruled and that segment taken, which spares the
    // caller a long run of retries.
    if (static_cast<int>(won.size()) == kSegments - 1) {
        for (k = 0; Contains(won, k); ++k) {
        }
    } else if (Contains(won, k)) {
        // Nothing is stored for a segment already won; Start sees the -1 and draws again.
        return -1;
    }
    won.push_back(k);
    StoreWon(won);
    return k;
}

LotteryWheel::Payment LotteryWheel::CheckZhuan() {
    return TestScript::Operation([] {
        const int tier = Tier();
        Payment paid;
        if (PaysWithToken()) {
            DM().SaveUserDate(kTokenKey, Tokens() - 1);
            paid = Payment::Token;
        } else {
            const ZhuanpanPrice price = ZhuanpanPrice::Read(tier);
            if (price.Gold()) {
                // A refusal returns before the count is raised, so the next try meets the same
                // tier and price.
                if (DM().GetUserDataI("DB_GB") < price.money) return Payment::TooFewGold;
                PayManager::PayZhuanpan(0, price.money, 1);
                paid = Payment::Gold;
            } else {
                if (DM().GetUserDataI("DB_GOLD") < price.money) return Payment::TooFewDiamonds;
                PayManager::PayZhuanpan(price.money, 0, 1);
                paid = Payment::Diamonds;
            }
        }
        DM().SaveUserDate(CountKey(), ClickCount() + 1);
        return paid;
    });
}

LotteryWheel::Spin LotteryWheel::Start() {
    Spin spin;
    TestScript::Operation([&] {
        // Read before CheckZhuan, which raises the count: a spin paid at tier 2 must also be drawn
        // with the weights of tier 2, although the stored count is then 3.
        const int tier = Tier();
        spin.payment = CheckZhuan();
        if (!Paid(spin.payment)) return;
        int k = -1;
        while (k < 0) k = RandomQuanzhong(tier);
        spin.segment = k;
        // k counts from 0 and GetZPIndex from 1.
        spin.prize = ZhuanpanPrize::Read(GetZPIndex(k + 1));
        ChinaPay::addRewardAll(spin.prize.icon, spin.prize.inumber, false);
    });
    // Called after the operation, so that whoever redraws the wheel's tokens reads the count with
    // the payment taken off.
    if (spin.payment == Payment::Token)
        if (auto& refresh = ProfileHooks::Get().RefreshWheel) refresh();
    return spin;
}

bool LotteryWheel::ClearIfDone() {
    if (static_cast<int>(Won().size()) < kSegments) return false;
    TestScript::Operation([] {
        RandomList(true);
        // Won entries are positions, not prizes. Left in place, they would mark segments of the
        // new layout that nobody has won.
        StoreWon({});
    });
    return true;
}

LotteryWheel::Refresh LotteryWheel::Res() {
    // Tested before anything is written, so a refusal keeps the layout and the wins.
    if (DM().GetUserDataI("DB_GOLD") < kRefreshPrice) return Refresh::TooFewDiamonds;
    TestScript::Operation([] {
        PayManager::PayZhuanpan(kRefreshPrice, 0, 1);
        RandomList(true);
        StoreWon({});
    });
    return Refresh::Done;
}

}  // namespace hexpop
