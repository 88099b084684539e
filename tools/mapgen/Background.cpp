/*
 * Turns a finished map plan into SVG text. Paint lays down ground, water, path ribbon and
 * decorations in that order, and since SVG puts later shapes over earlier ones, the order of the
 * calls decides what covers what. Water is given in percent and scaled to pixels here, while
 * route, patches, decorations and buttons are used as they stand in the plan. The preview draws
 * its grid, bands, dots and buttons over the same picture. plan.spec must point to a spec
 * throughout.
 */
#include "Background.h"

#include <cmath>

#include "Colour.h"
#include "Decor.h"

namespace mapgen {
namespace {

constexpr double kPathEdge = 6;        // px of edge colour on each side of the path
constexpr double kRiverBank = 7;       // px of rim colour on each side of a river
constexpr int kLakeShorePoints = 10;   // points of a lake's shore line
constexpr double kShoreWobble = 0.08;  // the shore comes in by up to this much of the radius

std::string P(Vec v) {
    return Num(v.x) + " " + Num(v.y);
}

// The route's line as an SVG path.
std::string PathData(const std::vector<Vec>& points) {
    // front() needs at least one point, so neither a route nor a river may be empty.
    std::string d = "M" + P(points.front());
    for (const Route::Cubic& c : Route::CubicsThrough(points))
        d += " C" + P(c.c1) + " " + P(c.c2) + " " + P(c.end);
    return d;
}

// A closed smooth line through points (Catmull-Rom around the loop).
std::string ClosedData(const std::vector<Vec>& ring) {
    const size_t n = ring.size();
    std::string d = "M" + P(ring[0]);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero. With n
        // = 10 and i = 9 the four points are 8, 9, 0 and 1, so the last curve ends on the starting
        // point and Z closes the line without a visible seam.
        const Vec p0 = ring[(i + n - 1) % n], p1 = ring[i], p2 = ring[(i + 1) % n], p3 = ring[(i + 2) % n];
        d += " C" + P(p1 + (p2 - p0) * (1.0 / 6)) + " " + P(p2 - (p3 - p1) * (1.0 / 6)) + " " + P(p2);
    }
    return d + " Z";
}

void Ground(Svg& svg, const MapPlan& plan) {
    const MapSpec& s = *plan.spec;
    svg.VerticalGradient("ground", Lighter(s.ground, 0.12), s.ground);
    svg.Rect(0, 0, plan.width, plan.height, Svg::Fill("url(#ground)"));
    for (const Decoration& p : plan.patches) {
        // Variants 0, 1 and 2 give heights of 0.45, 0.6 and 0.75 of the width, so patches of one
        // scale still differ.
        const double aspect = 0.45 + 0.15 * (p.variant % 3);
        svg.Ellipse(p.at.x, p.at.y, p.scale, p.scale * aspect, Svg::Fill(s.groundShade, 0.55));
    }
}

void WaterBodies(Svg& svg, const MapPlan& plan) {
    const MapSpec& s = *plan.spec;
    const double sx = plan.width / 100.0, sy = plan.height / 100.0;
    for (const Water& w : s.waters) {
        if (w.river) {
            std::vector<Vec> pts;
            for (const Percent& p : w.points) pts.push_back({p.x * sx, p.y * sy});
            const std::string d = PathData(pts);
            const double width = w.width * sx;
            // The same line is stroked three times, widest first: the rim shows only where the
            // narrower water stroke leaves it bare, kRiverBank on each side, and a thin light
            // streak runs down the middle.
            svg.Path(d, Svg::Line(s.waterRim, width + 2 * kRiverBank));
            svg.Path(d, Svg::Line(s.water, width));
            svg.Path(d, Svg::Line(Lighter(s.water, 0.35), width * 0.12, 0.7));
            continue;
        }
        const Vec c{w.points[0].x * sx, w.points[0].y * sy};
        // Both radii use the horizontal scale, so a lake with equal rx and ry stays round on a map
        // that is not square.
        const double rx = w.rx * sx, ry = w.ry * sx;
        std::vector<Vec> ring;
        for (int k = 0; k < kLakeShorePoints; ++k) {
            const double a = 2 * M_PI * k / kLakeShorePoints;
            // The remainder is 0, 1 or 2, which puts a shore point at 1, 0.96 or 0.92 of the
            // radius. It depends only on k and w.line, so the same input gives the same shore on
            // each run.
            const double in = 1 - kShoreWobble * ((k * 7 + w.line) % 3) / 2.0;
            ring.push_back({c.x + std::cos(a) * rx * in, c.y + std::sin(a) * ry * in});
        }
        const std::string d = ClosedData(ring);
        // A stroke is centred on its outline, so twice the bank width leaves kRiverBank outside
        // the shore and as much inside.
        svg.Path(d, {s.water, s.waterRim, 2 * kRiverBank, 1});
        svg.Ellipse(c.x - rx * 0.25, c.y - ry * 0.3, rx * 0.35, ry * 0.12,
                    Svg::Fill(Lighter(s.water, 0.4), 0.6));
        svg.Ellipse(c.x + rx * 0.2, c.y + ry * 0.25, rx * 0.22, ry * 0.08,
                    Svg::Fill(Lighter(s.water, 0.3), 0.5));
    }
}

void PathRibbon(Svg& svg, const MapPlan& plan) {
    const MapSpec& s = *plan.spec;
    const std::string d = PathData(plan.route);
    // The shadow is 6 px wider than the edge stroke, so 3 px of it show on each side. The strokes
    // must go from widest to narrowest, or the path would be hidden.
    svg.Path(d, Svg::Line("#000000", 2 * (kPathHalfWidth + kPathEdge) + 6, 0.12));
    svg.Path(d, Svg::Line(s.pathEdge, 2 * (kPathHalfWidth + kPathEdge)));
    svg.Path(d, Svg::Line(s.path, 2 * kPathHalfWidth));
    // Written as raw markup because the line is dashed. Round caps add 3 px to both ends of a 14
    // px dash, so about 20 px are painted and 16 px stay open.
    svg.Raw("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Lighter(s.path, 0.4) +
            "\" stroke-width=\"6\" stroke-linecap=\"round\" stroke-dasharray=\"14 22\" opacity=\"70%\"/>\n");
}

}  // namespace

