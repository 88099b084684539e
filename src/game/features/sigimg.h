#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// One square of the 31-day board (template "Prefabs/UI/Parts/sigimg"): its number, its look
// (a box square's picture, the blank of a missed or coming day, the mark of a claimed one) and
// its tap, the square's preview.
class sigimg : public eng::Behaviour {
public:
    // The blank look of a missed or a coming day.
    static constexpr const char* nullSp = "Img/SigninUI/sign31_square_null";
    // A box square's number sits under its chest.
    static constexpr float kBoxNumberY = -44;
    static constexpr int kBoxNumberSize = 30;
    int sid = 0;

    // Square `square`: its number, and the box picture of a box square (at its own size).
    void Init(int square, const char* boxSprite);
    void ShowBlank();
    void ShowClaimed();
    void ClickShow();
};

}  // namespace hexpop
