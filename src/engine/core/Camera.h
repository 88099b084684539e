#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// The layout screen: 720 x 1280 layout pixels by default (taller on tall screens). Screen
// points have their origin at the bottom left, y up.
//
// SetSize gives the device's layout (LayoutFor its output). A scene that adapts itself to the
// device's shape asks for it with UseFullScreen(true) and gets it; the others lay out on the
// design's 720 x 1280, letterboxed on a tall device.
class Screen {
public:
    static constexpr float kDesignWidth = 720, kDesignHeight = 1280;
    static float width();
    static float height();
    static void SetSize(float w, float h);
    static void UseFullScreen(bool full);
    static bool fullScreen();
    // The layout a device of this many output pixels gets: 720 layout pixels across and, on
    // an output taller than 9:16, as tall as its shape (a tall phone shows more above and below);
    // a wider output keeps 1280 and is pillarboxed.
    static Vec2 LayoutFor(int outputWidth, int outputHeight);
};

// An orthographic camera: the view is 2 x orthographicSize world units tall and fills the
// screen's height; its node's position is the view centre. 6.4 gives 100 layout pixels per unit.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return orthoSize_; }
    void SetOrthographicSize(float s);
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c);
    float PixelsPerUnit() const { return Screen::height() / (2 * orthoSize_); }

    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen, float z = 0) const;
    // The world rectangle the camera sees.
    Rect ViewRect() const;

    // The camera tagged "MainCamera", or else the first enabled one; null when there is none.
    static Camera* main();

private:
    float orthoSize_ = 6.4f;
    Color background_ = Color::Black();
};

}  // namespace eng
