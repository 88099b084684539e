#pragma once
#include <string>

#include "engine/core/Task.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// A banner panel of the level's end: its text label "bg/title" shows `textKey`, the band grows
// in, and the panel closes itself `seconds` after it opened (once it is the top panel, so no
// other panel is closed in its place). The concrete banner acts in OnShown and OnExit.
class TipPanelBase : public BasePanel {
public:
    // The band's entrance (seconds) and the label's pop.
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kLabelFrom = 0.6f;

    UIType GetUIType() override { return UIType::STATIC; }
    void Start() override;
    // The banner is on screen.
    virtual void OnShown() {}

protected:
    TipPanelBase(const char* textKey, float seconds) : textKey_(textKey), seconds_(seconds) {}

private:
    eng::Task CloseLater();
    const char* textKey_;
    float seconds_;
};

}  // namespace hexpop
