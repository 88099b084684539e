#pragma once
#include <string>

#include "MapPlan.h"

namespace mapgen {

// The map's background picture (SVG): the ground and its patches, the water, the path along the
// route and the decorations, top to bottom.
std::string PaintBackground(const MapPlan& plan);
// The background with the buttons (numbered by size: the first is the largest) and dots drawn
// on it, for looking at a layout.
std::string PaintPreview(const MapPlan& plan);

}  // namespace mapgen
