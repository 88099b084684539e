#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/play/BackPackSKILL.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// One cell of the booster bag: the booster's picture, "x" + count or the time left (hours and
// minutes, counting down by the minute), and its description, shown a moment after a tap.
//
// Template parts: "Icon", "Count", "Time" (with "Text"), "Remark" (with "Title" and "Text").
class PackSkillIcon : public eng::Behaviour {
public:
    static constexpr float kIconWidth = 138, kIconHeight = 114;
    static constexpr float kRemarkDelay = 0.2f;
    static constexpr int kTickSeconds = 60;
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    // The time badge of the English iOS edition.
    static constexpr const char* SpEn = "Img/SigninUI/bag_time_en";

    BackPackSKILL data;

    // The picture of booster type t: the icon of the reward code that credits that booster
    // ("Img/SigninUI/signin_icon_" + ChinaPay::BoosterCode(t)), as every reward screen shows it.
    static std::string IconPath(int t);
    // "hh:mm" of a number of seconds.
    static std::string TimeText(int seconds);

    // Shows the cell.
    void Set(const BackPackSKILL& d);
    // The player's tap: hides the other cells' descriptions, shows this one's shortly after.
    void OnClick();
    void HideRemark();

    void Awake() override;

private:
    void Bind();
    void ShowTime();
    eng::Ref<eng::Image> icon_;
    eng::Ref<eng::Text> count_, time_, remarkTitle_, remark_;
    eng::Ref<eng::Node> timeBadge_, remarkObj_;
    bool bound_ = false;
};

}  // namespace hexpop
