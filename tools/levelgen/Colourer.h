#pragma once
#include "Layout.h"
#include "LevelPlan.h"
#include "engine/core/Rng.h"

namespace levelgen {

// Paints the colour cells of a layout (colours 1..plan.colours) in a style:
//   clumps    runs of two or three of a colour, a neighbour's colour taken with `clump` percent
//   stripes   bands of one or two rows          vertical  stripes two cells wide
//   diagonal  slanting stripes                  zigzag    bands that zig-zag
//   blocks    tiles of two by two               picture   the picture's own letters
// The patterned styles recolour `noise` percent of their cells at random; then every group of
// one colour larger than `group` is split.
class Colourer {
public:
    // Groups of one colour that the clumps style never grows past.
    static constexpr int kMaxClump = 3;

    static void Paint(Layout& layout, const LevelPlan& plan, eng::Rng& rng);
    // The style a shape family is painted in when the plan names none.
    static std::string DefaultStyle(const std::string& shape);
};

}  // namespace levelgen
