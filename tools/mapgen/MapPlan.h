#pragma once
#include <array>
#include <string>
#include <vector>

#include "MapBook.h"
#include "Route.h"
#include "game/rules/MapLayout.h"

namespace mapgen {

// A decoration where it stands, in picture pixels.
struct Decoration {
    std::string kind;
    Vec at;
    double scale = 1;
    int variant = 0;
};

// Where everything of one map goes: the picture's size, the route, the buttons along it and
// the dots between them, the water and the decorations. Made from the description alone (and
// the seeded stream of the map), so the same description gives the same plan.
struct MapPlan {
    const MapSpec* spec = nullptr;
    int width = 0, height = 0;
    std::vector<Vec> route;                // control points in pixels
    std::vector<Vec> buttons;              // rounded to whole pixels
    std::vector<std::array<Vec, 3>> dots;  // per button but the last
    std::vector<Decoration> decorations;   // in drawing order (top to bottom)
    std::vector<Decoration> patches;       // ground patches (kind unused)
};

// Lays out a map with `levels` buttons; throws BookError naming the description's line when the
// route cannot hold them (too short, buttons too close, outside the picture or in water).
MapPlan PlanMap(const MapSpec& spec, int levels, const std::string& file);

// Path-like clearances the plan keeps (px).
constexpr double kPathHalfWidth = 30;
constexpr double kButtonClearance = 62;     // decorations stay this far from a button
constexpr double kPathClearance = 44;       // and this far from the path's middle
constexpr double kMinButtonSpacing = 165;   // along the route
constexpr double kButtonRadius = 42;        // the dots lie between the buttons' edges
constexpr double kMinButtonDistance = 130;  // between any two buttons
constexpr double kEdgeMargin = 64;          // buttons stay this far below the top, above the bottom
// A level button as the map shows it (96 layout px across) and the gap it keeps from the side
// columns: every button's centre lies kButtonsFromSide or more inside the picture's sides.
constexpr double kButtonReach = 48;
constexpr double kSideGap = 8;
constexpr double kButtonsFromSide = hexpop::MapLayout::kPictureSideBand + kButtonReach + kSideGap;  // 192

}  // namespace mapgen
