/*
 * Turns the planned buttons and dots of the maps into two comma-separated tables, each with a
 * caption line, a heading line and rows that end in a comma. The button table has a column per map
 * and a fixed number of rows, while the dot table has a row per button.
 */
#include "LayoutTables.h"

#include "game/rules/MapLayout.h"

namespace mapgen {
namespace {

std::string Cell(Vec v) {
    return std::to_string(static_cast<int>(v.x)) + "-" + std::to_string(static_cast<int>(v.y));
}

}  // namespace

std::string ButtonTable(const std::vector<MapPlan>& plans) {
    std::string t =
        "Level buttons of each map (x-y: map pixels from the top left corner of its picture); written by "
        "tools/mapgen from content/maps/maps.txt\nid,";
    for (size_t m = 0; m < plans.size(); ++m) t += "map" + std::to_string(m + 1) + ",";
    t += "\n";
    for (int i = 0; i < hexpop::MapLayout::kMostButtons; ++i) {
        t += std::to_string(i + 1) + ",";
        for (const MapPlan& p : plans)
            t += (i < static_cast<int>(p.buttons.size()) ? Cell(p.buttons[i]) : "0") + ",";
        t += "\n";
    }
    return t;
}

std::string DotTable(const std::vector<MapPlan>& plans) {
    std::string t =
        "Dots from each level's button towards the next one (x-y: map pixels); written by tools/mapgen from "
        "content/maps/maps.txt\nid,Pos1,Pos2,Pos3,\n";
    // Runs on through all maps, so the order of the plans decides the level numbers: after a map
    // with 5 buttons the next one starts at level 6.
    int level = 0;
    for (const MapPlan& p : plans) {
        for (size_t i = 0; i < p.buttons.size(); ++i) {
            t += std::to_string(++level) + ",";
            // A map's last button has no entry in dots and gets a row of zeros.
            for (int k = 0; k < hexpop::MapLayout::kDotsPerButton; ++k)
                t += (i < p.dots.size() ? Cell(p.dots[i][k]) : "0") + ",";
            t += "\n";
        }
    }
    return t;
}

}  // namespace mapgen
