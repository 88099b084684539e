#pragma once
#include <vector>

#include "MapBook.h"
#include "Route.h"

namespace mapgen {

// The water of a map in picture pixels: lakes (ellipses) and rivers (ribbons along a line).
class WaterShapes {
public:
    WaterShapes(const std::vector<Water>& waters, int width, int height);

    // True when p lies in water grown by `margin` px (shrunk for a negative margin).
    bool Contains(Vec p, double margin) const;

    struct Lake {
        Vec centre;
        double rx, ry;
    };
    struct River {
        Route line;
        double halfWidth;
    };
    const std::vector<Lake>& Lakes() const { return lakes_; }
    const std::vector<River>& Rivers() const { return rivers_; }

private:
    std::vector<Lake> lakes_;
    std::vector<River> rivers_;
};

}  // namespace mapgen
