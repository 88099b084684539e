/*
 * Boots the game from one persistent component. Awake claims the shared Action slot and holds the
 * host's reports, then Start leads through StartTow and init_Game to the coroutine IEInit. That
 * coroutine loads the tables, polls CheckInit until the other managers are ready, updates the
 * profile inside a transaction, and only then sets bStartFlag and releases the reports. Progress
 * markers gather in Logstrwww, so its tail shows how far the boot came.
 */
#include "game/ui/InitGameBoot.h"

#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/audio/SoundController.h"
#include "game/core/InitGame.h"
#include "game/core/Util.h"
#include "game/data/BaseUIAnimation.h"
#include "game/data/DataManager.h"
#include "game/data/LevelManager.h"
#include "game/platform/HostInbox.h"
#include "game/platform/InitAndroid.h"
#include "game/profile/PayManager.h"
#include "game/profile/TestScript.h"
#include "game/profile/UserLevelManager.h"
#include "game/profile/UserManager.h"
#include "game/ui/SceneManagers.h"

namespace hexpop {
namespace {

DataManager& DM() {
    return DataManager::Instance();
}

// Appends a trace marker, never the same one twice in a row (the poll repeats its marker
// every frame while it waits).
void Trace(const char* marker) {
    const std::string m(marker);
    const std::string& s = InitGame::Logstrwww;
    // The size test comes first because the subtraction would wrap on a log shorter than the
    // marker. A log ending in "-3--4-" ignores another "-4-" but still takes "-2-".
    if (s.size() >= m.size() && s.compare(s.size() - m.size(), m.size(), m) == 0) return;
    InitGame::Logstrwww += m;
}

}  // namespace

void InitGameBoot::Awake() {
    if (Action && Action != this) {
        eng::Object::Destroy(node());
        return;
    }
    Action = this;
    if (node()->parent() == node()->world()->sceneRoot()) node()->world()->DontDestroyOnLoad(node());
    HostInbox::Instance().Hold();
    RecordResume();
}

void InitGameBoot::OnDestroy() {
    // Only the current holder clears the slot, so destroying a rejected copy leaves the surviving
    // instance registered.
    if (Action == this) Action = nullptr;
}

void InitGameBoot::Start() {
    // A copy that Awake rejected must not run a second boot.
    if (Action != this) return;
    StartTow();
}

void InitGameBoot::StartTow() {
    Logstrwww += "-1-";
    if (netTime.empty()) InitTimeChina("");
    DM().iDareCount = DM().GetUserDataI("DB_DareCount" + Util::GetNowTime_Day());
    Logstrwww += "-2-";
    init_Game();
    Logstrwww += "-3-";
    // Written once and then kept, since the time-based fallback of DeviceIdentifier could give
    // another value on a later start.
    if (DM().GetUserDataS("DB_MACCODE").empty()) DM().SaveUserDate("DB_MACCODE", DeviceIdentifier());
    Logstrwww += "-4-";
    Action = this;
}

void InitGameBoot::init_Game() {
    if (InitAndroidObj) InitAndroidObj->SetActive(true);
    BaseUIAnimation::ApplyStartLanguage();
    StartCoroutine(IEInit());
}

bool InitGameBoot::CheckInit() {
    // Each comma expression logs the marker and then yields false. Checking stops at the first
    // part that is not ready, and a pointer is tested before its InitOver is read.
    if (!PayManager::action) return Trace("-2:4:9:2-"), false;
    if (!PayManager::action->InitOver) return Trace("-2:4:9:3-"), false;
    if (!SoundController::instance) return Trace("-2:4:9:10-"), false;
    if (!SoundController::instance->InitOver) return Trace("-2:4:9:11-"), false;
    if (!InitAndroid::InitOver) return Trace("-2:4:9:14-"), false;
    return true;
}

eng::Task InitGameBoot::IEInit() {
    DataManager& dm = DM();
    dm.iLoveMaxAll = 5;
    dm.iLoveUse = 1;
    LevelManager::Instance().ResTime = 1800;
    co_await eng::Wait(kStepWaitSeconds);

    // A failed table load is logged and the boot carries on with the steps below.
    try {
        dm.LocalStaticLoadData();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("InitGame: the tables did not load: ") + e.what());
    }
    if (const int left = UserManager::Instance().bOpenHua(); left > 0)
        eng::Log::Debug("InitGame: the flower garden is open, " + std::to_string(left) +
                        " s left in its period");
    co_await eng::Wait(kStepWaitSeconds);

    if (LevelManager::bWwwDataFlag) co_await eng::Wait(kRemoteDataWaitSeconds);

    while (!CheckInit()) co_await eng::Wait(kPollSeconds);
    if (dm.GetUserDataI("DB_GOLD") < 0) dm.SaveUserDate("DB_GOLD", 0);
    co_await eng::Wait(kPollSeconds);

    {
        TestScript::Transaction t;
        if (bChinaVersion) OpenSkill();
        // Must run before InitData, which measures the age of the new-player tasks from the
        // DB_InitFistLoginGameDay stamp set here.
        InitFistLoginGameDay();
        SceneManagers::Instance().InitSceneInfo();
        InitData();
        UserLevelManager::Instance().LoginGame();
        if (bChinaVersion) dm.SaveUserDate("DB_ToDayGetBubble" + Util::GetNowTime_Day(), 1);
        t.Commit();
    }
    FirstLoginGame();
    bStartFlag = true;
    // Ends the hold taken in Awake, after bStartFlag is set.
    HostInbox::Instance().Release();
}

void InitGameBoot::OpenSkill() {
    for (int i = 0; i < 7; ++i) DM().SaveUserDate("DB_SkillOpen_" + std::to_string(i), 1);
}

void InitGameBoot::FirstLoginGame() {
    if (bChinaVersion) DM().bLogo = false;
    DM().bInGameOk = true;
}

std::string InitGameBoot::DeviceIdentifier() {
    // A stable hash of the machine's identifier (the identifier itself is not stored); a
    // machine without one gets one made from the first start's time.
    std::string seed;
    for (const char* f : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (auto text = eng::Resources::ReadFile(f); text && !text->empty()) {
            seed = *text;
            break;
        }
    }
    if (seed.empty()) seed = std::to_string(Util::GetNowTime());
    // Unsigned arithmetic wraps modulo 2^64, so overflow is well defined. Another start value,
    // prefix or multiplier would give the same machine a different identifier.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : "hexpop-device:" + seed) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminator take 17 of the 20 bytes.
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace hexpop
