/*
 * Flattens the node tree into draw commands in output pixels, with one item for a graphic that
 * leaves a visible mark. Visit walks the tree and collects entries and canvases; EmitEntries then
 * sorts them and hands them one by one to Emit. Emit either copies the graphic's commands from the
 * previous list or lets it draw through a DrawContext, whose commands end up in PushCmd. PushCmd
 * clips them and adds to the running bounds and hash, which Emit resets before a graphic draws and
 * stores in its item afterwards. Commands and vertices sit in shared arrays and refer to each
 * other by index, so the order of appending matters.
 */
#include "engine/core/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/FontMetrics.h"
#include "engine/core/Graphic.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/TextLayout.h"

#include "engine/core/RenderCommand.h"
#include "engine/core/RenderDevice.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Shear terms below this count as zero, so the quad stays a plain rectangle.
constexpr float kAxisEpsilon = 1e-5f;
// Output pixels around a command's exact rectangle that filtering and rounding may touch.
constexpr int kBoundsMargin = 1;

Color Scaled(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

}  // namespace

// An unrotated quad, mirrored or not, stays a destination rectangle with flip bits; under rotation
// or shear it becomes a mesh of two triangles with its own texture coordinates.
void DrawContext::AddQuad(DrawCmd cmd, const Rect& local, Vec2 texSize) {
    const Affine& t = transform_;
    if (std::fabs(t.b) < kAxisEpsilon && std::fabs(t.c) < kAxisEpsilon) {
        const Vec2 p0 = t.Apply({local.x, local.y}), p1 = t.Apply({local.xMax(), local.yMax()});
        // A mirroring transform swaps the corners, so the rectangle is normalised to a positive
        // size here and the mirroring goes into the flip bits below.
        cmd.dst = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
                   std::fabs(p1.y - p0.y)};
        if (cmd.dst.w < 1e-3f || cmd.dst.h < 1e-3f) return;
        // Local y runs up and output y down: a transform that keeps y up mirrors the picture.
        if (t.a < 0) cmd.flip ^= DrawCmd::kFlipX;
        // Toggled rather than set, so a picture the caller flipped comes out unflipped under a
        // transform that mirrors it again.
        if (t.d > 0) cmd.flip ^= DrawCmd::kFlipY;
        list_->PushCmd(cmd,
                       RectI::Cover(cmd.dst.x, cmd.dst.y, cmd.dst.xMax(), cmd.dst.yMax(), kBoundsMargin));
        return;
    }
    // Mesh coordinates run from 0 to 1: a source starting at pixel 32 of a picture 128 wide gives
    // u0 = 0.25.
    float u0 = cmd.src.x / texSize.x, u1 = cmd.src.xMax() / texSize.x;
    float vTop = cmd.src.y / texSize.y, vBottom = cmd.src.yMax() / texSize.y;
    if (cmd.flip & DrawCmd::kFlipX) std::swap(u0, u1);
    if (cmd.flip & DrawCmd::kFlipY) std::swap(vTop, vBottom);
    const Vec2 pos[6] = {{local.x, local.y}, {local.xMax(), local.y},      {local.xMax(), local.yMax()},
                         {local.x, local.y}, {local.xMax(), local.yMax()}, {local.x, local.yMax()}};
    const Vec2 uv[6] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vBottom}, {u1, vTop}, {u0, vTop}};
    // The swaps above already put the mirroring into the texture coordinates; leaving the bits set
    // would state it twice.
    cmd.flip = 0;
    cmd.mesh = true;
    // Taken before the vertices are appended, because PushCmd cuts the array back to this index
    // when the command is clipped away.
    cmd.firstVertex = static_cast<uint32_t>(list_->vertices_.size());
    cmd.vertexCount = 6;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 6; ++i) {
        const Vec2 p = t.Apply(pos[i]);
        list_->vertices_.push_back({p, uv[i]});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    list_->PushCmd(cmd, RectI::Cover(x0, y0, x1, y1, kBoundsMargin));
}

