#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/EnumUIType.h"

namespace hexpop {

// What Util asks of the layers above it. The owner of each answer installs its entry when it is
// created and clears it when it goes; an empty entry answers false (the flag's default, no such
// screen open).
struct UtilHooks {
    // DataManager's flags: the test pack, and the remote configuration asking for the device date.
    std::function<bool()> bisTestPack;
    std::function<bool()> bRemoteConfigDate;
    // The window manager: a window of this type is open.
    std::function<bool(EnumUIType)> IsWindowOpen;
    // The panel stack: a tutorial guide panel (large or small) is open.
    std::function<bool()> IsGuidePanelOpen;
};

// Shared helpers of the game's screens.
class Util {
public:
    static inline UtilHooks Hooks;

    // Whole seconds since 1970-01-01 00:00 UTC from the wall clock.
    static int64_t GetNowTime();
    // Today's day stamp "yyyyMMdd": the host's date (InitGame.sNetTime) once the host has
    // reported one and the remote configuration does not ask for the device date, else the
    // device's local date.
    static std::string GetNowTime_Day();
    // The one "today" of the daily programs (sign-in, wheel, tasks) and of the daily task
    // counters: GetNowTime_Day, so that all of them turn over on the same date.
    static std::string getInterNetTime();
    // The local date of a moment as "yyyyMMdd".
    static std::string DayStamp(int64_t unixSeconds);
    // Local midnight at the start of a day stamp "yyyyMMdd", in seconds since 1970. Throws
    // std::invalid_argument naming the text when it is not a date of that form.
    static int64_t StringToIntTime(const std::string& yyyyMMdd);
    // Now, in the seconds of StringToIntTime (the wall clock).
    static int64_t GetTimeStamp() { return GetNowTime(); }
    // True when the host's date can be trusted for today's online rewards: in the test pack
    // and under the remote configuration always; otherwise only when the host reported a date
    // and it is the device's date too.
    static bool CheckOnline();
    // True while one of the shop, reward, result and feature windows is open (the map and the
    // board ignore taps then).
    static bool GetNowOpenUI();
    // True while a tutorial guide holds the player (a guide panel or window is open): the map's
    // feature buttons ignore taps then.
    static bool GetbForced_guidance();
    // The pieces of `s` between the separators (a table cell's list, e.g. rewards joined by
    // "F"); n separators give n + 1 pieces, empty ones included.
    static std::vector<std::string> Split(const std::string& s, char sep);
};

}  // namespace hexpop
