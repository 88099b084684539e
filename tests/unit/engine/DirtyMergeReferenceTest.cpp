#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/RenderDiff.h"
#include "engine/core/Rng.h"

namespace {
using namespace eng;

int64_t Waste(const RectI& a, const RectI& b) {
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersect(b).Area();
}

// The merge as first written: after every join the pairwise scan starts again from the front;
// then the pair that wastes least is joined while there are too many. The fast merge must give
// exactly this, rectangle for rectangle and in the same order.
void ReferenceMerge(std::vector<RectI>& rects, const RectI& screen) {
    for (RectI& r : rects) r = r.Intersect(screen);
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const RectI& r) { return r.Empty(); }),
                rects.end());
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (rects[i].Overlaps(rects[j]) ||
                    Waste(rects[i], rects[j]) <= RenderDiff::kJoinSlackPixels) {
                    rects[i] = rects[i].Union(rects[j]);
                    rects.erase(rects.begin() + j);
                    merged = true;
                    break;
                }
            }
        }
    }
    while (rects.size() > RenderDiff::kMaxRegions) {
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (const int64_t w = Waste(rects[i], rects[j]); w < best) best = w, bi = i, bj = j;
        rects[bi] = rects[bi].Union(rects[bj]);
        rects.erase(rects.begin() + bj);
    }
    int64_t area = 0;
    for (const RectI& r : rects) area += r.Area();
    if (area > static_cast<int64_t>(RenderDiff::kFullScreenShare * static_cast<double>(screen.Area())))
        rects = {screen};
}

struct Scatter {
    const char* name;
    int minSize, maxSize;  // side of the rectangles
    int bandHeight;        // they lie in a band this high (the screen's height: anywhere)
    int onGrid;            // > 0: corners on a grid of this step, so many wastes tie
};

class DirtyMergeReferenceTest : public ::testing::TestWithParam<Scatter> {};

// Random rectangles of many counts, some off the screen or empty, some in old/new pairs.
TEST_P(DirtyMergeReferenceTest, GivesTheSameRegionsAsTheRestartingScan) {
    const Scatter& s = GetParam();
    const RectI screen{0, 0, 450, 800};
    Rng rng(97);
    for (int round = 0; round < 120; ++round) {
        const int n = round < 40 ? round : static_cast<int>(rng.Below(400));
        const int bandTop = static_cast<int>(rng.Below(static_cast<uint32_t>(screen.h - s.bandHeight + 1)));
        std::vector<RectI> in;
        while (static_cast<int>(in.size()) < n) {
            const int w = rng.RangeInclusive(s.minSize, s.maxSize),
                      h = rng.RangeInclusive(s.minSize, s.maxSize);
            RectI r{rng.Range(-20, screen.w + 20 - w), bandTop + rng.Range(-10, s.bandHeight + 10 - h), w, h};
            if (s.onGrid > 0) r.x -= r.x % s.onGrid, r.y -= r.y % s.onGrid;
            if (rng.Below(20) == 0) r.w = 0;
            in.push_back(r);
            if (rng.Below(3) == 0) in.push_back({r.x + rng.Range(-4, 5), r.y + rng.Range(-4, 5), w, h});
        }
        std::vector<RectI> want = in, got = in;
        ReferenceMerge(want, screen);
        RenderDiff::Merge(got, screen);
        ASSERT_EQ(got, want) << s.name << ", round " << round << ", " << in.size() << " rectangles";
    }
}

INSTANTIATE_TEST_SUITE_P(Scatters, DirtyMergeReferenceTest,
                         ::testing::Values(Scatter{"SmallEverywhere", 2, 12, 800, 0},
                                           Scatter{"SpritesInABand", 10, 70, 350, 0},
                                           Scatter{"TinyOnAGrid", 4, 4, 800, 40},
                                           Scatter{"LargeFew", 60, 300, 800, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
