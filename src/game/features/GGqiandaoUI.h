#pragma once
#include <string>

#include "game/ui/BaseUI.h"

namespace eng {
class Node;
}

namespace hexpop {

// The weekly online sign-in (window type GGqiandaoUI): the seven days of the week's set, the
// claimed ones masked, the next one highlighted; a tap on the next day claims it once the host
// has supplied the network date (WeeklySignIn).
class GGqiandaoUI : public BaseUI {
public:
    static inline GGqiandaoUI* action = nullptr;

    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    // The day buttons' backgrounds: a day reached, and day 7 when it can be claimed.
    static constexpr const char* bgSprite[2] = {"Img/SigninUI/week_day_on", "Img/SigninUI/week_day7_on"};

    EnumUIType GetUIType() override { return EnumUIType::GGqiandaoUI; }
    void Awake() override;
    void OnDestroy() override;
    void OnStart() override;

    void ClickQiandaoGG(int day);

    std::string nowTime;
    int iType = 1, iNowQiandao = 0, iNowQiandaoCount = 0;

private:
    // Fills the seven day buttons from the week shown.
    void Show();
    eng::Node* Day(int d) const;
};

}  // namespace hexpop
