#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace hexpop {

// What the map's offer buttons (xinshou, yiyuanlibao, shouchong, Vip7BtnClick, BeibaoBtn) share:
// a tap acts only while the map's heads-up buttons do (no walk, no screen up), folds the corner
// menus and runs the button's action after the press animation.
class MapOfferButton : public eng::Behaviour {
public:
    static constexpr double kTickSeconds = 1.0;  // how often the marks follow the profile

    void Start() override;
    void Update() override;

protected:
    virtual void Clicked() = 0;
    // The marks (dot, glow, visibility) from the profile: at start and once a second.
    virtual void Refresh() {}
    // Runs `action` after BaseUIAnimation::btnAnimationTime when the map takes taps now.
    static void Later(std::function<void()> action);

private:
    double nextTick_ = 0;
};

}  // namespace hexpop
