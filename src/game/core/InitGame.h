#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class Node;
}

namespace hexpop {

// The boot component: brings up the long-lived managers, loads the tables, prepares the
// profile and lives, waits until the store manager, the sound player and the host bridge are
// ready, and then marks the start as finished (bStartFlag). From its creation until then it
// holds the host's reports (HostInbox), since they need the tables, the profile and lives;
// setting bStartFlag releases them. It survives scene changes; a second copy destroys itself.
// It also keeps the online-time bookkeeping of pause, resume and quit, and receives the host's
// date and per-level reports.
class InitGame : public eng::Behaviour {
public:
    static inline InitGame* Action = nullptr;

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

    // Seconds of the boot's short waits, and of the pause while the tables come from the
    // development data server.
    static constexpr double kStepWaitSeconds = 0.0001;
    static constexpr double kPollSeconds = 0.001;
    static constexpr double kRemoteDataWaitSeconds = 3.0;

    // The host bridge object, switched on where there is a host.
    eng::Ref<eng::Node> InitAndroidObj;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void StartTow();
    void init_Game();
    eng::Task IEInit();
    // The store manager, the sound player and the host bridge are all ready; each missing
    // part appends its marker to Logstrwww.
    bool CheckInit();
    void InitData();
    void InitFistLoginGameDay();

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

private:
    void OpenSkill();
    void XiuzhengData();
    void SetGameAward();
    void FirstLoginGame();
    static std::string DeviceIdentifier();

    // Between a pause (or quit) and the next resume: the minutes were already counted.
    bool paused_ = false;
};

}  // namespace hexpop
