#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Node;
}

namespace hexpop {

// The sign-in's part of the level map, on the map's canvas: when the map starts it sets the
// weekly marks (MapUI.InitShowGuan); it keeps the sign-in dots and buttons in step with the profile
// (MapUI.SetQiandaoRedDot, OpenScript.ResSev7Login: at start, after every claim through
// SignInMap::Changed, and the 7-day sign-in button's own dot every frame) and binds the sign-in
// chooser's button (MapUI.ClickSigninUI). The weekly button is a component of its own (qiandao).
// The 7-day sign-in's automatic opening is the map's: its opening ends with
// MapUI::OpenSignOrPlay.
class SignInMapButtons : public eng::Behaviour {
public:
    static inline SignInMapButtons* instance = nullptr;

    // The map's parts, by path from the canvas.
    static constexpr const char* kSevenDayButton = "rightdown/qiandao";  // the 7-day sign-in
    static constexpr const char* kMenuDot = "rightdown/rightdownBtn/mapQianDaoHongdian";
    static constexpr const char* kGiftButton = "Sign7Btn";         // the 7-day gift (SignReward7UIObj)
    static constexpr const char* kChooserButton = "SigninBtn";     // the reward chooser
    static constexpr const char* kWeeklyButton = "WeeklySignBtn";  // the weekly sign-in
    static constexpr const char* kDot = "hongdian";                // a button's own dot
    // The 7-day gift button's picture in the English iOS edition (LIcon[0]).
    static constexpr const char* kGiftIconEn = "Img/SigninUI/map_sign7";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Shows the dots and hides the buttons of finished programs.
    void Refresh();

private:
    eng::Ref<eng::Node> sevenDay_, sevenDayDot_, menuDot_, gift_, giftDot_;
    // The dots as last shown: the 7-day sign-in's and the gift's.
    bool sevenDayDotShown_ = false, giftDotShown_ = false;
};

}  // namespace hexpop