void DrawContext::Quad(const Sprite* sprite, const Rect& local, const Rect& src, Color color, uint8_t flip) {
    if (!sprite || src.w <= 0 || src.h <= 0) return;
    DrawCmd cmd;
    cmd.sprite = sprite;
    cmd.color = Rgba8::From(Scaled(color, groupAlpha_));
    // Tested after the conversion to 8 bits, so a colour too faint to register there adds no
    // command.
    if (cmd.color.a == 0) return;
    cmd.src = src;
    cmd.flip = flip;
    AddQuad(cmd, local, {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())});
}

void DrawContext::TextQuad(const TextLayout* text, const Rect& local, const Rect& src, Color color) {
    if (!text || text->empty() || src.w <= 0 || src.h <= 0) return;
    DrawCmd cmd;
    cmd.text = text;
    cmd.color = Rgba8::From(Scaled(color, groupAlpha_));
    if (cmd.color.a == 0) return;
    cmd.src = src;
    // The text's bounds stand in for the texture size because src is in the block's layout pixels.
    AddQuad(cmd, local, {text->bounds().w, text->bounds().h});
}

void DrawContext::Triangles(const Sprite* sprite, const Vec2* local, const Vec2* uv, size_t n, Color color) {
    if (!sprite || n < 3) return;
    DrawCmd cmd;
    cmd.sprite = sprite;
    cmd.color = Rgba8::From(Scaled(color, groupAlpha_));
    if (cmd.color.a == 0) return;
    cmd.mesh = true;
    cmd.firstVertex = static_cast<uint32_t>(list_->vertices_.size());
    // Leftover points that don't complete a triangle are dropped: n = 7 uses 6 vertices.
    cmd.vertexCount = static_cast<uint32_t>(n - n % 3);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < cmd.vertexCount; ++i) {
        const Vec2 p = transform_.Apply(local[i]);
        list_->vertices_.push_back({p, uv[i]});
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    list_->PushCmd(cmd, RectI::Cover(x0, y0, x1, y1, kBoundsMargin));
}

void DrawContext::Solid(const Rect& local, Color color) {
    DrawCmd cmd;
    cmd.color = Rgba8::From(Scaled(color, groupAlpha_));
    if (cmd.color.a == 0) return;
    // A unit source over a unit texture size gets past the need for a picture: if the quad turns
    // into a mesh, its coordinates simply run from 0 to 1.
    cmd.src = {0, 0, 1, 1};
    AddQuad(cmd, local, {1, 1});
}

// `b` gives the border sizes on the target in local units, while `px` gives the matching cuts in
// the picture in image pixels; the two may differ in scale.
void DrawContext::Sliced(const Sprite* sprite, const Rect& local, const SpriteBorder& b, Color color,
                         bool fillCenter) {
    if (!sprite) return;
    const float sw = static_cast<float>(sprite->width()), sh = static_cast<float>(sprite->height());
    const SpriteBorder px = sprite->border();
    // Local border sizes, shrunk in proportion when the rectangle is smaller than both borders.
    float l = b.left, r = b.right, bot = b.bottom, top = b.top;
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes. The second test avoids dividing by zero.
    if (l + r > local.w && l + r > 0) {
        const float k = local.w / (l + r);
        l *= k, r *= k;
    }
    if (bot + top > local.h && bot + top > 0) {
        const float k = local.h / (bot + top);
        bot *= k, top *= k;
    }
    const float xs[4] = {local.x, local.x + l, local.xMax() - r, local.xMax()};
    const float ys[4] = {local.y, local.y + bot, local.yMax() - top, local.yMax()};  // up
    const float us[4] = {0, px.left, sw - px.right, sw};
    const float vs[4] = {sh, sh - px.bottom, px.top, 0};  // image rows, matching ys
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // Rows count down while `ys` goes up, so a piece starts at the smaller value, vs[j +
            // 1]: with a height of 64 and a bottom border of 8, the lowest row of pieces takes
            // rows 56 to 64.
            const Rect src{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
            if (piece.w <= 0 || piece.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            Quad(sprite, piece, src, color);
        }
    }
}

