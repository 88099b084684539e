#pragma once
#include "engine/core/Math.h"

namespace hexpop {

// One cell of the flying elf's path grid: whether the elf may pass it, and the costs and
// parent the path search leaves on it (kept until the next snapshot).
struct NodeItem {
    bool isWall = false;
    // (row, column, kDepth): the cell as a point of the grid, not a scene position.
    eng::Vec3 pos;
    int x = 0;  // row
    int y = 0;  // column
    int gCost = 0;
    int hCost = 0;
    NodeItem* parent = nullptr;

    static constexpr float kDepth = -0.25f;

    int fCost() const { return gCost + hCost; }
};

}  // namespace hexpop
