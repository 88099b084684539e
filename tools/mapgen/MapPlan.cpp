/*
 * Works out where the parts of one map go, in picture pixels, from its spec and a level count.
 * Buttons and dots are laid along the route first, then come ground patches, chosen places and
 * scattered decorations, the last tested against the route, the buttons, the water and the
 * decorations already placed. Random values come from one stream in a fixed order, so adding or
 * dropping a draw shifts the later results. The plan keeps a pointer to the spec, which must
 * outlive it.
 */
#include "MapPlan.h"

#include <algorithm>
#include <cmath>

#include "Decor.h"
#include "WaterShape.h"
#include "engine/core/Rng.h"
#include "game/rules/MapLayout.h"

namespace mapgen {
namespace {

using hexpop::MapLayout;

constexpr int kPlaceTries = 300;
constexpr uint64_t kSeedBase = 0x6d617067656e;  // one stream per map: base + map number
constexpr double kPatchMinRadius = 30, kPatchMaxRadius = 90;
constexpr double kDecorMinScale = 1.0, kDecorMaxScale = 1.45;

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
    throw BookError(file + ":" + std::to_string(line) + ": " + what);
}

Vec Round(Vec v) {
    return {std::round(v.x), std::round(v.y)};
}

// Arc positions of the route's dry stretches between s0 and s1: where a button fits without
// touching water. A wet stretch is a bridge between two buttons.
std::vector<double> DryArcs(const Route& route, const WaterShapes& water, double s0, double s1) {
    constexpr double kStep = 2;  // px
    std::vector<double> dry;
    // Wet samples are left out, so neighbours in the list are 2 px apart on land but a whole
    // bridge apart across water.
    for (double s = s0; s <= s1; s += kStep)
        if (!water.Contains(route.At(s), kButtonRadius)) dry.push_back(s);
    return dry;
}

void PlaceButtons(const MapSpec& spec, int levels, const std::string& file, const Route& route,
                  const WaterShapes& water, MapPlan& plan) {
    // y grows downwards and the route climbs, so the buttons' stretch runs from the first sample
    // at or above the bottom space to the last one still at or below the top space.
    const double s0 = route.ArcWhereY(plan.height - MapLayout::kPictureEndSpace, false);
    const double s1 = route.ArcWhereY(MapLayout::kPictureTopSpace, true);
    const std::string name = "map " + std::to_string(spec.number);
    const std::vector<double> dry = DryArcs(route, water, s0, s1);
    // Two samples are the least that span a length, and with none dry.size() - 1 would wrap
    // around.
    if (dry.size() < 2) Fail(file, spec.routeLine, name + ": the route runs in water");
    // Evenly spaced along the dry stretches.
    const double dryLength = (dry.size() - 1) * 2.0;
    // The levels share levels - 1 gaps: 1700 px of dry route and 11 levels give a pitch of 170,
    // just over the 165 needed. A single level gets pitch 0 and sits on the first dry sample. The
    // factor 2.0 used around here is the step of DryArcs and has to change with it.
    const double pitch = levels > 1 ? dryLength / (levels - 1) : 0;
    if (levels > 1 && pitch < kMinButtonSpacing)
        Fail(file, spec.routeLine,
             name + ": the route holds its " + std::to_string(levels) + " buttons " + Num(pitch) +
                 " px apart, " + Num(kMinButtonSpacing) + " needed");
    std::vector<double> arcs;
    for (int i = 0; i < levels; ++i) {
        // Half of a dry length is an index into samples 2 px apart: button 1 at pitch 170 takes
        // sample 85. The min keeps the last button inside the list should rounding overshoot.
        const size_t k = std::min(dry.size() - 1, static_cast<size_t>(std::lround(i * pitch / 2.0)));
        arcs.push_back(dry[k]);
        plan.buttons.push_back(Round(route.At(dry[k])));
    }
    for (int i = 0; i + 1 < levels; ++i) {
        // Evenly in the gap between this button's edge and the next one's.
        const double from = arcs[i] + kButtonRadius, gap = arcs[i + 1] - arcs[i] - 2 * kButtonRadius;
        // With buttons at arcs 100 and 270 the gap starts at 142 and is 170 - 84 = 86 long, so the
        // dots lie at 163.5, 185 and 206.5 before rounding.
        plan.dots.push_back({Round(route.At(from + gap * 0.25)), Round(route.At(from + gap * 0.5)),
                             Round(route.At(from + gap * 0.75))});
    }
    for (int i = 0; i < levels; ++i) {
        const Vec b = plan.buttons[i];
        if (b.y < kEdgeMargin || b.y > plan.height - kEdgeMargin)
            Fail(file, spec.routeLine,
                 name + ": button " + std::to_string(i + 1) + " at " + Num(b.x) + "," + Num(b.y) +
                     " is too near the picture's edge");
        if (b.x < kButtonsFromSide || b.x > plan.width - kButtonsFromSide)
            Fail(file, spec.routeLine,
                 name + ": button " + std::to_string(i + 1) + " at " + Num(b.x) + "," + Num(b.y) +
                     " is under a side column (x " + Num(kButtonsFromSide) + ".." +
                     Num(plan.width - kButtonsFromSide) + " needed)");
        // Starts at i + 2 because the pitch test already holds neighbours apart along the route.
        // Each remaining pair is met once.
        for (int j = i + 2; j < levels; ++j) {
            const double d = Distance(b, plan.buttons[j]);
            if (d < kMinButtonDistance)
                Fail(file, spec.routeLine,
                     name + ": buttons " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " are " +
                         Num(d) + " px apart, " + Num(kMinButtonDistance) +
                         " needed (the route comes back too close)");
        }
    }
}

bool FarFromOthers(const std::vector<Decoration>& placed, Vec p, double radius) {
    for (const Decoration& d : placed) {
        // The factor lets the circles overlap a little: radii of 40 and 20 need 51 px between
        // centres, not 60.
        if (Distance(d.at, p) < (DecorRadius(d.kind) * d.scale + radius) * 0.85) return false;
    }
    return true;
}

// A place for a decoration of `kind` with `radius`: off the route, the buttons and the others,
// on the ground its kind asks for.
bool Fits(const MapPlan& plan, const Route& route, const WaterShapes& water, const std::string& kind, Vec p,
          double radius, double height) {
    if (route.DistanceTo(p) < kPathClearance + radius) return false;
    for (const Vec& b : plan.buttons)
        if (Distance(b, p) < kButtonClearance + radius) return false;
    // What stands up from the foot keeps off the path and the buttons too.
    for (const double up : {height * 0.5, height}) {
        // Subtracting climbs from the foot. Only the middle and the top are probed, with smaller
        // margins than the foot has: 30 instead of 44 from the path and 42 instead of 62 from a
        // button.
        const Vec q{p.x, p.y - up};
        if (route.DistanceTo(q) < kPathHalfWidth + radius) return false;
        for (const Vec& b : plan.buttons)
            if (Distance(b, q) < kButtonRadius + radius) return false;
    }
    switch (DecorPlace(kind)) {
        case DecorGround::Land:
            if (water.Contains(p, radius)) return false;
            break;
        case DecorGround::Water:
            // The opposite of the land case: the radius is passed as negative, and a hit is needed
            // where land needs a miss.
            if (!water.Contains(p, -radius)) return false;
            break;
        case DecorGround::Anywhere:
            break;
    }
    return FarFromOthers(plan.decorations, p, radius);
}

}  // namespace