void RenderList::Clear() {
    items_.clear();
    cmds_.clear();
    vertices_.clear();
    entries_.clear();
    canvases_.clear();
    seq_ = 0;
}

// A linear search over the items, so its cost grows with the number of graphics drawn.
const DrawItem* RenderList::Find(uint64_t id) const {
    for (const DrawItem& it : items_)
        if (it.id == id) return &it;
    return nullptr;
}

void RenderList::PushCmd(const DrawCmd& cmd, const RectI& bounds) {
    const RectI clipped = bounds.Intersect(view_.OutputRect());
    if (clipped.Empty()) {
        // The command's vertices are the last ones appended, so cutting back to its first vertex
        // removes exactly those. A clipped command leaves no trace in the bounds or the hash
        // either.
        if (cmd.mesh) vertices_.resize(cmd.firstVertex);
        return;
    }
    cmds_.push_back(cmd);
    itemBounds_ = itemBounds_.Union(clipped);
    // Chained from command to command, so their order counts too. The vertices are passed along
    // because a mesh command holds only indices into them.
    itemHash_ = device_ ? device_->HashCommand(itemHash_, cmd, vertices_.data())
                        : RenderDevice::HashExact(itemHash_, cmd, vertices_.data());
}

// `canvas` is an index into canvases_, or -1 outside any canvas. It and `alpha` are passed by
// value, so what a node sets reaches its subtree but not its siblings.
void RenderList::Visit(const Node* n, int canvas, float alpha) {
    if (!n->activeSelf() && !(opaqueGroups_ && n == treeRoot_)) return;
    const size_t nc = n->ComponentCount();
    bool graphics = false;
    for (size_t i = 0; i < nc; ++i) {
        const Component* c = n->ComponentAt(i);
        const Component::RenderRole role = c->renderRole();
        if (role == Component::RenderRole::None || !c->enabled()) continue;
        if (role == Component::RenderRole::Canvas) {
            const auto* cv = static_cast<const Canvas*>(c);
            // A nested canvas inherits root and scale from the enclosing entry, which leads back
            // to the outermost one. It still gets its own entry because it is sorted by its own
            // order.
            const Node* root = canvas >= 0 ? canvases_[canvas].root : n;
            const float scale = canvas >= 0 ? canvases_[canvas].scale : cv->scaleFactor();
            canvas = static_cast<int>(canvases_.size());
            canvases_.push_back({cv, root, scale});
        } else if (role == Component::RenderRole::CanvasGroup) {
            if (!opaqueGroups_) alpha *= static_cast<const CanvasGroup*>(c)->alpha();
        } else {
            graphics = true;
        }
    }
    // A second pass over the components, so a canvas or group on this node applies to its graphics
    // wherever it stands in the component order.
    if (graphics && alpha > 0) {
        for (size_t i = 0; i < nc; ++i) {
            const Component* c = n->ComponentAt(i);
            if (c->renderRole() != Component::RenderRole::Graphic || !c->enabled()) continue;
            const auto* g = static_cast<const Graphic*>(c);
            if (g->IsUi()) {
                // A UI graphic with no canvas above it has no space to be placed in and is left
                // out.
                if (canvas >= 0) entries_.push_back({g, 0, 0, seq_++, alpha, canvas});
            } else {
                entries_.push_back({g, n->worldZ(), g->sortingOrder(), seq_++, 1, -1});
            }
        }
    }
    // Children come after the node's own graphics, so in a canvas they draw over their parent.
    for (size_t i = 0; i < n->ChildCount(); ++i) Visit(n->Child(i), canvas, alpha);
}

// Indices into `prev` mean nothing here, so they are rebased: a mesh at vertex 120 there, copied
// when this list holds 90 vertices, starts at 90.
void RenderList::CopyItem(const RenderList& prev, uint32_t index) {
    DrawItem item = prev.items_[index];
    const uint32_t first = static_cast<uint32_t>(cmds_.size());
    for (uint32_t k = 0; k < item.cmdCount; ++k) {
        DrawCmd cmd = prev.cmds_[item.firstCmd + k];
        if (cmd.mesh) {
            const uint32_t at = static_cast<uint32_t>(vertices_.size());
            vertices_.insert(vertices_.end(), prev.vertices_.begin() + cmd.firstVertex,
                             prev.vertices_.begin() + cmd.firstVertex + cmd.vertexCount);
            cmd.firstVertex = at;
        }
        cmds_.push_back(cmd);
    }
    item.firstCmd = first;
    items_.push_back(item);
}

