#pragma once
#include "game/ui/QuitUIPanelBase.h"

namespace hexpop {

// The level-quit panel, opened by the host's quit request while the shooter is ready. Quitting
// in the game scene abandons or restarts the level and leaves the markers the map reads;
// elsewhere it ends the application.
class QuitUIPanel : public QuitUIPanelBase {
public:
    static inline QuitUIPanel* panel = nullptr;

    bool bcontinue = true;   // the continue button still acts (once per panel)
    bool bexitExit = false;  // the map scene follows the closing

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnButton1() override;
    void OnButton2() override;
    void OnExit() override;
};

}  // namespace hexpop
