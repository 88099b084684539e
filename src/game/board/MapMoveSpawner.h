#pragma once
#include <cfloat>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace hexpop {

// The view that follows the board: sits on the board camera's node and scrolls it so that the
// lowest bubbles stay in sight (the board itself never moves). Published as Instance.
class MapMoveSpawner : public eng::Behaviour {
public:
    static inline MapMoveSpawner* Instance = nullptr;

    // Highest view height; boards whose lowest bubble is in row 10 or above stay there.
    static constexpr float kTopY = 0.64f;
    // The view stops this far below the lowest bubble's cell.
    static constexpr float kBelowLowest = 0.227f;
    // Scroll speed of the follow (units per second) for distances above kSlowDistance, and the
    // seconds per unit below it; falls re-frame in a fixed time.
    static constexpr float kFollowSpeed = 3.0f;
    static constexpr float kSlowDistance = 0.69f;
    static constexpr float kSlowSecondsPerUnit = 0.5f;
    static constexpr float kFallSeconds = 0.5f;
    // Speed of the quick scroll on touch and of the forced move (units per second).
    static constexpr float kQuickSpeed = 10.0f;
    // The forced move shows the point this far above the view's centre; it waits this long
    // before re-framing.
    static constexpr float kForcedOffset = 4.0f;
    static constexpr float kForcedWait = 0.5f;
    // On flying-elf levels the view keeps the elf within this many rows of the lowest bubble.
    static constexpr int kElfRows = 6;
    // Rows from the top that the view never scrolls past, and the height above the view's
    // centre within which a trapped elf counts as visible.
    static constexpr int kTopRows = 10;
    static constexpr float kElfSight = 5.5f;

    bool isMoveEnd = true;
    float lineY = FLT_MAX;
    bool isQuick = false;
    float delayTime = 0;
    bool isHaveElf = false;
    int BubbleFlyObjrow = -1;
    int BubbleFlyObjcol = -1;
    int lowrow = 0;

    // Intro scroll and re-frame after falls.
    void MoveLevelUp() { MoveMap(false); }
    // Scrolls the view to the lowest bubbles; isFallBubble re-frames in a fixed time and ends
    // in MoveEnd2.
    void MoveMap(bool isFallBubble);
    void MoveEnd();
    void MoveEnd2();
    // Shows an effect at height posY, then re-frames (the forced move of effects).
    void MoveCamera(float posY);
    // Finishes the running scroll quickly (a touch during the intro).
    void quickMove();
    // Seconds the forced move needs to show height y.
    float GetTime(float y) const;
    // True while a quick move has been started.
    bool QuickStarted() const { return quickStarted_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void StopScroll();
    float ViewY() const;

    eng::TweenPtr scroll_;
    bool quickStarted_ = false;
};

}  // namespace hexpop
