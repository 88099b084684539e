#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/BackKey.h"

namespace eng {
class Node;
}

namespace hexpop {

// The guide window ("Windows/GuideCanvas"), opened by the no-more-moves notice: the level's
// number and its goal. Its button (or the back key) starts the level once: the button shrinks,
// the popup moves down, then it does what the start banner's end does (shooting starts, the
// chosen pre-level boosters are applied, the level's guide starts).
class GuideWindow : public eng::Behaviour, public BackKeyHandler {
public:
    static constexpr int kSoundOpen = 4, kSoundClose = 5;
    // Seconds: the popup rises to the middle as it fades in, then the level text fades in; the
    // button shrinks and the popup goes down. The popup starts and ends this far below.
    static constexpr float kPopupIn = 0.25f, kLevelFadeIn = 0.25f, kButtonOut = 0.25f, kPopupOut = 0.25f;
    static constexpr float kBelow = -640;

    static inline GuideWindow* instance = nullptr;

    void OnClose();
    void OnBackKey() override { OnClose(); }
    bool closing() const { return closing_; }
    // The popup has risen into place (its button stands still from then on).
    bool opened() const { return opened_; }
    // Where a tap reaches the button (layout screen points).
    eng::Vec2 ButtonScreenPoint() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Finish();

    eng::Ref<eng::Node> popup_, button_;
    bool opened_ = false;
    bool closing_ = false;
    bool finished_ = false;
};

}  // namespace hexpop
