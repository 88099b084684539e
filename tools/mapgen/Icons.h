#pragma once
#include <string>

#include "MapPlan.h"

namespace mapgen {

// The map list's icon of a map (137 x 115): its ground, water, a piece of path and the first
// kinds of decoration it shows.
std::string PaintListIcon(const MapPlan& plan);
// A level reward's icon on the map: a gift (134 x 146) or, `big`, a chest (268 x 292); `open`
// is the look of a reward that can be collected, otherwise the locked one.
std::string PaintGiftIcon(bool open, bool big);

}  // namespace mapgen