namespace {

Svg Paint(const MapPlan& plan) {
    const MapSpec& s = *plan.spec;
    Svg svg(plan.width, plan.height);
    Ground(svg, plan);
    WaterBodies(svg, plan);
    PathRibbon(svg, plan);
    const DecorStyle style{s.foliage, s.accent, s.ground, s.water};
    // Decorations are painted in list order, so where two overlap the later one is in front.
    for (const Decoration& d : plan.decorations)
        PaintDecor(svg, d.kind, d.at.x, d.at.y, d.scale, style, d.variant);
    return svg;
}

}  // namespace

std::string PaintBackground(const MapPlan& plan) {
    return Paint(plan).Text();
}

std::string PaintPreview(const MapPlan& plan) {
    // A button about as large as the map shows it; the marker's place 200 px above.
    constexpr double kButton = 46, kDot = 12;
    Svg svg = Paint(plan);
    // A grid every 10 percent (the description's units), the middle lines stronger.
    for (int k = 1; k < 10; ++k) {
        const double w = k == 5 ? 3 : 1.5;
        svg.Path("M" + Num(plan.width * k / 10.0) + " 0 V" + Num(plan.height), Svg::Line("#000000", w, 0.35));
        svg.Path("M0 " + Num(plan.height * k / 10.0) + " H" + Num(plan.width), Svg::Line("#000000", w, 0.35));
    }
    // The side columns of heads-up buttons, where no level button may stand.
    const double band = hexpop::MapLayout::kPictureSideBand;
    svg.Rect(0, 0, band, plan.height, Svg::Fill("#ff0000", 0.18));
    svg.Rect(plan.width - band, 0, band, plan.height, Svg::Fill("#ff0000", 0.18));
    for (const auto& dots : plan.dots)
        for (const Vec& d : dots) svg.Circle(d.x, d.y, kDot, {"#ffffff", "#6a4a2a", 3, 1});
    for (size_t i = 0; i < plan.buttons.size(); ++i) {
        const Vec b = plan.buttons[i];
        svg.Circle(b.x, b.y, kButton, {i == 0 ? "#ff7a3a" : "#3aa0ff", "#ffffff", 6, 1});
        // Button i carries i % 5 + 1 dots: one for i = 0, five for i = 4 and one again for i = 5.
        // Five dots run from -16 to +16 and so fill the row evenly.
        for (size_t k = 0; k <= i % 5; ++k) svg.Circle(b.x - 16 + k * 8, b.y, 3, Svg::Fill("#ffffff"));
    }
    return svg.Text();
}

}  // namespace mapgen