void RenderList::Emit(const Entry& e, const Affine& toOutput) {
    constexpr uint32_t kNoItem = UINT32_MAX;
    const Graphic& g = *e.graphic;
    DrawContext ctx;
    ctx.list_ = this;
    ctx.view_ = view_;
    ctx.node_ = g.node();
    ctx.transform_ = toOutput * ctx.node_->worldMatrix();
    ctx.groupAlpha_ = e.alpha;
    uint64_t key = 0;
    if (chain_) {
        key = g.DrawKey(kHashSeed);
        key = HashValue(key, ctx.transform_);
        key = HashValue(key, e.alpha);
        // Compared before the record is overwritten. The serial must match as well as the key,
        // since drawnItem_ is an index into one particular list and would pick a wrong item in
        // another.
        const bool same = prev_ && g.drawnList_ == prev_->serial_ && g.drawnKey_ == key;
        g.drawnKey_ = key;
        g.drawnList_ = serial_;
        if (same) {
            // It drew nothing last time and nothing it depends on has changed, so it is skipped
            // without calling Draw.
            if (g.drawnItem_ == kNoItem) return;
            CopyItem(*prev_, g.drawnItem_);
            g.drawnItem_ = static_cast<uint32_t>(items_.size() - 1);
            ++reused_;
            return;
        }
    }
    itemBounds_ = {};
    itemHash_ = kHashSeed;
    const uint32_t first = static_cast<uint32_t>(cmds_.size());
    g.Draw(ctx);
    const uint32_t count = static_cast<uint32_t>(cmds_.size()) - first;
    if (count > 0) items_.push_back({g.id(), itemBounds_, itemHash_, first, count});
    // Drawing nothing is recorded too, so the next build can skip the graphic.
    if (chain_) g.drawnItem_ = count > 0 ? static_cast<uint32_t>(items_.size() - 1) : kNoItem;
}

void RenderList::Build(World& world, const RenderViewport& view, RenderDevice* device,
                       const RenderList* prev) {
    static uint32_t lastSerial = 0;
    Clear();
    view_ = view;
    device_ = device;
    serial_ = ++lastSerial;
    // The epoch gathers what all items share: viewport, device, and the sprite and font
    // generations. If one differs, no item of the previous list is reused.
    uint64_t epoch = HashValue(kHashSeed, view);
    epoch = HashValue(epoch, reinterpret_cast<uintptr_t>(device));
    const uint32_t generations[3] = {Sprite::Revision(), Sprite::CacheGeneration(),
                                     FontMetrics::Generation()};
    epoch_ = HashValue(epoch, generations);
    chain_ = prev != nullptr;
    // `prev` may not be this list, which Clear has just emptied. When it is unusable chain_ stays
    // set, so the graphics still record this list for the next build.
    prev_ = prev && prev != this && prev->epoch_ == epoch_ ? prev : nullptr;
    reused_ = 0;
    const Camera* cam = Camera::main();
    background_ = cam ? Rgba8::From(cam->backgroundColor()) : Rgba8{0, 0, 0, 255};
    background_.a = 255;

    for (const Node* root : {world.sceneRoot(), world.persistentRoot()})
        for (size_t i = 0; i < root->ChildCount(); ++i) Visit(root->Child(i), -1, 1);
    EmitEntries(view);
}

