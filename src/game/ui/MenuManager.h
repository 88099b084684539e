#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// The menu scene of the simple level list: a scrolling path of level buttons, open up to the
// next level to play (NextLevelToPlay) and locked above it, the best stars on every passed
// level, the lives, gold ("DB_GB") and diamond ("DB_GOLD") counters, and the player marker on the
// next level, scrolled into view.
// Coming back from a level it reopens the pre-level panel the result asked for: the next
// level's after a win (LevelManager.bLastWin), the same level's after a restart
// (LevelManager.bRstart, DataManager.bopenMaxGuide). Until the level map exists it is also the
// map scene.
class MenuManager : public eng::Behaviour {
public:
    static inline MenuManager* instance = nullptr;

    static constexpr const char* kButtonTemplate = "Prefabs/UI/Menu/LevelButton";
    static constexpr const char* kDotTemplate = "Prefabs/UI/Menu/PathDot";
    static constexpr const char* kFlagTemplate = "Prefabs/UI/Menu/Flag";
    static constexpr const char* kLockedSprite = "Img/ui/panels/level_btn_locked";
    // The stars of a passed level (button part "Stars/star1".."star3").
    static constexpr const char* kStarSprite = "Img/ui/panels/level_star";
    static constexpr const char* kStarEmptySprite = "Img/ui/panels/level_star_empty";
    // The top bar's balance counters (buttons to the shop).
    static constexpr const char* kGoldCounter = "TopBar/Gold";
    static constexpr const char* kDiamondCounter = "TopBar/Diamonds";
    static constexpr int kMaxLevels = 600;
    // Layout of the path: rows from the bottom, a gentle zigzag over three columns.
    static constexpr float kRowPitch = 170;
    static constexpr float kFirstRowY = -380;
    static constexpr float kColumnX[4] = {0, 160, 0, -160};
    static constexpr int kDotsBetween = 2;
    // The dots keep to the middle of the way (this share of it at each end is left free), so the
    // stars under a button never meet them.
    static constexpr float kDotsEndShare = 0.4f;
    static constexpr float kDragThreshold = 12;  // layout pixels before a press becomes a drag
    static constexpr double kMarkerDelay = 0.75, kMarkerScaleSeconds = 0.25;
    static constexpr double kCoverFadeSeconds = 0.3;
    static constexpr double kReopenDelay = 0.3;  // before the pre-level panel a result asked for

    // Screens to open once the list shows (development and screenshots): panel or window type
    // names.
    static inline std::vector<std::string> OpenOnStart;

    // Seconds the cover stays before it fades (a scene setting: 1 in the menu scene, 0 where
    // the loading scene has just covered the change).
    float coverDelay = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int LevelCount() const { return static_cast<int>(buttons_.size()); }
    int ReachLevel() const { return reach_; }
    eng::Node* LevelButton(int level) const;
    eng::Node* Marker() const { return marker_.get(); }
    // The list's scroll offset (layout pixels) and its limits.
    float Scroll() const;
    void SetScroll(float y);
    // The windows of the list opened by name under its windowsKeeper: "SettingsWindow"
    // ("Windows/SettingsCanvas") and "PlayWindow" ("Windows/PlayCanvas", for the level chosen,
    // LevelManager::iNowSelectLevelIndex). Other names open nothing. The window, or null.
    eng::Node* showWindows(const std::string& name);
    // The list's cover fades in over `seconds` (before a level); returns the seconds.
    float FadeCoverIn(float seconds);
    void HideCover();
    // Opens a level: its number is the label of the button pressed.
    void OnLevelButton(int level);
    // The pre-level window of `level` (the list's window outside the domestic edition, else the
    // pre-level panel) when no panel or window is up; whether it opened. The map's
    // MapHooks::OpenLevelWindow while the list lives.
    bool OpenLevelWindow(int level);

    // The lives counter and the time to the next life (or the infinite time left).
    void RefreshLives();
    // The gold and diamond counters (PayManager.LoadGold).
    void RefreshBalances();
    // The shop (panel ChinaShop) on its diamonds or on its items, as the counters open it; nothing
    // while a screen is up or the shop is not built.
    static void OpenShop(bool diamonds);

    // Levels with a level document, counted from 1.
    static int CountLevels();
    // The next level to play, 1..count: one past the highest level passed ("DB_iNowPassLevelID"),
    // or "ReachLevel" where the window set has raised it further; never past the last level.
    static int NextLevelToPlay(int count);

private:
    // The top bar's buttons act only while no panel or window is up.
    static bool TopBarTaps();
    void BuildList();
    void ScrollTo(int level);
    eng::Task PlaceMarker();
    eng::Task FadeCover();
    eng::Task OpenRequested();
    // The level whose pre-level panel the last result asked for (0: none); consumes the flags.
    static int LevelToReopen();
    eng::Task ReopenLevel(int level);
    void ShowStars(eng::Node* button, int stars);

    eng::Ref<eng::Node> content_, marker_;
    eng::Ref<eng::Image> cover_;
    std::vector<eng::Ref<eng::Node>> buttons_;
    int reach_ = 1;
    float minScroll_ = 0, maxScroll_ = 0;
    bool pressed_ = false, dragging_ = false;
    eng::Vec2 pressAt_{}, lastAt_{};
    float velocity_ = 0;
    double nextLivesTick_ = 0;
};

}  // namespace hexpop
