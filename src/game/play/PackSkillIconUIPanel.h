#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "game/play/BackPackSKILL.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Node;
}

namespace hexpop {

class PackSkillIcon;

// The booster bag (panel PackSkillIconUI, opened from the map): one cell per booster type 1..6
// with a counted stock, then, in the domestic edition, one per usable time-limited booster, with
// empty cells filling the last row. A tap on a cell shows its description; a tap anywhere else
// hides it.
class PackSkillIconUIPanel : public BasePanel {
public:
    static inline PackSkillIconUIPanel* panel = nullptr;
    static constexpr const char* kCellTemplate = "Prefabs/UI/Parts/PackSkillIcon";
    static constexpr int kColumns = 4, kMinRows = 2;
    static constexpr float kCellWidth = 136, kCellHeight = 150;
    static constexpr int kFirstType = 1, kLastType = 6;

    std::vector<eng::Ref<PackSkillIcon>> cells;

    // The bag's cells for the profile as it stands now (empty cells included).
    static std::vector<BackPackSKILL> Contents();
    void HideRemarks();

    UIPanelType GetUIPanelType() override { return UIPanelType::PackSkillIconUI; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace hexpop
