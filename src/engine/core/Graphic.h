#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// A component that draws something with a colour (sprites, UI images, text). Colour and alpha
// tweens target it.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

protected:
    Color color_ = Color::White();
};

}  // namespace eng
