#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace hexpop {

// The map scene's controller, on the scene's "Canvas": the lives, gold and diamond counters,
// the map title, star counter and star rewards of the shown map, the arrows, map switching,
// the back key, the level window of the selected level and the screens the command line asks
// for. Which map the scene shows is chosen once when it wakes (MapEntry) and every other
// component of the scene reads it here.
class MapUI : public eng::Behaviour {
public:
    static inline MapUI* instance = nullptr;

    static constexpr const char* kLives = "TopLeft";
    static constexpr const char* kGold = "TopCenter";
    static constexpr const char* kDiamonds = "TopRight";
    static constexpr const char* kHeader = "Header";
    static constexpr const char* kStarCatcherBase = "Img/levelmap/level_starcatcher_";
    static constexpr int kBoosterPicks = 4;  // pre-level boosters chosen before a level
    static constexpr double kCoverSeconds = 0.5;
    static constexpr float kCoverFadeSeconds = 0.3f;
    static constexpr double kChangeSceneDelay = 2.0;
    static constexpr float kArrowPunch = 0.15f;  // the pressed arrow's scale punch
    // The star catcher's pictures by share of the map's stars.
    static constexpr float kCatcherFull = 1.0f, kCatcherHigh = 0.6f;

    int iMapIndex = 0;
    // Seconds the cover stays before it fades when the scene starts (a scene setting: 1 in the
    // template scenes' menu, 0 where the loading scene has just covered the change).
    float coverDelay = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Shows another map (ignored while the marker walks).
    void GoMap(int index);
    // Shows another map BaseUIAnimation::btnAnimationTime seconds from now (after a button's
    // press animation).
    void GoMapLater(int index);
    void GoLeftMap();
    void GoRightMap();
    void SetMapName(int index);
    // The star counter, level range and star catcher of map index, then the red dots.
    void ResRewardMap(int index);
    // The map reward button's dot (map index + 1 has a tier to collect) and the map list's
    // (any map has).
    void MapRewardHondianRes(int index);
    // Tier iIndex of 1-based map iMapID can be collected with iMapStart stars.
    static bool GetRewardFlag(int iMapID, int iIndex, int iMapStart);
    // Map index (0-based) has a tier to collect.
    static bool MapHasReward(int index);
    void ShowLodingUI();
    void ChangeScenceGame();
    void ReturnClick();

    // The lives counter with the time to the next life; the gold and diamond counters.
    void RefreshLives();
    void RefreshBalances();
    // The map's windows opened by name under its windowsKeeper: "SettingsWindow" and
    // "PlayWindow" (the selected level's). The window, or null.
    eng::Node* showWindows(const std::string& name);
    // The cover fades in over `seconds` (before a level); the seconds.
    float FadeCoverIn(float seconds);
    void HideCover();

    // The level window of `level` when no panel, window or raised screen is up (the pre-level
    // panel, or the window outside the domestic edition); whether it opened.
    static bool OpenLevelWindow(int level);
    // The level window of the selected level through the sign-in check (PayManager), or the
    // pre-level panel when there is no PayManager; nothing while a screen is up (ScreenUp).
    static void OpenSignOrPlay();
    // A panel, a window or a raised screen is up.
    static bool ScreenUp();
    // The lives offer made instead of a level window (BuyLiveSale): the lives panel, with the
    // level window remembered for after it; whether it was made.
    static bool OfferLives(bool btype = true);
    // Folds the corner menus.
    static void CloseSideMenus();
    // The shop on its diamonds or its items (nothing while a screen is up or it is not built).
    static void OpenShop(bool diamonds);
    // The heads-up buttons act: no walk, no window, no panel, taps not held off.
    static bool HudTaps();

private:
    void BindHud();
    void Arrow(int step, const char* name);
    void RefreshArrows();
    eng::Task FadeCover(double delay);
    eng::Task OpenRequested();
    eng::Task LaterGoMap(int index);
    eng::Task LaterChangeScene();
    void MarkHudPress();

    eng::Ref<eng::Image> cover_;
    double nextLivesTick_ = 0;
};

}  // namespace hexpop
