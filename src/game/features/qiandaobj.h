#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace hexpop {

// One day of the 7-day sign-in panel (templates "Prefabs/UI/Parts/qiandaobj", and
// "qiandaobj7" for the wide last day): its number, its three rewards (one icon each, from
// LineIconObj, with "x" + amount) and its claimed marks.
class qiandaobj : public eng::Behaviour {
public:
    static constexpr const char* LineIconObj = "Prefabs/UI/Parts/qiandaoIcon";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    static constexpr const char* kDayKey = "Qiandao7Day";

    int day = 0;

    // Fills the item for day `d`: numbers, rewards of "Signmap7" row d and, when the day is
    // claimed, its marks. A row that does not read is logged and the rewards stay empty.
    void Init(int d);
    // The claimed marks (okimg1, okimg2).
    void ShowClaimed();
    // The frame of the day that can be claimed next.
    void ShowNext(bool on);

private:
    eng::Ref<eng::Node> okimg1, okimg2, patObj, next_;
    eng::Ref<eng::Text> NbText1, NbText2;
};

}  // namespace hexpop
