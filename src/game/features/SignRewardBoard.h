#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace hexpop {

class sigimg;

// The 31-day board (template "Prefabs/UI/Parts/SignRewardBoard"), the body of the panel
// SignRewardUIPanel and of its window twin SignRewardUI: 31 squares along a path, today's marked,
// the squares of past days claimed or blank, the box squares 6, 14 and 27 with four rewards,
// one claim a day, and a preview of a square's rewards in today's lap.
class SignRewardBoard : public eng::Behaviour {
public:
    static constexpr const char* kSquareTemplate = "Prefabs/UI/Parts/sigimg";
    static constexpr const char* kDotTemplate = "Prefabs/UI/Parts/sign31_dot";
    static constexpr const char* kIconBase = "Img/SigninUI/signin_icon_";
    // The box squares' pictures, and the signed claim button.
    static constexpr const char* SigImgL[3] = {"Img/SigninUI/sign31_box_1", "Img/SigninUI/sign31_box_2",
                                               "Img/SigninUI/sign31_box_3"};
    static constexpr const char* SinOkImg = "Img/SigninUI/btn_signed";
    // "Signmap31" positions are board pixels down from the top: a square stands at
    // (x, kBoardTop - y) in the board's square container.
    static constexpr float kBoardTop = 1024;
    static constexpr float kMarkerY = 88;   // today's marker above its square
    static constexpr int kDotsBetween = 2;  // path dots between two squares
    // The previews' offsets from their square (layout pixels).
    static constexpr float kBoxPreviewUp = 210, kBoxPreviewDown = -220, kSmallPreviewUp = 100,
                           kSmallPreviewDown = -100;
    static constexpr int kLowBoxSquare = 27, kLastUpperSquare = 26;
    static constexpr int kSmallSlot = 5;  // the small preview's "icon5" / "text5"
    // The previews' bubbles, pointing down at a square below them or up at one above.
    static constexpr const char* kBoxTip = "Img/SigninUI/tip_bubble";
    static constexpr const char* kBoxTipUp = "Img/SigninUI/tip_bubble_up";
    static constexpr const char* kSmallTip = "Img/SigninUI/tip_small";
    static constexpr const char* kSmallTipUp = "Img/SigninUI/tip_small_up";
    // Seconds from a claim to the screen's close (after a box day the longer).
    static constexpr double kCloseSeconds = 1.8, kBoxCloseSeconds = 2.8;
    static constexpr int kTitleSize = 40, kSubtitleSize = 30;

    // How the screen that holds the board closes itself.
    std::function<void()> Close;
    // The window twin's rules: a claim refused closes the window, and a release outside a
    // square hides the preview.
    bool bWindow = false;

    // Builds the board for today (InitUI's steps after the online check).
    void Build();
    // The claim button.
    void OnSigninButton();
    // A square's tap: its preview, or none when the same square is tapped again.
    void ClickSignShowBox(int id);
    void HidePreviews();
    void Update() override;

    // Today on the board, and what a build found.
    std::string sTime;
    int iAllDay = 1, iNowDay = 1, i31 = 0;
    bool b4 = false;
    int iLastId = 0;
    bool bshowWindows = false;
    std::vector<int> LRewardOk;
    std::vector<eng::Vec3> btnPos;  // by square - 1
    bool built() const { return built_; }
    // Today's claim is stored.
    bool claimed() const;

private:
    eng::Task CloseLater(double seconds);
    void PlaceDots(eng::Node* squares);
    void FillSlot(eng::Node* preview, int slot, int code, int amount);

    std::vector<eng::Ref<sigimg>> squares_;
    eng::Ref<eng::Image> button_;
    bool built_ = false;
    bool closing_ = false;
};

}  // namespace hexpop
