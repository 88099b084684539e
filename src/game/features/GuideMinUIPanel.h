#pragma once
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Node;
}

namespace hexpop {

// The small guide (panel GuideMinPanel): a hint with its icon, header and the text of
// GameGuide.MiniMessage. It lets every tap through to the level under it (the launcher shoots
// while it is the top panel); the next shot, swap or barrel tap closes it.
class GuideMinUIPanel : public BasePanel {
public:
    static inline GuideMinUIPanel* panel = nullptr;

    static constexpr const char* kTitleKey = "GuideMinTitle";
    // The popup waits, then grows to full height and fades in; then the icon comes.
    static constexpr float kPopupDelay = 0.3f;
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kIconFadeSeconds = 0.3f;
    static constexpr float kIconScaleSeconds = 0.25f;
    // The window-close effect plays this long after opening (seconds).
    static constexpr float kCloseSoundAt = 2.0f;
    static constexpr int kSoundOpen = 4;
    static constexpr int kSoundClose = 5;

    UIType GetUIType() override { return UIType::DOWN; }
    UIPanelType GetUIPanelType() override { return UIPanelType::GuideMinPanel; }

    // Shows the guide's current text and icon (again, when a step replaces them).
    void Fill();
    // The header and text are on show.
    bool shown() const { return shown_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Task Opening();
    eng::Task CloseSound();

    eng::Ref<eng::Node> popup_, icon_, title_, text_;
    bool shown_ = false;
};

}  // namespace hexpop
