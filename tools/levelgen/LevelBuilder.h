#pragma once
#include <cstdint>

#include "GeneratedLevel.h"
#include "Layout.h"
#include "LevelPlan.h"
#include "PictureBook.h"

namespace levelgen {

// Makes one level's board from its plan: shape, colours, goal and kinds, each drawn from the
// level's own random stream (the plan's seed, the level number and the level's seed), so the
// same plan always makes the same board. A fault throws PlanError naming the plan line.
class LevelBuilder {
public:
    static GeneratedLevel Build(const Plan& plan, const LevelPlan& level, const PictureBook& book);
    // The seed of a level's random stream.
    static uint64_t LevelSeed(uint64_t planSeed, int level, int levelSeed);
    // The hash of a level's board (GeneratedLevel::board): 16 hex digits.
    static std::string Fingerprint(const GeneratedLevel& level);

private:
    static Layout MakeLayout(const LevelPlan& level, const PictureBook& book, uint64_t seed);
    static GeneratedLevel ToDocument(const LevelPlan& level, const Layout& layout);
};

}  // namespace levelgen
