#pragma once
#include "game/play/TipPanelBase.h"

namespace hexpop {

// The complete banner (panel TipWin), opened when the goal is met: "TipWinUITitle" and the
// completion effect beside the panel; it closes itself after kSeconds, and its closing starts
// the win bonus.
class TipWinPanel : public TipPanelBase {
public:
    static inline TipWinPanel* panel = nullptr;
    static constexpr float kSeconds = 1.3f;
    // The completion effect lives this long (seconds), beside the panel at the canvas origin.
    static constexpr float kEffectSeconds = 8.0f;
    static constexpr const char* fx_completeObj = "Prefabs/UI/Parts/fx_completeObj";

    TipWinPanel() : TipPanelBase("TipWinUITitle", kSeconds) {}
    UIPanelType GetUIPanelType() override { return UIPanelType::TipWin; }
    void Awake() override;
    void OnDestroy() override;
    void OnShown() override;
    void OnExit() override;
};

}  // namespace hexpop
