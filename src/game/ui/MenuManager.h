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

// The menu scene of the simple level list: a scrolling path of level buttons, locked above
// "ReachLevel", the coin and gem counts, and the player marker on the level reached. Until the
// level map exists it is also the map scene.
class MenuManager : public eng::Behaviour {
public:
    static inline MenuManager* instance = nullptr;

    static constexpr const char* kButtonTemplate = "Prefabs/UI/Menu/LevelButton";
    static constexpr const char* kDotTemplate = "Prefabs/UI/Menu/PathDot";
    static constexpr const char* kFlagTemplate = "Prefabs/UI/Menu/Flag";
    static constexpr const char* kLockedSprite = "Img/ui/panels/level_btn_locked";
    static constexpr int kMaxLevels = 600;
    // Layout of the path: rows from the bottom, a gentle zigzag over three columns.
    static constexpr float kRowPitch = 170;
    static constexpr float kFirstRowY = -380;
    static constexpr float kColumnX[4] = {0, 160, 0, -160};
    static constexpr int kDotsBetween = 2;
    static constexpr float kDragThreshold = 12;  // layout pixels before a press becomes a drag
    static constexpr double kMarkerDelay = 0.75, kMarkerScaleSeconds = 0.25;
    static constexpr double kCoverFadeSeconds = 0.3;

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
    // Opens a level: its number is the label of the button pressed.
    void OnLevelButton(int level);

    // The lives counter and the time to the next life (or the infinite time left).
    void RefreshLives();

    // Levels with a level document, counted from 1.
    static int CountLevels();

private:
    void BuildList();
    void ScrollTo(int level);
    eng::Task PlaceMarker();
    eng::Task FadeCover();
    eng::Task OpenRequested();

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
