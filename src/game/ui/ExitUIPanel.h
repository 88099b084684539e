#pragma once
#include "game/ui/ExitUIPanelBase.h"

namespace hexpop {

// The exit panel of the map: quit ends the application.
class ExitUIPanel : public ExitUIPanelBase {
public:
    static inline ExitUIPanel* panel = nullptr;

    bool bexitExit = false;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
    void OnButton1() override;
    void OnButton2() override;
    void OnExit() override;
};

}  // namespace hexpop
