#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Node;
}

namespace hexpop {

// The large guide (panel GuideMaxPanel): a picture of the mechanic with the text of
// GameGuide.BiggMessage, a close button and a done button that pulse. Closing it (either
// button, or the back key) runs the guide's script on when a step asked for it
// (DataManager.bopenMaxGuide).
class GuideMaxUIPanel : public BasePanel {
public:
    static inline GuideMaxUIPanel* panel = nullptr;

    static constexpr const char* kTitleKey = "GuideMaxTitle";
    static constexpr const char* kOkKey = "GuideMaxOk";
    // The buttons' pulse: the close button at 1.07 and the done button at 1.03, their heights
    // growing by 5 % and 1 % and back, 1 s each way.
    static constexpr float kCloseScale = 1.07f;
    static constexpr float kOkScale = 1.03f;
    static constexpr float kCloseGrow = 1.05f;
    static constexpr float kOkGrow = 1.01f;
    static constexpr float kPulseSeconds = 1.0f;
    // The header and the text come after these delays (seconds).
    static constexpr float kTitleDelay = 0.5f;
    static constexpr float kTextDelay = 0.7f;
    // A pressed button shrinks to this and back within the button animation time.
    static constexpr float kPressScale = 0.9f;
    static constexpr int kSoundOpen = 4;
    static constexpr int kSoundClose = 5;

    UIType GetUIType() override { return UIType::STATIC; }
    UIPanelType GetUIPanelType() override { return UIPanelType::GuideMaxPanel; }

    // Shows the guide's current text and picture.
    void Fill();
    // The text is on show: the player can read it and close the panel.
    bool opened() const { return opened_; }
    // Where a tap on the done button lands (screen layout pixels).
    eng::Vec2 ButtonScreenPoint() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnExit() override;

private:
    void Press(eng::Node* button, bool closeButton);
    eng::Task Close();
    eng::Task Opening();
    static void Pulse(eng::Node* button, float scale, float grow);
    static void Advance();

    eng::Ref<eng::Node> img_, title_, text_, close_, ok_;
    bool opened_ = false;
    bool closing_ = false;
};

}  // namespace hexpop
