#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The settings drawer of the domestic edition's map: a bar with three tabs (map list, mail,
// settings) that opens a drawer of pages.
class SettingPanelUI : public eng::Behaviour {
public:
    static inline SettingPanelUI* action = nullptr;
    // The drawer is open / a tab of it is pressed (read by the map's drag rule and the window
    // manager's stacking guard).
    static inline bool bSettingPanelUIOpen = false;
    static inline bool bSettingPanelUIReadyOpen = false;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexpop
