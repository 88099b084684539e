#include "engine/core/RenderDiff.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/RenderList.h"

namespace eng {
namespace {

// Pixels a joined rectangle would redraw needlessly. Two 10 x 10 squares side by side waste 0;
// with a 10-pixel gap between them the union is 300, so 100 are wasted.
int64_t Waste(const RectI& a, const RectI& b) {
    return a.Union(b).Area() - a.Area() - b.Area() + a.Intersect(b).Area();
}

// Positions (into `seq`) of a longest strictly increasing subsequence.
std::vector<bool> InLongestIncreasing(const std::vector<uint32_t>& seq) {
    std::vector<size_t> tails, prev(seq.size(), SIZE_MAX);
    for (size_t i = 0; i < seq.size(); ++i) {
        // tails[k] is the position of the smallest value ending an increasing run of length k + 1,
        // and prev links each position to its predecessor. For {2, 0, 1} the run is 0, 1, so just
        // the first position is not kept.
        auto it = std::lower_bound(tails.begin(), tails.end(), seq[i],
                                   [&](size_t idx, uint32_t v) { return seq[idx] < v; });
        if (it != tails.begin()) prev[i] = *(it - 1);
        if (it == tails.end())
            tails.push_back(i);
        else
            *it = i;
    }
    std::vector<bool> keep(seq.size(), false);
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = prev[i]) keep[i] = true;
    return keep;
}

}  // namespace

bool RenderDiff::Joinable(const RectI& a, const RectI& b) {
    return a.Overlaps(b) || Waste(a, b) <= kJoinSlackPixels;
}

// The first pass joins, in scan order, the first joinable pair found by scanning from the front
// after each join. Only a grown rectangle can make a new joinable pair, so instead of rescanning
// from the front it looks back for the first earlier rectangle it now joins (the pair a rescan
// would find first), and a rectangle whose forward scan found nothing is not scanned again
// until it grows: the same joins in the same order in quadratic time.
void RenderDiff::JoinNear(std::vector<RectI>& rects) {
    std::vector<uint8_t> clean(rects.size(), 0);
    size_t i = 0;
    while (i < rects.size()) {
        if (clean[i]) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < rects.size() && !Joinable(rects[i], rects[j])) ++j;
        if (j == rects.size()) {
            clean[i] = 1;
            ++i;
            continue;
        }
        rects[i] = rects[i].Union(rects[j]);
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
        clean.erase(clean.begin() + static_cast<ptrdiff_t>(j));
        for (;;) {
            size_t a = 0;
            while (a < i && !Joinable(rects[a], rects[i])) ++a;
            if (a == i) break;
            rects[a] = rects[a].Union(rects[i]);
            rects.erase(rects.begin() + static_cast<ptrdiff_t>(i));
            clean.erase(clean.begin() + static_cast<ptrdiff_t>(i));
            clean[a] = 0;
            i = a;
        }
    }
}

// Joins the pair that wastes least (the first such pair in scan order) until kMaxRegions are
// left. Each rectangle keeps its best later partner; a join recomputes only the rows whose
// partner changed or went.
void RenderDiff::JoinCheapest(std::vector<RectI>& rects) {
    if (rects.size() <= kMaxRegions) return;
    const size_t n0 = rects.size();
    std::vector<int64_t> best(n0, INT64_MAX);
    std::vector<size_t> partner(n0, SIZE_MAX);
    auto recompute = [&](size_t i) {
        best[i] = INT64_MAX;
        partner[i] = SIZE_MAX;
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (const int64_t w = Waste(rects[i], rects[j]); w < best[i]) best[i] = w, partner[i] = j;
    };
    for (size_t i = 0; i < n0; ++i) recompute(i);
    while (rects.size() > kMaxRegions) {
        size_t bi = 0;
        for (size_t i = 1; i < rects.size(); ++i)
            if (best[i] < best[bi]) bi = i;
        const size_t bj = partner[bi];
        rects[bi] = rects[bi].Union(rects[bj]);
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(bj));
        best.erase(best.begin() + static_cast<ptrdiff_t>(bj));
        partner.erase(partner.begin() + static_cast<ptrdiff_t>(bj));
        for (size_t i = 0; i < rects.size(); ++i) {
            if (partner[i] == bj || partner[i] == bi || i == bi) {
                recompute(i);
                continue;
            }
            if (partner[i] != SIZE_MAX && partner[i] > bj) --partner[i];
            if (i < bi) {
                const int64_t w = Waste(rects[i], rects[bi]);
                if (w < best[i] || (w == best[i] && bi < partner[i])) best[i] = w, partner[i] = bi;
            }
        }
    }
}

void RenderDiff::Merge(std::vector<RectI>& rects, const RectI& screen) {
    for (RectI& r : rects) r = r.Intersect(screen);
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const RectI& r) { return r.Empty(); }),
                rects.end());
    JoinNear(rects);
    JoinCheapest(rects);
    int64_t area = 0;
    for (const RectI& r : rects) area += r.Area();
    if (area > static_cast<int64_t>(kFullScreenShare * static_cast<double>(screen.Area()))) rects = {screen};
}

std::vector<RectI> RenderDiff::Changed(const RenderList& prev, const RenderList& cur, const RectI& screen) {
    if (!(prev.viewport() == cur.viewport()) || !(prev.background() == cur.background())) return {screen};
    const std::vector<DrawItem>& p = prev.items();
    const std::vector<DrawItem>& c = cur.items();
    std::vector<RectI> dirty;
    // Scratch kept between frames: a frame's lists are a few hundred items.
    thread_local std::vector<uint32_t> keptPrev, keptCur;  // unchanged items: prev and cur positions
    thread_local std::unordered_map<uint64_t, uint32_t> prevIndex;
    thread_local std::vector<uint8_t> seen;
    keptPrev.clear();
    keptCur.clear();
    auto compare = [&](uint32_t pi, uint32_t ci) {
        // The same hash draws the same pixels, whatever the bounds' rounding did.
        if (p[pi].hash != c[ci].hash) {
            dirty.push_back(p[pi].bounds);
            dirty.push_back(c[ci].bounds);
        } else {
            keptPrev.push_back(pi);
            keptCur.push_back(ci);
        }
    };
    // Most frames list the same graphics in the same order: the common front and back pair up
    // by position, and only the middle is matched by id.
    uint32_t front = 0;
    const uint32_t common = static_cast<uint32_t>(std::min(p.size(), c.size()));
    while (front < common && p[front].id == c[front].id) ++front;
    uint32_t back = 0;
    while (back < common - front && p[p.size() - 1 - back].id == c[c.size() - 1 - back].id) ++back;
    const uint32_t pEnd = static_cast<uint32_t>(p.size()) - back,
                   cEnd = static_cast<uint32_t>(c.size()) - back;
    for (uint32_t i = 0; i < front; ++i) compare(i, i);
    prevIndex.clear();
    seen.assign(pEnd - front, 0);
    for (uint32_t i = front; i < pEnd; ++i) prevIndex.emplace(p[i].id, i);
    for (uint32_t i = front; i < cEnd; ++i) {
        const auto it = prevIndex.find(c[i].id);
        if (it == prevIndex.end()) {
            dirty.push_back(c[i].bounds);
            continue;
        }
        seen[it->second - front] = 1;
        compare(it->second, i);
    }
    for (uint32_t k = back; k > 0; --k) compare(pEnd + back - k, cEnd + back - k);
    for (uint32_t i = front; i < pEnd; ++i)
        if (!seen[i - front]) dirty.push_back(p[i].bounds);
    // Unchanged items that changed places in the order: the fewest that explain the new order.
    if (!std::is_sorted(keptPrev.begin(), keptPrev.end())) {
        const std::vector<bool> inOrder = InLongestIncreasing(keptPrev);
        for (size_t k = 0; k < keptCur.size(); ++k)
            if (!inOrder[k]) dirty.push_back(c[keptCur[k]].bounds);
    }
    Merge(dirty, screen);
    return dirty;
}

}  // namespace eng
