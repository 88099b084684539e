#pragma once
#include "game/map/MapRewardUIPanelDetail.h"
#include "game/ui/BasePanel.h"

namespace hexpop {

// The map reward panel's shared part: its references and the close button.
class MapRewardUIPanelBase : public BasePanel {
public:
    MapRewardUIPanelDetail detail;
    void Start() override;
    virtual void InitUI() {}
    virtual void OnCloseButton();
};

}  // namespace hexpop
