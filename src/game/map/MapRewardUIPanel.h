#pragma once
#include "game/map/MapRewardUIPanelBase.h"

namespace hexpop {

// The star rewards of one map (DataManager::iSelectMapRewardID, from 1): its three tiers, the
// stars earned on it out of the most, the bar, and the levels that count.
class MapRewardUIPanel : public MapRewardUIPanelBase {
public:
    static inline MapRewardUIPanel* panel = nullptr;
    static constexpr const char* kRowTemplate = "Prefabs/UI/Parts/MapRewardPanelSon";
    static constexpr float kRowPitch = 170;  // layout pixels between the tier rows

    void Awake() override;
    void OnDestroy() override;
    void InitUI() override;
};

}  // namespace hexpop
