#pragma once
#include "engine/core/Task.h"
#include "game/play/LosePanelBase.h"

namespace hexpop {

// The lose panel (panel Lose) of the domestic edition, after the fail banner: the level, the
// stars reached, the loss counted (once per attempt); the restart button shows after
// kRestartDelay. Restart asks the map to reopen the level's pre-level panel
// (DataManager::bopenMaxGuide); closing goes to the map, or to an offer pack when one was chosen
// and the edition shows packs.
class LosePanel : public LosePanelBase {
public:
    static inline LosePanel* panel = nullptr;
    static constexpr float kRestartDelay = 1.0f;
    // The restart button's entrance: from kRestartFrom to 1 in kRestartGrowSeconds.
    static constexpr float kRestartFrom = 0.3f, kRestartGrowSeconds = 0.25f;

    UIPanelType GetUIPanelType() override { return UIPanelType::Lose; }
    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnRestart() override;
    void OnCloseButton() override;
    void OnExit() override;
    bool restartShown() const { return restartShown_; }

private:
    eng::Task ShowRestartLater();
    void CloseSelf();
    bool restartShown_ = false;
};

}  // namespace hexpop
