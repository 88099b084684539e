/*
 * Draws a sprite, or a plain rectangle without one, in the node's local rectangle: whole, sliced
 * or partly filled. Setters call Node::TouchRender when a value really changes, and DrawKey hashes
 * the state that Draw and DrawRadial read. A new property that affects drawing therefore needs
 * both, or the old commands may be reused.
 */
#include "engine/core/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RenderList.h"
#include "engine/core/Tween.h"

namespace eng {

void Image::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    Node::TouchRender();
}
void Image::SetSprite(const std::string& path) {
    // An empty path clears the sprite, after which Draw fills the rectangle with the plain colour.
    SetSprite(path.empty() ? nullptr : Sprite::Find(path));
}

#define HEXPOP_IMAGE_SETTER(Name, field, Type) \
    void Image::Name(Type v) {                 \
        if (v == field) return;                \
        field = v;                             \
        Node::TouchRender();                   \
    }
HEXPOP_IMAGE_SETTER(SetType, type_, Type)
HEXPOP_IMAGE_SETTER(SetFillMethod, fillMethod_, FillMethod)
HEXPOP_IMAGE_SETTER(SetFillOrigin, fillOrigin_, int)
HEXPOP_IMAGE_SETTER(SetFillClockwise, fillClockwise_, bool)
HEXPOP_IMAGE_SETTER(SetPreserveAspect, preserveAspect_, bool)
HEXPOP_IMAGE_SETTER(SetFillCenter, fillCenter_, bool)
#undef HEXPOP_IMAGE_SETTER

