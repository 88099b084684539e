#pragma once
#include <string>

#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"

namespace eng {

// A UI picture filling its node's rectangle (size() around pivot(), layout pixels). Without a
// sprite it is a rectangle of plain colour. Simple stretches the picture (or fits it, keeping
// its aspect, with preserveAspect); Sliced keeps the 9-slice border; Filled shows the part given
// by fillAmount: from the left or right (Horizontal), bottom or top (Vertical), or a sweep round
// the centre (Radial360, from fillOrigin, clockwise unless fillClockwise is false).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { kOriginLeft = 0, kOriginRight = 1 };
    enum OriginVertical { kOriginBottom = 0, kOriginTop = 1 };
    enum Origin360 { kOrigin360Bottom = 0, kOrigin360Right = 1, kOrigin360Top = 2, kOrigin360Left = 3 };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    // The sprite of a resource path; a missing picture is logged and draws nothing.
    void SetSprite(const std::string& path);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    // Sizes the node's rectangle to the picture's pixels.
    void SetNativeSize();

    // A node's UI rectangle in its local space.
    static Rect LocalRect(const Node* n);

    bool IsUi() const override { return true; }
    void Draw(DrawContext& ctx) const override;
    uint64_t DrawKey(uint64_t h) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawRadial(DrawContext& ctx, const Rect& r, Color c) const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace eng
