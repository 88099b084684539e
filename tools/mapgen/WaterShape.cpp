/*
 * Converts water given in percent of the picture to pixels once, in the constructor, so that
 * Contains can test points against ellipses and river lines.
 */
#include "WaterShape.h"

namespace mapgen {

WaterShapes::WaterShapes(const std::vector<Water>& waters, int width, int height) {
    const double sx = width / 100.0, sy = height / 100.0;
    for (const Water& w : waters) {
        if (w.river) {
            std::vector<Vec> points;
            for (const Percent& p : w.points) points.push_back({p.x * sx, p.y * sy});
            rivers_.push_back({Route(points), w.width * sx / 2});
        } else {
            // Both radii scale with the width, so equal rx and ry stay a circle in a non-square
            // picture.
            lakes_.push_back({{w.points[0].x * sx, w.points[0].y * sy}, w.rx * sx, w.ry * sx});
        }
    }
}

bool WaterShapes::Contains(Vec p, double margin) const {
    for (const Lake& l : lakes_) {
        const double rx = l.rx + margin, ry = l.ry + margin;
        // A negative margin can shrink a lake to nothing; skipping it also avoids dividing by
        // zero.
        if (rx <= 0 || ry <= 0) continue;
        const double dx = (p.x - l.centre.x) / rx, dy = (p.y - l.centre.y) / ry;
        if (dx * dx + dy * dy <= 1) return true;
    }
    for (const River& r : rivers_) {
        if (r.line.DistanceTo(p) < r.halfWidth + margin) return true;
    }
    return false;
}

}  // namespace mapgen
