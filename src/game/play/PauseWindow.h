#pragma once
#include <string>

#include "game/ui/SettingsWindow.h"

namespace hexpop {

// The pause window ("Windows/PauseCanvas"), opened by the HUD under the pause conditions, which
// have already stopped shooting: the settings window's sliders, privacy link and close button,
// plus the footer's Home, Restart and Continue, which pulse while it is open. Home and Restart ask
// for an interstitial and leave the level through LevelEntry once the window has closed; a
// restart is a new attempt, and without a life the lives panel opens over the window instead.
// Every way of closing it lets shooting go on.
class PauseWindow : public SettingsWindow {
public:
    static constexpr const char* kTemplate = "Windows/PauseCanvas";
    // The footer buttons pulse between these scales, this long each way.
    static constexpr float kPulseScale = 1.02f, kPulseSeconds = 1.0f;
    static constexpr const char* kFooter[] = {"popup/btnHome", "popup/btnRestart", "popup/btnContinue"};

    static inline PauseWindow* instance = nullptr;

    // The choice made.
    bool Restart = false;
    bool Home = false;

    void Awake() override;
    void OnDestroy() override;
    // "HomeBtn" or "RestartBtn".
    void PauseWindowBtn(const std::string& btn);

protected:
    const char* Owner() const override { return "PauseWindow"; }
    void BindMore() override;
    void Closed() override;
};

}  // namespace hexpop
