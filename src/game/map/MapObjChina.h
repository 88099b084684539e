#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/map/MapTables.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// One entry of the map list: the map's picture, name, levels and stars, its progress towards
// its three star rewards, the reward to collect next, and a red dot while one can be collected.
class MapObjChina : public eng::Behaviour {
public:
    static constexpr const char* kNameKey = "MapIconUIMapName";
    static constexpr const char* kRangeKey = "MapIcounUI1";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr const char* kBackSprite = "Img/ui/panel_inner";
    static constexpr const char* kFinishedSprite = "Img/ui/panel";

    int iMapIndex = 0;  // 0-based
    // Tiers reached and the tier whose reward the entry shows (0: none).
    int iTiers = 0, iRewardTier = 1;
    float fFill = 0;

    void Awake() override;
    void Load(int i);
    // The red dot, by the map's tiers to collect.
    void RefreshDot();
    // The entry's reward: the map's reward panel.
    void ClickReward();
    // The entry itself: that map is shown.
    void ClickMap();

private:
    eng::Ref<eng::Image> icon_, fill_, rewardIcon_, back_;
    eng::Ref<eng::Text> name_, range_, stars_;
    std::array<eng::Ref<eng::Text>, MapTables::kTiers> thresholds_{};
    eng::Ref<eng::Node> reward_, dot_;
};

}  // namespace hexpop
