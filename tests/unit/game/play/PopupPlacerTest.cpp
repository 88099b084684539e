// Win-bonus pop-ups asked for at the same place stand apart, inside their bounds, and a place
// is free again once the pop-up there has gone or is no longer on show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "game/play/PopupPlacer.h"

namespace hexpop::test {
namespace {

bool Overlap(eng::Vec2 a, eng::Vec2 b, eng::Vec2 size) {
    return std::fabs(a.x - b.x) < size.x - 1e-3f && std::fabs(a.y - b.y) < size.y - 1e-3f;
}

TEST(PopupPlacer, PopUpsAskedForAtOnePlaceStandApartInsideTheBounds) {
    eng::World world;
    PopupPlacer placer;
    const eng::Rect bounds{-3, -2, 6, 5};
    const eng::Vec2 size = PopupPlacer::Size(4);
    std::vector<eng::Vec2> placed;
    std::vector<eng::Ref<eng::Node>> nodes;
    for (int i = 0; i < 5; ++i) {
        // Asked for at the top right corner, half outside the bounds.
        const eng::Vec2 p = placer.Place({3, 3}, size, bounds, 0);
        EXPECT_LE(p.x + size.x / 2, bounds.xMax() + 1e-4f);
        EXPECT_GE(p.y - (size.y - PopupPlacer::kRise) / 2, bounds.y - 1e-4f);
        EXPECT_LE(p.y + size.y - (size.y - PopupPlacer::kRise) / 2, bounds.yMax() + 1e-4f);
        for (const eng::Vec2& q : placed) EXPECT_FALSE(Overlap(p, q, size)) << "pop-up " << i;
        nodes.emplace_back(eng::Node::Create("popup"));
        placer.Add(nodes.back(), p, size, 0);
        placed.push_back(p);
    }
    EXPECT_EQ(placer.Shown(0), 5u);
    // The first place is free again once its pop-up has gone, and every place once none is shown.
    eng::Object::Destroy(nodes[0].get());
    world.Step();
    EXPECT_FLOAT_EQ(placer.Place({3, 3}, size, bounds, 0.5).y, placed[0].y);
    EXPECT_EQ(placer.Shown(PopupPlacer::kShownSeconds + 0.1), 0u);
}

}  // namespace
}  // namespace hexpop::test
