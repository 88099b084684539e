/*
 * Answers two kinds of question for the screens: which day it is, and whether a blocking window is
 * open. The day helpers share the "yyyyMMdd" form of DayStamp, so the host's date and the device's
 * can be compared as plain text.
 */
#include "game/ui/Util.h"

#include <cstdio>

#include "engine/core/WallClock.h"
#include "game/data/DataManager.h"
#include "game/ui/EnumUIType.h"
#include "game/ui/InitGame.h"
#include "game/ui/UIManager.h"

namespace hexpop {

int64_t Util::GetNowTime() {
    return eng::WallClock::NowSeconds();
}

std::string Util::DayStamp(int64_t unixSeconds) {
    const eng::LocalTime t = eng::WallClock::ToLocal(unixSeconds);
    char buf[16];
    // Zero padding keeps the parts at fixed places: year 2024, month 3, day 5 gives "20240305".
    // Those eight characters and the terminator fit the buffer.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year, t.month, t.day);
    return buf;
}

std::string Util::GetNowTime_Day() {
    // The host's day can differ from the device's; CheckOnline is the method that compares the
    // two.
    if (!InitGame::sNetTime.empty() && !DataManager::Instance().bRemoteConfigDate) return InitGame::sNetTime;
    return DayStamp(GetNowTime());
}

bool Util::CheckOnline() {
    const DataManager& dm = DataManager::Instance();
    if (dm.bisTestPack) return true;
    if (dm.bRemoteConfigDate) return true;
    // Compares with the device's own stamp, not with GetNowTime_Day(), which can return sNetTime
    // itself and would then make the test pass every time.
    return InitGame::resultTime != 0 && InitGame::sNetTime == DayStamp(GetNowTime());
}

bool Util::GetNowOpenUI() {
    using E = EnumUIType;
    // A window missing from this list does not block taps, so a new window that should block has
    // to be added here.
    static constexpr E kBlocking[] = {
        E::BuyBubbleUI,   E::NowBuyBubbleUI,  E::BuyGangUI,
        E::BuySkillUI,    E::BuySkillUIChina, E::BuyGoldUIByDiamonds,
        E::BuyGoldUI,     E::BuyLivesUI,      E::BuyLivesChinaUI,
        E::Reward24UI,    E::ChinaShopUI,     E::MapRewardUI,
        E::LotteryUI,     E::DayTaskUI,       E::TipWinUI,
        E::QuitUI,        E::WinUI,           E::PlayUI,
        E::LoseUI,        E::SigninUI,        E::SaleAdUI,
        E::aboutChinaUI,  E::SkillTipUI,      E::EnBuyLives,
        E::EnFirstInvite, E::EnSendLives,     E::EnSuperSale,
        E::cdkeyUI,       E::PackSkillIconUI, E::NewTaskUI,
        E::HuaShopUI,     E::HuaHelpUI,
    };
    UIManager& m = UIManager::Instance();
    for (E t : kBlocking)
        if (m.IsOpen(t)) return true;
    return false;
}

}  // namespace hexpop
