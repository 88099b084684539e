/*
 * The concrete how-to-play panel, filled by InitUI when the base's Start runs.
 */
#pragma once
#include "game/ui/wanfaPanelBase.h"

namespace hexpop {

// The how-to-play panel.
class wanfaPanel : public wanfaPanelBase {
public:
    // Null before the first Awake and after the instance it points to is destroyed.
    static inline wanfaPanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
};

}  // namespace hexpop
