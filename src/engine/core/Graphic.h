#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class DrawContext;

// A component that draws something with a colour (sprites, UI images, text). Colour and alpha
// tweens target it.
class Graphic : public Component {
public:
    RenderRole renderRole() const final { return RenderRole::Graphic; }
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

    // A second colour multiplied over color(), owned by the UI (a button's pressed and disabled
    // tints), so that game code setting the colour and the UI do not overwrite each other.
    Color tint() const { return tint_; }
    void SetTint(Color c);
    // color() times tint(): what the graphic is drawn with.
    Color drawColor() const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    }
    // UI graphics the pointer can hit; sprites in the world ignore it.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // Adds this graphic's drawing to the frame being built (called for enabled graphics on
    // active nodes, in draw order).
    virtual void Draw(DrawContext& ctx) const {}
    // True for graphics that draw in a Canvas (layout pixels) rather than in the world.
    virtual bool IsUi() const { return false; }
    // World graphics at the same depth draw in this order (smaller first).
    virtual int sortingOrder() const { return 0; }
    // Adds to `h` everything Draw reads but the transform, the canvas groups' alpha and what
    // changes every picture and text at once (the output, the sprite cache, the font metrics).
    // A graphic whose key, transform and alpha are those of the last frame's list is given that
    // list's commands again instead of drawing (RenderList::Build): every subclass must add all
    // the state its Draw reads.
    virtual uint64_t DrawKey(uint64_t h) const;

protected:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;

private:
    friend class RenderList;
    // The last list that drew it: its serial, the item it gave there and the key it had.
    mutable uint64_t drawnKey_ = 0;
    mutable uint32_t drawnList_ = 0, drawnItem_ = 0;
};

}  // namespace eng