void Image::SetFillAmount(float f) {
    // Clamped before the comparison, so setting 1.2 on a full image counts as no change.
    f = Clamp01(f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    Node::TouchRender();
}

void Image::SetNativeSize() {
    if (sprite_ && node()) node()->SetSize({float(sprite_->width()), float(sprite_->height())});
}

void Image::OnEnable() {
    Node::TouchRender();
}
void Image::OnDisable() {
    Node::TouchRender();
}

// The pivot is the origin: size 100 x 40 with pivot (0.5, 0) gives x from -50 to 50 and y from 0
// to 40. EventSystem::Raycast tests the same rectangle, so a picture narrowed by preserveAspect_
// can still be hit in its empty margins.
Rect Image::LocalRect(const Node* n) {
    const Vec2 s = n->size(), p = n->pivot();
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

uint64_t Image::DrawKey(uint64_t h) const {
    h = Graphic::DrawKey(h);
    const uintptr_t sprite = reinterpret_cast<uintptr_t>(sprite_.get());
    // Type takes bits 0 to 3, fill method bits 4 to 7 and the flags bits 8 to 10, so either enum
    // may use values up to 15 before they overlap.
    const uint32_t modes = static_cast<uint32_t>(type_) | (static_cast<uint32_t>(fillMethod_) << 4) |
                           (fillClockwise_ ? 1u << 8 : 0u) | (preserveAspect_ ? 1u << 9 : 0u) |
                           (fillCenter_ ? 1u << 10 : 0u);
    // Size and pivot belong to the node but shape the drawing, so they must be in the key.
    const Rect r = LocalRect(node());
    h = HashValue(h, sprite);
    h = HashValue(h, modes);
    h = HashValue(h, fillOrigin_);
    h = HashValue(h, fillAmount_);
    return HashValue(h, r);
}

void Image::Draw(DrawContext& ctx) const {
    Rect r = LocalRect(node());
    if (r.w <= 0 || r.h <= 0) return;
    const Color c = drawColor();
    if (!sprite_) {
        ctx.Solid(r, c);
        return;
    }
    const float sw = float(sprite_->width()), sh = float(sprite_->height());
    // Sliced images return here, so aspect and fill amount have no effect on them.
    if (type_ == Type::Sliced) {
        ctx.Sliced(sprite_.get(), r, sprite_->border(), c, fillCenter_);
        return;
    }
    if (preserveAspect_) {
        // The smaller ratio fits both sides: a 100 x 50 sprite in a 200 x 200 rectangle gets k = 2
        // and is drawn 200 x 100, with 50 free above and below.
        const float k = std::min(r.w / sw, r.h / sh);
        const float w = sw * k, h = sh * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    if (type_ == Type::Simple || fillAmount_ >= 1) {
        ctx.Quad(sprite_.get(), r, {0, 0, sw, sh}, c);
        return;
    }
    const float f = fillAmount_;
    if (f <= 0) return;
    switch (fillMethod_) {
        // Rectangle and source are cut by the same fraction, so the picture is uncovered rather
        // than squeezed. At 0.25 from the right, the last quarter of the sprite covers the last
        // quarter of the rectangle.
        case FillMethod::Horizontal:
            if (fillOrigin_ == kOriginRight)
                ctx.Quad(sprite_.get(), {r.xMax() - r.w * f, r.y, r.w * f, r.h},
                         {sw * (1 - f), 0, sw * f, sh}, c);
            else
                ctx.Quad(sprite_.get(), {r.x, r.y, r.w * f, r.h}, {0, 0, sw * f, sh}, c);
            break;
        case FillMethod::Vertical:
            // Source y runs down from the picture's top while local y runs up, so a fill from the
            // bottom starts its source at sh * (1 - f).
            if (fillOrigin_ == kOriginTop)
                ctx.Quad(sprite_.get(), {r.x, r.yMax() - r.h * f, r.w, r.h * f}, {0, 0, sw, sh * f}, c);
            else
                ctx.Quad(sprite_.get(), {r.x, r.y, r.w, r.h * f}, {0, sh * (1 - f), sw, sh * f}, c);
            break;
        case FillMethod::Radial360:
            DrawRadial(ctx, r, c);
            break;
    }
}

void Image::DrawRadial(DrawContext& ctx, const Rect& r, Color c) const {
    // Work on the unit square [-1, 1]^2 (so the corners sit at 45 degrees), then map to r.
    static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    // The double modulo brings negative origins into range too: -1 becomes 3, the left side.
    const float start = kStart[((fillOrigin_ % 4) + 4) % 4] * kDeg2Rad;
    const float sweep = fillAmount_ * 2 * kPi * (fillClockwise_ ? -1.0f : 1.0f);
    auto onSquare = [](float a) {
        const float cx = std::cos(a), cy = std::sin(a);
        // Dividing by the larger component pushes a point of the circle out to the square's edge;
        // 45 degrees gives (1, 1).
        const float k = 1.0f / std::max(std::fabs(cx), std::fabs(cy));
        return Vec2{cx * k, cy * k};
    };
    std::vector<Vec2> rim{onSquare(start)};
    // Corners crossed by the sweep, in sweep order.
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    std::vector<float> offsets;
    for (int k = 0; k < 4; ++k) {
        const float corner = (45.0f + 90.0f * k) * kDeg2Rad;
        // Distance from the start along the sweep, wrapped to one turn. Clockwise from the top,
        // the corner at 45 degrees is 45 away and the one at 135 is 315.
        float d = std::fmod((corner - start) * dir, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        // A corner right at the end of the sweep, as at a fill of 0.125, is left out because the
        // end point already covers it.
        if (d > 1e-5f && d < std::fabs(sweep) - 1e-5f) offsets.push_back(d);
    }
    // Corners were found in fixed angle order; the fan needs them in the order the sweep meets
    // them.
    std::sort(offsets.begin(), offsets.end());
    for (float d : offsets) rim.push_back(onSquare(start + d * dir));
    rim.push_back(onSquare(start + sweep));

    auto toLocal = [&](Vec2 u) { return Vec2{r.x + (u.x + 1) / 2 * r.w, r.y + (u.y + 1) / 2 * r.h}; };
    auto toUv = [](Vec2 u) { return Vec2{(u.x + 1) / 2, 1 - (u.y + 1) / 2}; };
    std::vector<Vec2> pos, uv;
    // Each neighbouring pair on the rim forms a triangle with the centre: a quarter fill has
    // start, corner and end, hence two triangles.
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        for (Vec2 u : {Vec2{0, 0}, rim[i], rim[i + 1]}) {
            pos.push_back(toLocal(u));
            uv.push_back(toUv(u));
        }
    }
    ctx.Triangles(sprite_.get(), pos.data(), uv.data(), pos.size(), c);
}

TweenPtr DOFillAmount(Image* image, float to, float seconds) {
    // The closures hold a Ref, so once the image is destroyed the getter gives 0 and the setter
    // does nothing.
    Ref<Image> r(image);
    return DOTo(image, std::function<float()>([r] { return r ? r->fillAmount() : 0.0f; }),
                std::function<void(float)>([r](float f) {
                    if (r) r->SetFillAmount(f);
                }),
                to, seconds);
}

}  // namespace eng
