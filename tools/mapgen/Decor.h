#pragma once
#include <string>

#include "Svg.h"

namespace mapgen {

// The map's colours a decoration takes.
struct DecorStyle {
    std::string foliage, accent, ground, water;
};

// Where a kind of decoration may stand.
enum class DecorGround { Land, Water, Anywhere };

bool IsDecorKind(const std::string& kind);
// The known kinds, for messages.
std::string DecorKindList();
// Radius of the ground a decoration covers at scale 1 (px), for keeping things apart.
double DecorRadius(const std::string& kind);
// How far it reaches up from its foot at scale 1 (px).
double DecorHeight(const std::string& kind);
DecorGround DecorPlace(const std::string& kind);

// Draws one decoration with its foot at (x, y). `variant` (any number) picks among its looks.
void PaintDecor(Svg& svg, const std::string& kind, double x, double y, double scale, const DecorStyle& style,
                int variant);

}  // namespace mapgen
