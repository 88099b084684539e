/*
 * Turns control points into a smooth curve that can be measured by distance along it. The
 * constructor samples the curve once and stores beside each sample the length travelled so far;
 * position and distance queries work on these lists. The cubic form is built from the control
 * points instead and describes the same curve without sampling. At least one point is required,
 * since the ends are copied from the first and last.
 */
#include "Route.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mapgen {
namespace {

constexpr int kSamplesPerSegment = 200;

// Catmull-Rom with tension 0.5 between p1 and p2.
Vec CatmullRom(Vec p0, Vec p1, Vec p2, Vec p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    // Gives p1 at t = 0 and p2 at t = 1, so neighbouring segments meet in their shared point.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5;
}

// The points with their ends repeated, so the curve runs through the first and last.
std::vector<Vec> Padded(const std::vector<Vec>& points) {
    std::vector<Vec> p;
    p.push_back(points.front());
    p.insert(p.end(), points.begin(), points.end());
    p.push_back(points.back());
    return p;
}

}  // namespace

double Length(Vec v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
double Distance(Vec a, Vec b) {
    return Length(a - b);
}

Route::Route(const std::vector<Vec>& points) : points_(points) {
    const std::vector<Vec> p = Padded(points);
    // n points make n - 1 segments, so 4 points give 600 samples and the end point added below.
    for (size_t i = 1; i + 2 < p.size(); ++i) {
        for (int k = 0; k < kSamplesPerSegment; ++k)
            samples_.push_back(
                CatmullRom(p[i - 1], p[i], p[i + 1], p[i + 2], double(k) / kSamplesPerSegment));
    }
    // The segments stop just short of t = 1, where the next one begins, so the very last point is
    // added by hand.
    samples_.push_back(points.back());
    arc_.push_back(0);
    // arc_ matches samples_ index for index and never decreases, which the binary search in At
    // relies on.
    for (size_t i = 1; i < samples_.size(); ++i)
        arc_.push_back(arc_.back() + Distance(samples_[i - 1], samples_[i]));
}

Vec Route::At(double s) const {
    s = std::clamp(s, 0.0, TotalLength());
    // Finds the first sample beyond s. It is never index 0, as arc_[0] is 0 and s is not negative.
    // With arcs 0, 4, 9 and s = 5, i is 2 and t is 1 / 5 = 0.2.
    const size_t i = std::upper_bound(arc_.begin(), arc_.end(), s) - arc_.begin();
    // At the full length no sample lies beyond s.
    if (i >= arc_.size()) return samples_.back();
    const double span = arc_[i] - arc_[i - 1];
    const double t = span > 0 ? (s - arc_[i - 1]) / span : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

// When no sample qualifies, the search from the start gives the route's end and the search from
// the end gives its start.
double Route::ArcWhereY(double y, bool last) const {
    if (!last) {
        for (size_t i = 0; i < samples_.size(); ++i)
            if (samples_[i].y <= y) return arc_[i];
        return TotalLength();
    }
    for (size_t i = samples_.size(); i-- > 0;)
        if (samples_[i].y >= y) return arc_[i];
    return 0;
}

double Route::DistanceTo(Vec p) const {
    double best = std::numeric_limits<double>::max();
    // Measures to the samples, not to the curve between them, so the result can be slightly too
    // large but never too small.
    for (const Vec& s : samples_) best = std::min(best, Distance(s, p));
    return best;
}

std::vector<Route::Cubic> Route::Cubics() const {
    return CubicsThrough(points_);
}

std::vector<Route::Cubic> Route::CubicsThrough(const std::vector<Vec>& points) {
    const std::vector<Vec> p = Padded(points);
    std::vector<Cubic> out;
    // Each entry holds two handles and an end point. Its start is the end of the entry before, or
    // the first control point.
    for (size_t i = 1; i + 2 < p.size(); ++i) {
        // The Bezier form of the Catmull-Rom segment from p[i] to p[i + 1].
        out.push_back(
            {p[i] + (p[i + 1] - p[i - 1]) * (1.0 / 6), p[i + 1] - (p[i + 2] - p[i]) * (1.0 / 6), p[i + 1]});
    }
    return out;
}

}  // namespace mapgen
