#pragma once
#include "game/play/TipPanelBase.h"

namespace hexpop {

// The fail banner (panel TipFail), after the out-of-shots offer was declined: "TipFailUITitle"
// and the mood "cry"; it closes itself after kSeconds into the lose panel.
class TipFailPanel : public TipPanelBase {
public:
    static inline TipFailPanel* panel = nullptr;
    static constexpr float kSeconds = 1.0f;

    TipFailPanel() : TipPanelBase("TipFailUITitle", kSeconds) {}
    UIPanelType GetUIPanelType() override { return UIPanelType::TipFail; }
    void Awake() override;
    void OnDestroy() override;
    void OnShown() override;
    void OnExit() override;
};

}  // namespace hexpop
