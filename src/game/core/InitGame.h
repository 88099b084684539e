#pragma once
#include <cstdint>
#include <string>

namespace eng {
class Behaviour;
}

namespace hexpop {

// The boot's game-wide state, read by every layer under the game's names: the edition flags, the
// start-up and background flags, the day stamps, and the boot component's instance. The boot
// component (InitGameBoot, src/game/ui) runs the start-up and extends this class; the static
// operations below are defined where their work is: the host's reports in
// platform/InitGameHost.cpp, the win's bookkeeping and the online time in ui/InitGame*.cpp.
class InitGame {
public:
    // The boot component that survives scene changes (InitGameBoot), or null.
    static inline eng::Behaviour* Action = nullptr;

    // Editions (each can be set from the command line so every edition's rules run).
    static inline bool bChinaVersion = true;  // the domestic edition
    static inline bool bEnios = true;         // the English iOS edition
    static inline bool bVip7 = false;         // the VIP week is active (set by the VIP purchase)
    static inline bool bHideSign7Task = false;
    static inline bool bCloseLBForEnIos = true;

    // Set when the start-up sequence has finished.
    static inline bool bStartFlag = false;
    // Set once the application has gone to the background or quit.
    static inline bool IsBackground = false;
    // Start-up trace: every step appends its marker.
    static inline std::string Logstrwww = "InitGmae - ";

    // Day stamp "yyyyMMdd" of the daily profile keys; set by InitTimeChina.
    static inline std::string netTime;
    // 1 when netTime came from the host, 0 when it is the device date.
    static inline int64_t resultTime = 0;
    // The host's day stamp, read by Util.GetNowTime_Day.
    static inline std::string sNetTime;

    // Host report: the server time. Shorter than 10 characters means none (the device date is
    // used); otherwise the first 10 characters are seconds since 1970, whose local date becomes
    // the day stamp. Text that does not parse is logged with the report and counts as none.
    static void InitTimeChina(const std::string& str);
    // Host report: per-level values, "level,value" items separated by "|", each stored under
    // "DB_Level" + level. A list that does not parse is logged and nothing of it is stored.
    static void SetLevelBubble(const std::string& ResStr);
    // Host report: the advertising percentage, stored under "DB_boppoAd".
    static void SetOppoAdState(const std::string& str);

    // The bookkeeping of a won level: the failure counters, the daily pass counter, the life
    // spent at the start given back (unless infinite lives run), the attempt's totals, the flower
    // coins (WinFlowerCoins), and the level's stars and score. Runs once per attempt however often it is
    // asked for (InitGameWin). False when there is no attempt, it was recorded already, or the profile
    // refused it (logged; nothing of it is stored and a later call may try again).
    static bool WInData();
    // The running attempt's win has been recorded.
    static bool WinRecorded();
    // The flower coins a win of `level` earns: "hua4" row 5 for a first pass, row 6 for another,
    // on the map levels of the domestic edition while the garden is open; else 0.
    static int WinFlowerCoins(int level, bool firstPass);
    // The recorded win was the level's first pass (read before the record raised the highest
    // level passed).
    static bool WinWasFirstPass();

    // Online-time bookkeeping: the day suffix "M_D" of the device's local date, the resume
    // record and the minutes added at a pause or quit.
    static std::string ZaixianDay();
    static void RecordResume();
    static void AddPlayedMinutes();
};

}  // namespace hexpop
