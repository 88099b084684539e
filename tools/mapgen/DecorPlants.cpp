// Plants and the things that grow on the ground or in water.
#include "Colour.h"
#include "DecorPainters.h"

namespace mapgen::painters {

// The trunk goes first so the crown covers its top. The leaf tint repeats every 3 variants and the
// accent dots every 4, so they combine: v = 4 has both, v = 2 neither.
void Tree(Svg& s, const DecorStyle& st, int v) {
    s.Rect(-6, -26, 12, 28, Outlined(kTrunk, 2), 3);
    const std::string leaf =
        v % 3 == 1 ? Colour3(st.foliage).Mix(Colour3("#c8d94a"), 0.25).Hex() : st.foliage;
    s.Circle(-14, -36, 18, Outlined(leaf));
    s.Circle(14, -38, 18, Outlined(leaf));
    s.Circle(0, -54, 22, Outlined(leaf));
    s.Circle(-6, -60, 8, F(Lighter(leaf, 0.3)));
    if (v % 4 == 0) {
        s.Circle(8, -44, 4, F(st.accent));
        s.Circle(-12, -32, 4, F(st.accent));
    }
}

void Pine(Svg& s, const DecorStyle& st, bool snow) {
    s.Rect(-5, -14, 10, 16, Outlined(kTrunk, 2), 2);
    const std::string leaf = Darker(st.foliage, 0.15);
    for (int i = 0; i < 3; ++i) {
        // The tiers are drawn from the bottom up, each covering the tip of the one below: bases at
        // -10, -30 and -50, half widths 26, 20 and 14, tips 34 above the base.
        const double base = -10 - i * 20, half = 26 - i * 6;
        s.Polygon(Pt(-half, base) + " " + Pt(half, base) + " " + Pt(0, base - 34), Outlined(leaf, 2.5));
        // At 19 above its base a tier has narrowed to 15/34, or about 0.44, of its half width. The
        // factor 0.45 therefore makes the snow follow the tier's slopes; changing 19 or 34 means
        // changing it too.
        if (snow)
            s.Polygon(Pt(-half * 0.45, base - 19) + " " + Pt(half * 0.45, base - 19) + " " + Pt(0, base - 34),
                      F(kWhite));
    }
}

void Palm(Svg& s, const DecorStyle& st, int v) {
    // Odd variants lean right, even ones left. The leaves and the nut are placed from lean as
    // well, so the crown stays on the trunk.
    const double lean = v % 2 ? 10 : -10;
    s.Path("M-4 0 Q" + Pt(lean * 0.2, -40) + " " + Pt(lean, -78) + " L" + Pt(lean + 7, -76) + " Q" +
               Pt(lean * 0.2 + 8, -40) + " 5 0 Z",
           Outlined("#b07a44", 2));
    for (int i = 0; i < 5; ++i) {
        // The angles run from -150 to -30 in steps of 30, which fans the five leaves out over the
        // top, the middle one pointing straight up. The nut comes after the loop to cover the spot
        // where they meet.
        const double a = -150 + i * 30;
        s.Group(lean + 3, -78, 1, a);
        s.Path("M0 0 Q22 -12 44 4 Q22 -2 0 0 Z", Outlined(st.foliage, 2));
        s.End();
    }
    s.Circle(lean + 3, -74, 5, F("#7a4a22"));
}

void Bush(Svg& s, const DecorStyle& st, int v) {
    const std::string leaf = Colour3(st.foliage).Lighter(0.08).Hex();
    s.Circle(-12, -10, 12, Outlined(leaf, 2));
    s.Circle(12, -10, 12, Outlined(leaf, 2));
    s.Circle(0, -18, 14, Outlined(leaf, 2));
    if (v % 2) {
        s.Circle(-6, -16, 3, F(st.accent));
        s.Circle(7, -12, 3, F(st.accent));
    }
}

void Flower(Svg& s, const DecorStyle& st, int v) {
    s.Path("M0 0 L0 -10", Svg::Line(Darker(st.foliage, 0.1), 2));
    // Variants 0, 1 and 2 give the accent, a fixed pale yellow and a lightened accent.
    const std::string petal = v % 3 == 0 ? st.accent : v % 3 == 1 ? "#fff3a8" : Lighter(st.accent, 0.45);
    for (int i = 0; i < 5; ++i) {
        // Offsets of five petals around the flower's middle at (0, -12); the gold centre is
        // painted last, over their inner edges.
        const double dx[] = {0, 5, 3, -3, -5}, dy[] = {-5, -1.5, 4, 4, -1.5};
        s.Circle(dx[i], -12 + dy[i], 3.6, F(petal));
    }
    s.Circle(0, -12, 2.4, F(kGold));
}

void Cactus(Svg& s, const DecorStyle& st, int v) {
    const Svg::Paint p = Outlined("#5aa44a", 2.5);
    s.Rect(-7, -52, 14, 54, p, 7);
    // An arm is stroked twice along one line, 9 wide in dark and 5 wide in green, which leaves an
    // outline of 2 on each side. The two path strings must stay alike.
    s.Path("M-7 -26 L-16 -26 Q-19 -26 -19 -30 L-19 -40", {"none", "#3f7a34", 9, 1});
    s.Path("M-7 -26 L-16 -26 Q-19 -26 -19 -30 L-19 -40", {"none", "#5aa44a", 5, 1});
    if (v % 2 == 0) {
        s.Path("M7 -34 L15 -34 Q18 -34 18 -38 L18 -46", {"none", "#3f7a34", 9, 1});
        s.Path("M7 -34 L15 -34 Q18 -34 18 -38 L18 -46", {"none", "#5aa44a", 5, 1});
    }
    if (v % 3 == 0) s.Circle(0, -54, 4, F(st.accent));
}

void Mushroom(Svg& s, const DecorStyle& st, int v) {
    s.Path("M-7 0 Q-8 -14 -5 -22 L5 -22 Q8 -14 7 0 Z", Outlined("#fff4e0", 2));
    // The cap is violet for v = 2, 5 and so on, otherwise the accent; it is drawn after the stem
    // to hide its top.
    const std::string cap = v % 3 == 2 ? "#9a6ee0" : st.accent;
    s.Path("M-24 -20 Q-22 -44 0 -46 Q22 -44 24 -20 Z", Outlined(cap, 2.5));
    s.Circle(-10, -30, 4, F(kWhite));
    s.Circle(8, -36, 5, F(kWhite));
    s.Circle(14, -25, 3, F(kWhite));
}

void Lily(Svg& s, const DecorStyle& st, int v) {
    s.Path("M0 0 m-16 0 a16 10 0 1 0 32 0 a16 10 0 1 0 -32 0", Outlined("#4fae55", 2));
    // The notch is a wedge painted in the water colour rather than a hole, so it looks cut out
    // only on plain water.
    s.Path("M0 0 L16 -3 L15 3 Z", F(st.water));
    if (v % 2 == 0) {
        for (int i = 0; i < 5; ++i) {
            const double dx[] = {0, 5, 3, -3, -5}, dy[] = {-5, -1.5, 4, 4, -1.5};
            // Only even variants reach this, so v % 4 parts them again: v = 2 blooms pink, v = 4
            // white.
            s.Circle(-4 + dx[i], -2 + dy[i], 3.4, F(v % 4 ? "#ffd1e6" : kWhite));
        }
        s.Circle(-4, -2, 2, F(kGold));
    }
}

void Reed(Svg& s, const DecorStyle& st, int v) {
    const std::string stem = Darker(st.foliage, 0.1);
    for (int i = -1; i <= 1; ++i) {
        // Stems grow taller from left to right: 29, 34 and 39 for v = 0, and 39, 44 and 49 for v =
        // 2. Only the outer two carry a brown head.
        const double h = 34 + (i + v % 3) * 5;
        s.Path("M" + Pt(i * 6, 0) + " Q" + Pt(i * 8, -h * 0.5) + " " + Pt(i * 10, -h), Svg::Line(stem, 2.5));
        if (i != 0) s.Ellipse(i * 10, -h + 6, 3.2, 8, F("#7a4a2a"));
    }
}

void Coral(Svg& s, const DecorStyle& st, int v) {
    const std::string c = v % 2 ? st.accent : "#ff9a6a";
    // All branches are in one path, so the dark stroke is finished before the lighter one starts
    // and no outline crosses a joint. Widths 9 and 6 leave 1.5 on each side.
    const std::string d =
        "M0 0 L0 -22 M0 -14 L-12 -28 M0 -18 L12 -32 M-12 -28 L-16 -38 M12 -32 L10 -42 M0 -22 L2 -36";
    s.Path(d, Svg::Line(Darker(c, 0.3), 9));
    s.Path(d, Svg::Line(c, 6));
}

void DeadTree(Svg& s, const DecorStyle& st, int v) {
    const std::string d = "M0 0 L0 -40 M0 -24 L-14 -36 M0 -32 L12 -46 M-14 -36 L-18 -46 M0 -40 L-4 -54";
    // Dark first, then the lighter wood 3 narrower, as an outline around all branches at once.
    s.Path(d, Svg::Line("#4a3c34", 7));
    s.Path(d, Svg::Line("#6a5a4e", 4));
}

void Tuft(Svg& s, const DecorStyle& st, int v) {
    // Taken from the ground colour, not the foliage, so tufts stay a quiet shade of whatever
    // ground the map has.
    const std::string c = Darker(st.ground, 0.22);
    s.Path("M-6 0 Q-6 -6 -9 -10 M0 0 Q0 -8 1 -13 M6 0 Q6 -6 9 -9", Svg::Line(c, 2.2, 0.8));
}

}  // namespace mapgen::painters
