#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace hexpop {

class BubbleObj;
class BubbleSpawner;

// The dot (BubbleObj::diandian): when a bubble carrying one is popped (not when it falls), the
// dot flies to a bubble in the lowest rows and pops it (or only opens its lock), and the board
// resolves its falls. The sequence belongs to nobody, so it goes on after the popped bubble is
// gone.
class DotRelease {
public:
    // Draws below this (0..99) prefer the special bubbles; above it the plain ones.
    static constexpr uint32_t kPreferSpecial = 50;

    // The bubbles a dot may land on, in the board's child order: in the lowest rows, without a
    // door (open or closed) and without a chain, not key "H", and with none of the attributes
    // of mirrors, touch-pops, spikes, hanging points, shot eaters, minus-shots and dye balls.
    static std::vector<BubbleObj*> Candidates(const BubbleSpawner& board);
    // The targets among the candidates for the draw b (0..99); poppedUnderlay: the popped
    // bubble had an energy underlay.
    static std::vector<BubbleObj*> Targets(const std::vector<BubbleObj*>& candidates, uint32_t b,
                                           bool poppedUnderlay);
    // The dot of `popped` (at world position `from`, with underlay kind `poppedDownType`).
    static eng::Task Release(eng::Ref<BubbleObj> popped, eng::Vec3 from, int poppedDownType);
};

}  // namespace hexpop
