#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/core/InitGame.h"

namespace eng {
class Node;
}

namespace hexpop {

// The boot component `InitGame` of the scene "InitGame": brings up the long-lived managers, loads
// the tables, prepares the profile and lives, waits until the store manager, the sound player
// and the host bridge are ready, and then marks the start as finished (bStartFlag). From its
// creation until then it holds the host's reports (HostInbox), since they need the tables, the
// profile and lives; setting bStartFlag releases them. It survives scene changes (it is
// InitGame::Action); a second copy destroys itself. It also keeps the online-time bookkeeping of
// pause, resume and quit. Its state is InitGame's, which it extends.
class InitGameBoot : public eng::Behaviour, public InitGame {
public:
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
