#pragma once
#include <cstdint>
#include <string>

namespace hexpop {

// One cell of a level (or a bubble outside the grid, with row and col -1): the bubble key (a
// "Bubble" row key or the wildcard "@"), the grid cell, and the two per-cell attributes.
struct BUBBLEDATA {
    std::string key;
    int32_t row = -1;
    int32_t col = -1;
    int32_t s = 0;
    int32_t i = 0;

    bool operator==(const BUBBLEDATA&) const = default;
};

// The key that a level cell uses to ask for a colour drawn from the level's colour list.
inline constexpr const char* kWildcardKey = "@";

}  // namespace hexpop
