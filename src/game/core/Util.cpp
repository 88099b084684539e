/*
 * Answers questions about the current day, the online state and the open windows. The day comes
 * from the host's stamp when there is one and from the device clock otherwise, with stamps and
 * seconds converted in local time. Questions to the rest of the game go through Hooks, where an
 * unset hook counts as no.
 */
#include "game/core/Util.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/WallClock.h"
#include "game/core/EnumUIType.h"
#include "game/core/InitGame.h"

namespace hexpop {

namespace {

bool Ask(const std::function<bool()>& f) {
    return f && f();
}

}  // namespace

int64_t Util::GetNowTime() {
    return eng::WallClock::NowSeconds();
}

// Empty pieces are kept, so n separators give n + 1 pieces: "a,,b" split at a comma gives "a", ""
// and "b", and an empty text gives one empty piece.
std::vector<std::string> Util::Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1)
        out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}

std::string Util::DayStamp(int64_t unixSeconds) {
    const eng::LocalTime t = eng::WallClock::ToLocal(unixSeconds);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year, t.month, t.day);
    return buf;
}

int64_t Util::StringToIntTime(const std::string& yyyyMMdd) {
    const auto bad = [&] {
        return std::invalid_argument("\"" + yyyyMMdd + "\" is not a day stamp yyyyMMdd");
    };
    if (yyyyMMdd.size() != 8) throw bad();
    // Checked before stoi, which would otherwise accept a sign or leading spaces.
    for (char c : yyyyMMdd)
        if (c < '0' || c > '9') throw bad();
    const int year = std::stoi(yyyyMMdd.substr(0, 4));
    const int month = std::stoi(yyyyMMdd.substr(4, 2));
    const int day = std::stoi(yyyyMMdd.substr(6, 2));
    int y = 0, m = 0, d = 0;
    const int64_t days = eng::DaysFromCivil(year, month, day);
    // An impossible date cannot survive the round trip: month 2, day 30 comes back as a different
    // date and is rejected.
    eng::CivilFromDays(days, y, m, d);
    if (y != year || m != month || d != day) throw bad();
    // Local midnight: the zone's offset taken at that moment (near enough to be the same).
    const int64_t utcMidnight = days * 86400;
    eng::WallClock& clock = eng::WallClock::Get();
    // The inner call estimates local midnight from the offset at UTC midnight; the outer one reads
    // the offset at that estimate. With a steady offset of 28800 the result is 28800 seconds
    // before UTC midnight.
    return utcMidnight - clock.UtcOffsetSeconds(utcMidnight - clock.UtcOffsetSeconds(utcMidnight));
}

std::string Util::GetNowTime_Day() {
    if (!InitGame::sNetTime.empty() && !Ask(Util::Hooks.bRemoteConfigDate)) return InitGame::sNetTime;
    return DayStamp(GetNowTime());
}

std::string Util::getInterNetTime() {
    return GetNowTime_Day();
}

bool Util::CheckOnline() {
    if (Ask(Hooks.bisTestPack)) return true;
    if (Ask(Hooks.bRemoteConfigDate)) return true;
    // The host's stamp must also equal the device's current date, so once the device passes
    // midnight an old stamp no longer counts as online.
    return InitGame::resultTime != 0 && InitGame::sNetTime == DayStamp(GetNowTime());
}

bool Util::GetNowOpenUI() {
    using E = EnumUIType;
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
        E::HuaShopUI,     E::HuaHelpUI,       E::DareUI,
        E::DareWinUI,
    };
    // Without the hook no window counts as open, so nothing blocks.
    if (!Hooks.IsWindowOpen) return false;
    for (E t : kBlocking)
        if (Hooks.IsWindowOpen(t)) return true;
    return false;
}

bool Util::GetbForced_guidance() {
    const auto& open = Hooks.IsWindowOpen;
    if (open && (open(EnumUIType::GuideMaxUI) || open(EnumUIType::GuideMinUI))) return true;
    return Ask(Hooks.IsGuidePanelOpen);
}

}  // namespace hexpop
