#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// One in-level booster button of the HUD (button 1..3: bomb, magic arrow, magic elf): its icon,
// its count badge (the stock plus a tutorial gift), and the tap that turns the next shot into its
// booster, or opens the booster purchase panel when none is left.
//
// Template parts: "IconSp" (the icon), "ViewCountObj" (the count badge) with "SkillCountText",
// "bag_icon_timelimit" (the time-limited badge); the glow is spawned under the first child.
class SkillView : public eng::Behaviour {
public:
    static constexpr std::array<const char*, 4> LSkillType = {"Img/ui/booster_4", "Img/ui/booster_5",
                                                              "Img/ui/booster_6", "Img/ui/icon_lock"};
    static constexpr const char* NullSpriteBg = "Img/gameui/booster_plus";
    static constexpr const char* SpriteCountBg = "Img/gameui/booster_count";
    // The time-limited badge of the English iOS edition.
    static constexpr const char* SPen = "Img/gameui/booster_timelimit_en";
    static constexpr std::array<const char*, 3> SkillFxObj = {
        "Prefabs/GameUI/Skill/SkillFx1", "Prefabs/GameUI/Skill/SkillFx2", "Prefabs/GameUI/Skill/SkillFx3"};

    int SkillType = 0;
    int SkillDBID = 0;
    int iSkillCount = 0;
    // 1 while the tutorial gift of this button is available; the gift may still be granted.
    int indexyindaoSkillCount = 0;
    bool bindexyindaoSkillCount = true;
    // The glow has not been made yet.
    bool bloadFx = true;
    bool bUse = false;
    eng::Ref<eng::Image> IconSp;
    eng::Ref<eng::Node> ViewCountObj, bag_icon_timelimit, glow;
    eng::Ref<eng::Text> SkillCountText;

    // Shows button n (1..3): icon, lock, glow (once), count and time-limited badge.
    void LoadSkillType(int n);
    // The count shown: count plus the tutorial gift (granted once per button, on its level).
    void SetSkillCount(int count);
    // The player's tap.
    void SkillClick();

    void Awake() override;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace hexpop
