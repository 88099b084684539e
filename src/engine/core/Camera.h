#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// The layout screen: 720 x 1280 layout pixels by default (taller on tall screens). Screen
// points have their origin at the bottom left, y up.
class Screen {
public:
    static float width();
    static float height();
    static void SetSize(float w, float h);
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
