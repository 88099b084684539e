#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace hexpop {

class HuaFlowerView;
class HuaGuide;

// The flower garden scene's controller (HuaScene): shows the flower, its stage, gauges, health and
// snail, brings the growth up to the clock when the scene starts and then every minute, pays the
// stage rewards from the reward bubble, sends the player into a boss level from the snail, and
// leads the tutorial. The rules themselves are the profile's (HuaGarden, HuaClaims), so the
// scene only presents them. Publishes itself as `action` while the scene exists.
class HuaGame : public eng::Behaviour {
public:
    static inline HuaGame* action = nullptr;
    // Screens the development start (--open HuaScene ...) opens once the garden shows.
    static inline std::vector<std::string> OpenOnStart;

    static constexpr double kFirstUpdateSeconds = 30;
    static constexpr double kGrowingUpdateSeconds = 60;
    static constexpr double kEmptyUpdateSeconds = 30;

    int iCutTIme = 0;           // seconds per growth tick
    int ichengzhang = 0;        // growth per tick of the flower
    int _ChangeHuaState_ = -1;  // the stage the flower figure shows (-1: none)
    bool bdouble = false;       // the fertiliser boost runs
    bool bguide8 = false;       // the harvest step of the tutorial is showing
    int indexGrude = 0;         // the tutorial step showing (0: none)

    HuaGame();
    ~HuaGame() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddShui(int iShui);
    void AddFei(int ifei);
    void AddJianKangDu(int iJiankang);
    // Recomputes the stage; a change plays "flower_growing" and the stage-up effect, and with
    // `bup` the figure's "level" + (stage + 1). True when a stage reward is due.
    bool Checkjieduanjiangli(bool bup);
    int GetRandom(int _ihuastate2);
    void RefreshStateShui();
    void RefreshStateFei();
    // Redraws the flower (or the empty garden) from the profile.
    void InitHua();
    void NullHua();

    // The reward bubble: pays every due stage.
    void ClickReward();
    void ClickRewardjeiduanjiangli();
    // The snail: the boss level.
    void ClickHuangChongBoss();
    void GoHuangchongBoss();
    // The garden picture: the flower's note.
    void ClickHuaCanvas();
    // The fortune window closed after a draw: the button, the new seed and the tutorial.
    void AfterFortune(bool seedPlanted);
    // The flower shop closed.
    void AfterShop();

    HuaGuide* guide() const { return guide_.get(); }
    HuaFlowerView* view() const { return view_.get(); }

    // The period and the network allow the garden now; otherwise the player is sent to the map
    // (once) and false is returned. Every garden screen asks when it opens.
    static bool CheckOpen();
    static void LeaveToMap();
    // The map's way in.
    static void Enter();
    // No panel or window is up (the garden's taps act only then).
    static bool Idle();

private:
    eng::Task Periodic();
    eng::Task OpenRequested();
    void ShowGrowth(bool bup);
    void ShowNote();

    std::unique_ptr<HuaFlowerView> view_;
    std::unique_ptr<HuaGuide> guide_;
    bool leaving_ = false;
};

}  // namespace hexpop
