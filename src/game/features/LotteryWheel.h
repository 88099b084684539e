#pragma once
#include <string>
#include <vector>

#include "game/features/ZhuanpanPrize.h"

namespace hexpop {

// The lottery wheel's rules, apart from its screen: which eight of the ten prize rows sit on
// the wheel (the layout), which segments of the layout were won, the spins made and what the
// next one costs, the weighted draw and the paid refresh. Every value lives in the profile
// under keys that end in sTime() (today outside the Google Play edition, nothing in it). Draws
// come from the gameplay stream.
class LotteryWheel {
public:
    static constexpr int kSegments = 8;
    static constexpr int kMaxTier = 4;        // spins made beyond this pay and weigh as tier 4
    static constexpr int kRefreshPrice = 20;  // diamonds for a new layout
    static constexpr int kWonWeight = 1;      // a won segment's weight until the layout is done
    static constexpr const char* kTokenKey = "DB_LvyeZhuanpan";

    // What a spin was paid with, or why it was not.
    enum class Payment { Token, Gold, Diamonds, TooFewGold, TooFewDiamonds };
    static bool Paid(Payment p) {
        return p == Payment::Token || p == Payment::Gold || p == Payment::Diamonds;
    }

    // One spin as it was stored: its payment and, when paid, the won segment (0-based) and the
    // prize that was credited.
    struct Spin {
        Payment payment = Payment::TooFewGold;
        int segment = -1;
        ZhuanpanPrize prize;
    };
    enum class Refresh { Done, TooFewDiamonds };

    // The key suffix: today's stamp (Util.getInterNetTime) outside the Google Play edition, else "".
    static std::string sTime();
    static std::string LayoutKey();  // "DB_ZhuanpansResultList" + sTime
    static std::string WonKey();     // "DB_ZhuanpanOldData" + sTime
    static std::string CountKey();   // "DB_ZhuanpanClickCount" + sTime

    // The stored layout: the prize rows of segments 1..8; empty when none is stored or the
    // stored text is not eight distinct rows (logged with the key).
    static std::vector<int> Layout();
    // Draws a layout when none is stored, or always with `force`: numbers 1..10 drawn uniformly,
    // repeats dropped, until eight remain; stored, each followed by ",". Returns the layout.
    static std::vector<int> RandomList(bool force);
    // The prize row of segment j (1..8); a missing layout is drawn first.
    static int GetZPIndex(int j);
    // The won segments of the layout (0-based, in the order won); a stored list that does not
    // read is logged and counts as empty.
    static std::vector<int> Won();
    static int ClickCount();
    // The tier of the next spin: the spins made, capped at kMaxTier.
    static int Tier();
    static int Tokens();
    // The next spin costs a token: the Google Play edition with at least one.
    static bool PaysWithToken();

    // The weighted draw at `tier`. With eight won the list is emptied first. Segment j weighs
    // its row's "imax" + tier, a won one kWonWeight, and is drawn with a chance proportional to
    // its weight plus one. With fewer than seven won a won segment drawn gives -1 (draw again);
    // with seven won the remaining one wins whatever was drawn. The winner joins the won list.
    static int RandomQuanzhong(int tier);
    // Pays for the next spin at its tier (a token, gold coins or diamonds) and counts it; with
    // too little of the currency nothing changes.
    static Payment CheckZhuan();
    // A whole spin, all or nothing in one profile operation: payment, count, the draw at the
    // spin's tier, the won list and the prize credited. The screen only shows it afterwards, so
    // a spin that is cut off still pays what it took.
    static Spin Start();
    // All eight segments won: a new layout and an empty won list. True when it started one.
    static bool ClearIfDone();
    // A new layout and an empty won list for kRefreshPrice diamonds (the spin count stays).
    static Refresh Res();
};

}  // namespace hexpop
