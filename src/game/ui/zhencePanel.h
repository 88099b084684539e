#pragma once
#include "game/ui/zhencePanelBase.h"

namespace hexpop {

// The policy panel: the privacy text (DataManager.bzhengce) or the terms of service.
class zhencePanel : public zhencePanelBase {
public:
    static inline zhencePanel* panel = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
};

}  // namespace hexpop
