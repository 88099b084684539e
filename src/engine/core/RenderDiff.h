#pragma once
#include <vector>

#include "engine/core/RenderCommand.h"

namespace eng {

class RenderList;

// The screen regions whose pixels differ between two frames' draw lists: where a graphic
// appeared, vanished, moved, or changed its picture, colour, text or alpha, and where graphics
// changed their drawing order. Frames that draw the same give no regions.
class RenderDiff {
public:
    // The changed regions of `cur` against `prev`, merged (see Merge) and clipped to `screen`.
    // A changed background or viewport gives the whole screen.
    static std::vector<RectI> Changed(const RenderList& prev, const RenderList& cur, const RectI& screen);

    // Merges overlapping and nearly touching rectangles, and joins the pair that wastes least
    // while there are more than kMaxRegions; when the result covers most of the screen it
    // becomes the screen.
    static void Merge(std::vector<RectI>& rects, const RectI& screen);

    static constexpr size_t kMaxRegions = 24;
    // Two rectangles are joined when their union is at most this many pixels larger than both.
    static constexpr int64_t kJoinSlackPixels = 32 * 32;
    // A result covering more than this share of the screen redraws the whole screen.
    static constexpr double kFullScreenShare = 0.6;

private:
    static bool Joinable(const RectI& a, const RectI& b);
    // Joins overlapping and nearly touching rectangles until no such pair is left.
    static void JoinNear(std::vector<RectI>& rects);
    // Joins the pairs that waste least until at most kMaxRegions are left.
    static void JoinCheapest(std::vector<RectI>& rects);
};

}  // namespace eng
