#pragma once
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/ui/BasePanel.h"

namespace eng {
class Image;
}

namespace hexpop {

class qiandaobj;

// The 7-day sign-in (panel type Qiandao7Panel): seven days of three rewards, the claimed ones
// marked, and one claim button for the next day. It opens from its map button and by itself
// once a day after level 11 (PayManager::CheckOpenSign); the first time it closes after level
// 11 it leads on to level 12's window.
class Qiandao7Panel : public BasePanel {
public:
    static inline Qiandao7Panel* panel = nullptr;

    static constexpr const char* kItemTemplate = "Prefabs/UI/Parts/qiandaobj";
    static constexpr const char* kWideItemTemplate = "Prefabs/UI/Parts/qiandaobj7";
    // The spent claim button.
    static constexpr const char* btnnull = "Img/SigninUI/btn_spent";
    static constexpr double kCloseSeconds = 3.0;  // from a claim to the panel's close
    // Layout pixels: days 1..6 in two rows of three, day 7 across below them.
    static constexpr int kPerRow = 3;
    static constexpr float kPitchX = 216, kPitchY = 272, kFirstRowY = 262, kWideY = -262;
    // The level whose first automatic sign-in leads on, and the level it leads to.
    static constexpr int kFirstSignLevel = 11, kNextLevel = 12;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnExit() override;

    void InitUI();
    // The claim button: one claim attempt per opening (the latch stays set also when it is
    // refused).
    void OnBtn1();
    void OnCloseButton();

private:
    void ShowSpent();
    eng::Task CloseLater();

    eng::Ref<qiandaobj> qiandaobjScriptTemp;
    eng::Ref<eng::Image> btnImage_;
    bool bclick = false;
};

}  // namespace hexpop
