/*
 * Paints two kinds of small SVG picture and returns each as text: a miniature of a map and a
 * reward box. Shapes are added in painting order, so later ones cover earlier ones. The miniature
 * takes its colours and decoration kinds from the plan's spec but draws water and path along fixed
 * curves, not the planned ones. The reward box depends on its two flags alone.
 */
#include "Icons.h"

#include <set>

#include "Colour.h"
#include "Decor.h"

namespace mapgen {
namespace {

constexpr int kListW = 137, kListH = 115;
constexpr double kListRadius = 18;

// The first three kinds a map shows, its chosen places first.
std::vector<std::string> Kinds(const MapSpec& s) {
    std::vector<std::string> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& k) {
        // The insert drops repeats and the size test stops at three: kinds a, a, flower, b give a,
        // b.
        if (out.size() < 3 && seen.insert(k).second && k != "flower" && k != "star" && k != "bubble")
            out.push_back(k);
    };
    for (const Place& p : s.places) add(p.kind);
    for (const Scatter& sc : s.scatters) add(sc.kind);
    return out;
}

}  // namespace

std::string PaintListIcon(const MapPlan& plan) {
    const MapSpec& s = *plan.spec;
    Svg svg(kListW, kListH);
    // This rectangle repeats the one drawn below, 137 - 8 = 129 by 115 - 8 = 107 with radius 18,
    // so it has to follow the constants above.
    svg.Raw(
        "<defs><clipPath id=\"frame\"><rect x=\"4\" y=\"4\" width=\"129\" height=\"107\" "
        "rx=\"18\"/></clipPath></defs>\n");
    svg.Rect(4, 4, kListW - 8, kListH - 8, Svg::Fill(s.ground), kListRadius);
    svg.Raw("<g clip-path=\"url(#frame)\">\n");
    svg.Ellipse(30, 30, 30, 12, Svg::Fill(s.groundShade, 0.55));
    svg.Ellipse(110, 90, 34, 14, Svg::Fill(s.groundShade, 0.55));
    // Only the first water is shown, as the loop ends after one turn. A river's rim is a 20 wide
    // line under a 13 wide one, which leaves 3.5 px visible on each side.
    for (const Water& w : s.waters) {
        if (w.river)
            svg.Path("M-10 30 C40 40 90 20 150 45", {"none", s.waterRim, 20, 1});
        else
            svg.Ellipse(104, 34, 30, 18, {s.water, s.waterRim, 5, 1});
        if (w.river) svg.Path("M-10 30 C40 40 90 20 150 45", Svg::Line(s.water, 13));
        break;
    }
    const std::string path = "M30 125 C20 90 110 85 100 60 C92 40 40 40 50 -10";
    svg.Path(path, Svg::Line(s.pathEdge, 22));
    svg.Path(path, Svg::Line(s.path, 15));
    const DecorStyle style{s.foliage, s.accent, s.ground, s.water};
    const double slots[3][2] = {{26, 62}, {112, 106}, {86, 40}};
    const std::vector<std::string> kinds = Kinds(s);
    // Kinds returns at most three names, so i stays within the slots. Kinds that belong on water
    // leave their slot for 104,40, inside the lake ellipse drawn around 104,34.
    for (size_t i = 0; i < kinds.size(); ++i) {
        const double big = DecorRadius(kinds[i]) > 40 ? 0.4 : 0.75;
        const bool onWater = DecorPlace(kinds[i]) == DecorGround::Water;
        PaintDecor(svg, kinds[i], onWater ? 104 : slots[i][0], onWater ? 40 : slots[i][1], big, style, 0);
    }
    svg.Raw("</g>\n");
    // Drawn after the clip group is closed, or the outer half of this 4 px line would be cut off.
    svg.Rect(4, 4, kListW - 8, kListH - 8, Svg::Line(Darker(s.ground, 0.4), 4), kListRadius);
    return svg.Text();
}

std::string PaintGiftIcon(bool open, bool big) {
    // Drawn on the small icon's 134 x 146 frame; the big one is the same drawing twice as large.
    const int w = big ? 268 : 134, h = big ? 292 : 146;
    Svg svg(w, h);
    svg.Group(0, 0, big ? 2 : 1);
    if (open) {
        for (int i = 0; i < 8; ++i) {
            // Each ray is the same triangle in a group of its own, turned by 0, 45 and so on up to
            // 315 degrees. The box painted later covers the lower ones.
            svg.Group(67, 78, 1, i * 45);
            svg.Polygon("-7,0 7,0 0,-66", Svg::Fill("#fff2a0", 0.55));
            svg.End();
        }
        svg.Circle(67, 80, 44, Svg::Fill("#fff6c8", 0.45));
    }
    const std::string box = big ? (open ? "#b8742e" : "#8f8a84") : (open ? "#ff5a6e" : "#9aa3b4");
    const std::string band = big ? (open ? "#ffd34d" : "#c9c4bc") : (open ? "#ffd34d" : "#d6dbe4");
    const Svg::Paint body{box, Darker(box, 0.4), 4, 1};
    svg.Ellipse(67, 134, 46, 8, Svg::Fill("#000000", 0.18));
    svg.Rect(24, 78, 86, 56, body, 8);
    svg.Rect(18, 62, 98, 22, body, 7);
    svg.Rect(58, 62, 18, 72, {band, Darker(band, 0.3), 3, 1});
    if (big) {
        svg.Rect(30, 92, 74, 6, Svg::Fill(Darker(box, 0.25)));
        svg.Rect(56, 86, 22, 20, {band, Darker(band, 0.35), 3, 1}, 4);
    } else {
        svg.Path("M67 62 C50 36 34 50 50 62 Z", {band, Darker(band, 0.3), 3, 1});
        svg.Path("M67 62 C84 36 100 50 84 62 Z", {band, Darker(band, 0.3), 3, 1});
    }
    svg.Rect(26, 66, 30, 5, Svg::Fill("#ffffff", 0.35), 2);
    if (!open) {
        svg.Path("M57 108 L57 100 A10 10 0 0 1 77 100 L77 108", Svg::Line("#5a6070", 5));
        svg.Rect(52, 106, 30, 24, {"#ffc83a", "#8a6a1a", 3, 1}, 5);
        svg.Circle(67, 116, 4, Svg::Fill("#5a4a1a"));
    } else {
        svg.Circle(100, 50, 5, Svg::Fill("#ffffff"));
        svg.Circle(30, 44, 4, Svg::Fill("#ffffff"));
    }
    // Closes the scaling group opened before the first shape.
    svg.End();
    return svg.Text();
}

}  // namespace mapgen
