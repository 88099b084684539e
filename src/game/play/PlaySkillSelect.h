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

// A pre-level booster tile (types 0..3) of the pre-level panel: the icon or the lock, the count
// ("+" when none), and the tap that chooses the booster for the next level start (or takes the
// choice back); with nothing in stock the tap offers the purchase. The choice lives in the
// profile ("DB_Skill_Select_" + type) until the level start takes it.
//
// Template parts: "Icon", "SkillNumberBg" with "SkillCountText", "UnSkillRemark", "SkillSelect"
// (the tick) and "bag_icon_timelimit".
class PlaySkillSelect : public eng::Behaviour {
public:
    static constexpr std::array<const char*, 5> LSkillSprite = {
        "Img/ui/booster_0", "Img/ui/booster_1", "Img/ui/booster_2", "Img/ui/booster_3", "Img/ui/icon_lock"};
    static constexpr int kCountFontSize = 25;
    // The time-limited badge of the English iOS edition.
    static constexpr const char* Sp_bag_icon_timelimit = "Img/gameui/booster_timelimit_en";

    int iSkillType = 0;
    bool bSelect = false;
    eng::Ref<eng::Image> Icon;
    eng::Ref<eng::Text> SkillCountText, UnSkillRemark;
    eng::Ref<eng::Node> SkillSelect, SkillNumberBg, bag_icon_timelimit;

    void SetType(int type);
    void LoadSKillType();
    void LoadSKillCount();
    // The uses the tile offers: the stock, plus one on the level that gives this booster.
    int Count() const;
    // The player's tap: remembers the type for the purchase panel and toggles the choice; a
    // tile with nothing to use opens the purchase panel (BuySkillUI) instead of choosing.
    void ClickSelectSkill();
    // Toggles the choice and stores it.
    void LoadSelect();

    void Awake() override;

private:
    void Bind();
    bool bound_ = false;
};

}  // namespace hexpop
