#pragma once
#include <string>
#include <vector>

#include "MapPlan.h"

namespace mapgen {

// The layout tables in the game's table format, from the plans of all maps in map order:
// "MapBtnConfig" (row = button number, column "map" + n, "0" past a map's last button) and
// "MapBtnConfig_min" (row = level number, the dots "Pos1".."Pos3", "0" for a map's last level).
std::string ButtonTable(const std::vector<MapPlan>& plans);
std::string DotTable(const std::vector<MapPlan>& plans);

}  // namespace mapgen
