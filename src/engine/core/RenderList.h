#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/RenderCommand.h"
#include "engine/core/Sprite.h"

namespace eng {

class World;
class Graphic;
class RenderDevice;
class Node;
class Canvas;
class RenderList;

// One graphic's share of a frame: its commands, the output pixels they may touch and a hash of
// everything that decides those pixels.
struct DrawItem {
    uint64_t id = 0;  // the graphic's Object::id()
    RectI bounds;     // clipped to the output
    uint64_t hash = 0;
    uint32_t firstCmd = 0, cmdCount = 0;
};

// What a graphic draws through while the frame is built: its local space (world units for
// sprites, layout pixels for UI, y up) mapped to output pixels, and the alpha of the canvas
// groups above it.
class DrawContext {
public:
    const RenderViewport& viewport() const { return view_; }
    const Affine& transform() const { return transform_; }
    float groupAlpha() const { return groupAlpha_; }
    const Node* node() const { return node_; }

    // A textured rectangle: `local` in local space, `src` the part of the picture it shows in
    // image pixels (y down from the top). flip mirrors the picture inside the rectangle.
    void Quad(const Sprite* sprite, const Rect& local, const Rect& src, Color color, uint8_t flip = 0);
    // The same for a text block; `src` is in the block's layout pixels.
    void TextQuad(const TextLayout* text, const Rect& local, const Rect& src, Color color);
    // Textured triangles (n a multiple of 3): local positions and texture coordinates (0..1
    // across the picture, v down).
    void Triangles(const Sprite* sprite, const Vec2* local, const Vec2* uv, size_t n, Color color);
    // A rectangle of plain colour (a picture-less UI image).
    void Solid(const Rect& local, Color color);
    // A picture stretched over `local` as nine pieces: the corners keep their size (`border`,
    // in local units, shrunk to fit a smaller rectangle), edges and centre stretch.
    void Sliced(const Sprite* sprite, const Rect& local, const SpriteBorder& borderLocal, Color color,
                bool fillCenter = true);

private:
    friend class RenderList;
    void AddQuad(DrawCmd cmd, const Rect& local, Vec2 texSize);
    RenderList* list_ = nullptr;
    RenderViewport view_;
    Affine transform_;
    float groupAlpha_ = 1;
    const Node* node_ = nullptr;
};

// The draw list of one frame, built from a World: world graphics by depth (larger z farther,
// drawn first), then sorting order, then hierarchy order; then each canvas by its sorting order,
// its graphics in hierarchy order. Nodes under the scene root come before the persistent root.
class RenderList {
public:
    // Items are hashed by `device` (RenderDevice::HashCommand) when one is given. With `prev`,
    // the list built just before for the same output, a graphic whose Graphic::DrawKey,
    // transform and alpha are as they were there takes its commands from it instead of drawing;
    // a list built without one leaves the graphics' record of the last list alone.
    void Build(World& world, const RenderViewport& view, RenderDevice* device = nullptr,
               const RenderList* prev = nullptr);
    // The list of one tree as it would draw if it were shown: `root` even while it is inactive
    // (inactive nodes under it are not), in the space of the canvases above it, canvas groups
    // taken as opaque (a window that fades in draws at its full size from its first frame). The
    // tree's pictures are resolved but nothing is hashed.
    void BuildTree(const Node& root, const RenderViewport& view);
    void Clear();

    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<DrawCmd>& cmds() const { return cmds_; }
    const std::vector<RenderVertex>& vertices() const { return vertices_; }
    // What the layout area is cleared to: the main camera's background, black without one.
    Rgba8 background() const { return background_; }
    const RenderViewport& viewport() const { return view_; }
    // The item of a graphic, or null when it draws nothing this frame.
    const DrawItem* Find(uint64_t id) const;
    // Items taken from the previous list by the last Build.
    size_t reused() const { return reused_; }

private:
    friend class DrawContext;
    struct Entry {
        const Graphic* graphic;
        float z;
        int order;
        uint32_t seq;
        float alpha;
        int canvas;  // -1: world
    };
    struct CanvasEntry {
        const Canvas* canvas;
        const Node* root;  // the outermost canvas: nested canvases share its space and scale
        float scale;       // layout pixels per canvas unit
    };
    void Visit(const Node* n, int canvas, float alpha);
    // Build's second half: the collected entries sorted and drawn.
    void EmitEntries(const RenderViewport& view);
    void Emit(const Entry& e, const Affine& toOutput);
    // Appends `prev`'s item `index` (commands, their vertices, bounds and hash).
    void CopyItem(const RenderList& prev, uint32_t index);
    void PushCmd(const DrawCmd& cmd, const RectI& bounds);

    std::vector<DrawItem> items_;
    std::vector<DrawCmd> cmds_;
    std::vector<RenderVertex> vertices_;
    Rgba8 background_{0, 0, 0, 255};
    RenderViewport view_;

    std::vector<Entry> entries_;
    std::vector<CanvasEntry> canvases_;
    // Build's scratch, kept between frames.
    std::vector<const Entry*> worldOrder_;
    std::vector<std::vector<const Entry*>> uiOrder_;
    std::vector<size_t> canvasOrder_;
    uint32_t seq_ = 0;
    RectI itemBounds_;
    uint64_t itemHash_ = 0;
    RenderDevice* device_ = nullptr;
    const RenderList* prev_ = nullptr;  // reusable last list, or null
    bool chain_ = false;                // built from a previous list: graphics record this one
    size_t reused_ = 0;
    bool opaqueGroups_ = false;       // BuildTree: canvas groups do not fade
    const Node* treeRoot_ = nullptr;  // BuildTree: drawn while inactive
    uint32_t serial_ = 0;             // unique per Build
    uint64_t epoch_ = 0;              // what all items' commands depend on
};

}  // namespace eng
