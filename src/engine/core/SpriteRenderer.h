#pragma once
#include <string>

#include "engine/core/Graphic.h"
#include "engine/core/Sprite.h"

namespace eng {

// Draws a picture in the world, centred on its node: 100 image pixels to a world unit, scaled,
// rotated and moved with the node, tinted by color(). Simple draws the picture at its size;
// Sliced stretches it over size() keeping its 9-slice border. Sprites at the same depth draw in
// sortingOrder, then hierarchy order.
class SpriteRenderer : public Graphic {
public:
    static constexpr float kPixelsPerUnit = 100;
    // Out of line, so that making one does not zero the whole object first (every member has
    // its initializer); boards make hundreds at once.
    SpriteRenderer();

    enum class DrawMode { Simple, Sliced };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    // The sprite of a resource path; a missing picture is logged and draws nothing.
    void SetSprite(const std::string& path);

    bool flipX() const { return flipX_; }
    void SetFlipX(bool on);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on);
    int sortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order);
    DrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode m);
    // The drawn size in world units for Sliced (Simple draws the picture's own size).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);

    // The drawn rectangle in the node's local space (world units); empty without a sprite.
    Rect LocalBounds() const;

    void Draw(DrawContext& ctx) const override;
    uint64_t DrawKey(uint64_t h) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SpritePtr sprite_;
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
    DrawMode drawMode_ = DrawMode::Simple;
    Vec2 size_{1, 1};
};

}  // namespace eng
