#pragma once
#include <string>
#include <vector>

#include "Layout.h"
#include "LevelPlan.h"
#include "engine/core/Rng.h"

namespace levelgen {

// Puts the goal and the plan's kinds on a painted layout: the elves (the shape's elf places
// first, then colour cells in the top `elfzone` percent of the rows, spread apart) or the flying elf (shut in
// near the bottom), the board kinds, the overlays and the energy underlays.
class Placer {
public:
    static void Place(Layout& layout, const LevelPlan& plan, eng::Rng& rng);

    // The key of colour `colour` (1..5) in a family: "" plain (A), "J" elves (AJ), "big" (AA),
    // "mirror" (JA), "changer" (A1).
    static std::string ColourKey(int colour, const std::string& family);

private:
    static void PlaceGoal(Layout& layout, const LevelPlan& plan, eng::Rng& rng);
    static void PlaceFlyElf(Layout& layout, const LevelPlan& plan, eng::Rng& rng);
    static void PlaceKinds(Layout& layout, const LevelPlan& plan, eng::Rng& rng);
    static void PlaceOver(Layout& layout, const LevelPlan& plan, eng::Rng& rng);
    static void PlaceUnder(Layout& layout, const LevelPlan& plan, eng::Rng& rng);
};

}  // namespace levelgen
