#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RenderDevice.h"
#include "engine/core/RenderList.h"

namespace eng {

class Node;
class World;

// What the last Render call did, for benchmarks, tests and the frame log.
struct RenderStats {
    bool skipped = true;  // nothing had changed: nothing was built, drawn or presented
    bool whole = false;   // the whole output was redrawn
    size_t regions = 0;   // regions redrawn and presented
    int64_t pixels = 0;   // pixels in those regions
    size_t items = 0;     // graphics in the frame
    size_t commandsDrawn = 0;
};

// Draws a World's frames on a device. A frame in which nothing that draws has changed
// (Node::RenderSerial is the same and the device kept its pixels) costs nothing; on a device with
// partial present only the changed regions are redrawn and presented; otherwise the frame is
// drawn whole.
class Renderer {
public:
    explicit Renderer(RenderDevice& device) : device_(device) {}

    // Draws the frame if anything changed. With `capture`, also reads the drawn frame into it
    // (the whole frame is drawn then). Returns true when something was presented.
    bool Render(World& world, RgbaImage* capture = nullptr);
    // The next frame is drawn whole.
    void Invalidate() { invalidated_ = true; }
    // Draws the whole frame now and writes it as a PNG.
    bool Screenshot(World& world, const std::string& file, std::string& error);
    // Has the device load what the tree under `root` draws (RenderList::BuildTree,
    // RenderDevice::Prepare), shown or not; draws nothing. Returns the commands prepared.
    size_t Prepare(const Node& root);

    const RenderStats& stats() const { return stats_; }
    const std::vector<RectI>& lastRegions() const { return regions_; }
    // The draw list of the last frame that was built.
    const RenderList& lastList() const { return lists_[cur_]; }
    RenderDevice& device() { return device_; }

private:
    void DrawRegion(const RenderList& list, const RectI& region);

    RenderDevice& device_;
    RenderList lists_[2];
    int cur_ = 0;
    bool hasPrev_ = false;
    bool invalidated_ = true;
    uint64_t lastSerial_ = 0;
    std::vector<RectI> regions_;
    RenderStats stats_;
};

}  // namespace eng