MapPlan PlanMap(const MapSpec& spec, int levels, const std::string& file) {
    MapPlan plan;
    plan.spec = &spec;
    plan.width = MapLayout::kPictureWidth;
    plan.height = MapLayout::PictureHeight(levels);
    // Spec points are percents: in a picture 800 px wide sx is 8, and x 50 lands on pixel 400.
    const double sx = plan.width / 100.0, sy = plan.height / 100.0;
    for (const Percent& p : spec.route) plan.route.push_back({p.x * sx, p.y * sy});
    const Route route(plan.route);
    const WaterShapes water(spec.waters, plan.width, plan.height);
    // Has to run before the scatter loop, because Fits reads plan.buttons.
    PlaceButtons(spec, levels, file, route, water, plan);

    // With a stream for each map number, a change to one map's description leaves the others'
    // random values alone.
    eng::Rng rng(kSeedBase + spec.number);
    for (int i = 0; i < spec.patches; ++i) {
        const double r = rng.Range(static_cast<float>(kPatchMinRadius), static_cast<float>(kPatchMaxRadius));
        // Braces evaluate from left to right, so x is drawn before y whatever the compiler.
        // Function arguments would not promise that order.
        const Vec at{rng.Value() * plan.width, rng.Value() * plan.height};
        plan.patches.push_back({"patch", at, r, static_cast<int>(rng.Below(4))});
    }
    for (const Place& p : spec.places) {
        const Vec at{p.at.x * sx, p.at.y * sy};
        // A chosen place is never moved, it fails instead. Its foot and top are measured without
        // the decoration's radius, so it may stand closer to the path than a scattered one.
        if (route.DistanceTo(at) < kPathClearance)
            Fail(file, p.line, "\"" + p.kind + "\" stands on the path");
        if (route.DistanceTo({at.x, at.y - DecorHeight(p.kind) * p.scale}) < kPathHalfWidth)
            Fail(file, p.line, "\"" + p.kind + "\" reaches over the path");
        plan.decorations.push_back({p.kind, at, p.scale, static_cast<int>(rng.Below(8))});
    }
    for (const Scatter& sc : spec.scatters) {
        for (int n = 0; n < sc.count; ++n) {
            const double scale =
                rng.Range(static_cast<float>(kDecorMinScale), static_cast<float>(kDecorMaxScale));
            const double radius = DecorRadius(sc.kind) * scale, height = DecorHeight(sc.kind) * scale;
            // Scale and variant are drawn once, before the tries, so a retry changes only the
            // position.
            const int variant = static_cast<int>(rng.Below(8));
            // When no try fits, the decoration is silently left out, which makes the count an
            // upper limit.
            for (int t = 0; t < kPlaceTries; ++t) {
                // Keeps x a radius away from both sides, so radius 20 in a width of 800 gives 20
                // to 780. y runs from twice the radius down to the bottom edge.
                const Vec at{radius + rng.Value() * (plan.width - 2 * radius),
                             radius * 2 + rng.Value() * (plan.height - radius * 2)};
                if (Fits(plan, route, water, sc.kind, at, radius, height)) {
                    plan.decorations.push_back({sc.kind, Round(at), scale, variant});
                    break;
                }
            }
        }
    }
    // Lower feet are drawn later and so appear in front. The stable sort keeps equal heights in
    // the order they were placed, which keeps the result repeatable.
    std::stable_sort(plan.decorations.begin(), plan.decorations.end(),
                     [](const Decoration& a, const Decoration& b) { return a.at.y < b.at.y; });
    return plan;
}

}  // namespace mapgen
