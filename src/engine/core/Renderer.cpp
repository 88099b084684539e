/*
 * Works out which parts of the output have to be redrawn and has the device draw and present just
 * those. Render alternates between two draw lists, so the new one can take commands from the last
 * and be compared with it. DrawRegion then repaints each region from the background up. Prepare
 * uses a list of its own and leaves the frame state alone.
 */
#include "engine/core/Renderer.h"

#include "engine/core/Camera.h"
#include "engine/core/Node.h"
#include "engine/core/RenderDiff.h"
#include "engine/core/World.h"

namespace eng {

void Renderer::DrawRegion(const RenderList& list, const RectI& region) {
    const RenderViewport& view = list.viewport();
    device_.SetClip(region);
    const RectI layout = view.LayoutRect();
    // Parts outside the layout area become black bars; the layout part is painted over next.
    if (!layout.Contains(region)) device_.Fill(region, {0, 0, 0, 255});
    const RectI inside = layout.Intersect(region);
    if (inside.Empty()) return;
    // Narrowed so that graphics reaching past the layout area can't paint on the bars.
    device_.SetClip(inside);
    device_.Fill(inside, list.background());
    const auto& cmds = list.cmds();
    const RenderVertex* verts = list.vertices().data();
    for (const DrawItem& item : list.items()) {
        if (!item.bounds.Overlaps(inside)) continue;
        for (uint32_t k = 0; k < item.cmdCount; ++k) device_.Draw(cmds[item.firstCmd + k], verts);
        stats_.commandsDrawn += item.cmdCount;
    }
}

bool Renderer::Render(World& world, RgbaImage* capture) {
    stats_ = RenderStats{};
    const bool lost = device_.TakeLost();
    const uint64_t serial = Node::RenderSerial();
    const bool whole = lost || invalidated_ || !hasPrev_ || !device_.partialPresent() || capture;
    // A capture rules out the early return, since it needs a drawn frame even when nothing
    // changed.
    if (!lost && !invalidated_ && !capture && hasPrev_ && serial == lastSerial_) {
        regions_.clear();
        return false;
    }
    stats_.skipped = false;
    lastSerial_ = serial;
    invalidated_ = false;

    const RenderViewport view =
        RenderViewport::Fit(device_.width(), device_.height(), Screen::width(), Screen::height());
    const int next = 1 - cur_;
    RenderList& list = lists_[next];
    // Partial redraws compare items by what the device draws of them.
    list.Build(world, view, device_.partialPresent() ? &device_ : nullptr,
               hasPrev_ ? &lists_[cur_] : nullptr);
    stats_.items = list.items().size();
    const RectI screen = view.OutputRect();
    if (whole)
        regions_ = {screen};
    else
        regions_ = RenderDiff::Changed(lists_[cur_], list, screen);
    // Swapped even when no region changed, because the graphics' records now refer to the new
    // list.
    cur_ = next;
    hasPrev_ = true;
    if (regions_.empty()) return false;

    stats_.whole = regions_.size() == 1 && regions_[0] == screen;
    stats_.regions = regions_.size();
    for (const RectI& r : regions_) {
        stats_.pixels += r.Area();
        DrawRegion(list, r);
    }
    if (capture) device_.ReadPixels(*capture);
    device_.Present(regions_, stats_.whole);
    return true;
}

size_t Renderer::Prepare(const Node& root) {
    RenderList list;
    list.BuildTree(root,
                   RenderViewport::Fit(device_.width(), device_.height(), Screen::width(), Screen::height()));
    for (const DrawCmd& cmd : list.cmds()) device_.Prepare(cmd, list.vertices().data());
    device_.Prepared();
    return list.cmds().size();
}

bool Renderer::Screenshot(World& world, const std::string& file, std::string& error) {
    RgbaImage img;
    Render(world, &img);
    // The capture made Render draw the whole frame, so an empty image means the device delivered
    // no pixels.
    if (img.pixels.empty()) {
        error = "the " + device_.name() + " output cannot be read";
        return false;
    }
    return device_.SavePng(img, file, error);
}

}  // namespace eng