void RenderList::BuildTree(const Node& root, const RenderViewport& view) {
    Clear();
    view_ = view;
    // Without a device PushCmd uses HashExact, and with chain_ off Emit leaves the graphics'
    // records alone, so the frame lists can go on reusing their items.
    device_ = nullptr;
    chain_ = false;
    prev_ = nullptr;
    reused_ = 0;
    background_ = {0, 0, 0, 255};
    // The canvases above the tree, outermost first, as Visit would have met them.
    std::vector<const Node*> above;
    for (const Node* n = root.parent(); n; n = n->parent()) above.push_back(n);
    int canvas = -1;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        const Node* n = *it;
        for (size_t i = 0; i < n->ComponentCount(); ++i) {
            const Component* c = n->ComponentAt(i);
            // Only the component's own enabled flag counts here, so a canvas on an inactive
            // ancestor still gives the tree its space.
            if (c->renderRole() != Component::RenderRole::Canvas || !c->enabled()) continue;
            const auto* cv = static_cast<const Canvas*>(c);
            const Node* outer = canvas >= 0 ? canvases_[canvas].root : n;
            const float scale = canvas >= 0 ? canvases_[canvas].scale : cv->scaleFactor();
            canvas = static_cast<int>(canvases_.size());
            canvases_.push_back({cv, outer, scale});
        }
    }
    opaqueGroups_ = true;
    treeRoot_ = &root;
    Visit(&root, canvas, 1);
    EmitEntries(view);
    // Build doesn't set these two itself, so leaving them on would make a later Build on this list
    // ignore group alpha.
    opaqueGroups_ = false;
    treeRoot_ = nullptr;
}

// The order vectors hold pointers into entries_, so no entry may be added from here on. They are
// refilled on each call.
void RenderList::EmitEntries(const RenderViewport& view) {
    const Camera* cam = Camera::main();
    std::vector<const Entry*>& worldOrder = worldOrder_;
    std::vector<std::vector<const Entry*>>& ui = uiOrder_;
    worldOrder.clear();
    if (ui.size() < canvases_.size()) ui.resize(canvases_.size());
    for (auto& v : ui) v.clear();
    for (const Entry& e : entries_) {
        if (e.canvas < 0)
            worldOrder.push_back(&e);
        else
            ui[e.canvas].push_back(&e);
    }
    // Depth 5 draws before depth 2, and at equal depth order -1 before 0. Full ties keep Visit's
    // order because the sort is stable.
    std::stable_sort(worldOrder.begin(), worldOrder.end(), [](const Entry* a, const Entry* b) {
        if (a->z != b->z) return a->z > b->z;
        return a->order < b->order;
    });
    if (cam) {
        const Vec3 c = cam->node()->position();
        const float ppu = cam->PixelsPerUnit();
        // Puts the camera position at the middle of the layout: with layoutW 800, ppu 100 and c.x
        // 2 the offset is 200, so world x 2 lands on 200 + 200 = 400.
        const Affine worldToLayout{
            ppu, 0, 0, ppu, view.layoutW / 2 - c.x * ppu, view.layoutH / 2 - c.y * ppu};
        const Affine toOutput = view.LayoutToOutput() * worldToLayout;
        for (const Entry* e : worldOrder) Emit(*e, toOutput);
    }

    std::vector<size_t>& canvasOrder = canvasOrder_;
    canvasOrder.resize(canvases_.size());
    for (size_t i = 0; i < canvasOrder.size(); ++i) canvasOrder[i] = i;
    // Sorts indices, not the canvases, because entries and `ui` refer to canvases by index. Equal
    // orders keep hierarchy order.
    std::stable_sort(canvasOrder.begin(), canvasOrder.end(), [&](size_t a, size_t b) {
        return canvases_[a].canvas->sortingOrder() < canvases_[b].canvas->sortingOrder();
    });
    for (size_t ci : canvasOrder) {
        const float k = canvases_[ci].scale;
        const Affine centre{k, 0, 0, k, view.layoutW / 2, view.layoutH / 2};
        // Emit multiplies by the node's world matrix, so the inverse of the root's leaves the
        // position relative to the root canvas; where that canvas stands in the world has no
        // effect.
        const Affine toOutput = view.LayoutToOutput() * centre * canvases_[ci].root->worldMatrix().Inverse();
        for (const Entry* e : ui[ci]) Emit(*e, toOutput);
    }
}

}  // namespace eng
