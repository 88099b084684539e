// Buildings, sweets, stones, snow, sky and sea things.
#include "Colour.h"
#include "DecorPainters.h"

namespace mapgen::painters {

// A const at namespace scope is normally private to its file; the extern declaration in
// DecorPainters.h, included above, is what lets the plant painters link to these.
const std::string kTrunk = "#8a5a36", kWhite = "#ffffff", kDark = "#3b2a20", kGold = "#ffd34d";

Svg::Paint F(const std::string& c, double o) {
    return Svg::Fill(c, o);
}

// A filled shape with a darker outline.
Svg::Paint Outlined(const std::string& c, double w) {
    // The outline goes 35 percent of the way to black: white, 255 per channel, becomes 166, or
    // #a6a6a6.
    return {c, Darker(c, 0.35), w, 1};
}

// The comma form suits both polygon point lists and path data, so the painters use it for either.
std::string Pt(double x, double y) {
    return Num(x) + "," + Num(y);
}

void Rock(Svg& s, const DecorStyle& st, int v) {
    // A quarter of the ground colour is mixed into the grey so that the stone fits its map.
    const std::string c = Colour3("#9aa0a8").Mix(Colour3(st.ground), 0.25).Hex();
    if (v % 2)
        s.Polygon("-20,0 -16,-14 -4,-22 10,-18 20,-6 18,0", Outlined(c, 2.5));
    else
        s.Polygon("-14,0 -12,-12 0,-18 12,-10 14,0", Outlined(c, 2.5));
    s.Polygon("-8,-12 0,-17 5,-11 -2,-8", F(Lighter(c, 0.35)));
}

void House(Svg& s, const DecorStyle& st, int v) {
    const std::string wall = v % 2 ? "#fff1d6" : "#f7e0c4";
    // Walls come first, then the roof over their top edge, then door, windows and chimney. Only
    // the roof takes a map colour.
    s.Rect(-22, -30, 44, 30, Outlined(wall, 2.5));
    s.Polygon("-28,-28 0,-54 28,-28", Outlined(st.accent, 2.5));
    s.Rect(-6, -16, 12, 16, F("#9a6238"), 2);
    s.Rect(-18, -24, 9, 9, Outlined("#9fdcff", 1.5));
    s.Rect(9, -24, 9, 9, Outlined("#9fdcff", 1.5));
    s.Rect(12, -52, 7, 14, Outlined("#b9a08a", 2));
}

void Windmill(Svg& s, const DecorStyle& st, int v) {
    s.Polygon("-16,0 -10,-62 10,-62 16,0", Outlined("#f2e6d0", 2.5));
    s.Polygon("-13,-60 0,-74 13,-60", Outlined(st.accent, 2.5));
    s.Rect(-5, -16, 10, 16, F("#8a5a36"), 2);
    // The outer group moves the origin to the hub and tilts the whole wheel by 20 degrees for odd
    // variants; the inner ones turn each sail by a further 90. Every Group needs its End, or what
    // follows would be drawn in the wheel's turned coordinates.
    s.Group(0, -62, 1, v % 2 ? 20 : 0);
    for (int i = 0; i < 4; ++i) {
        s.Group(0, 0, 1, i * 90);
        s.Polygon("-3,0 3,0 8,-44 -2,-44", Outlined("#fffaf0", 2));
        s.End();
    }
    s.Circle(0, 0, 4, F(kDark));
    s.End();
}

void Lollipop(Svg& s, const DecorStyle& st, int v) {
    s.Rect(-3, -44, 6, 46, Outlined("#fdf6ee", 1.5), 2);
    const std::string c = v % 2 ? st.accent : "#7fd3ff";
    s.Circle(0, -58, 20, Outlined(c, 2.5));
    // The swirl starts at the disc's centre, (0, -58), so it has to move along with the circle
    // above.
    s.Path("M0 -58 m-12 0 a12 12 0 1 1 12 12 a7 7 0 1 1 -7 -7", Svg::Line(kWhite, 4));
}

void CandyCane(Svg& s, const DecorStyle& st, int v) {
    const std::string d = "M0 0 L0 -44 Q0 -60 -13 -60 Q-26 -60 -26 -46";
    // Three strokes on one line: red 13 wide, white 9 wide, leaving a red rim of 2 on each side,
    // then accent dashes of 7 with gaps of 7 through which the white shows as stripes.
    s.Path(d, Svg::Line("#b0203a", 13));
    s.Path(d, Svg::Line(kWhite, 9));
    s.Raw("<path d=\"" + d + "\" fill=\"none\" stroke=\"" + st.accent +
          "\" stroke-width=\"9\" stroke-dasharray=\"7 7\"/>\n");
}

// Built from the bottom up, with the hat's brim starting at the top of the head, -54. The scarf is
// the only part in a map colour.
void Snowman(Svg& s, const DecorStyle& st, int v) {
    s.Circle(0, -16, 17, Outlined("#ffffff", 2));
    s.Circle(0, -42, 12, Outlined("#ffffff", 2));
    s.Rect(-10, -60, 20, 6, F(kDark), 1);
    s.Rect(-7, -72, 14, 13, F(kDark), 2);
    s.Polygon("0,-42 12,-40 0,-38", F("#ff8a2a"));
    s.Circle(-4, -46, 1.8, F(kDark));
    s.Circle(4, -46, 1.8, F(kDark));
    s.Path("M-10 -31 Q0 -26 10 -31", Svg::Line(st.accent, 4));
}

void Crystal(Svg& s, const DecorStyle& st, int v) {
    const std::string c = st.accent;
    s.Polygon("-8,0 -12,-34 -2,-52 6,-32 4,0", Outlined(c, 2));
    s.Polygon("2,0 6,-28 16,-40 20,-20 14,0", Outlined(Lighter(c, 0.2), 2));
    // Odd variants get a third, darker shard on the left. The pale glint comes last so that no
    // shard covers it.
    if (v % 2) s.Polygon("-18,0 -22,-18 -14,-26 -8,-14 -10,0", Outlined(Darker(c, 0.1), 2));
    s.Polygon("-6,-30 -2,-48 2,-32", F(kWhite, 0.6));
}

void Star(Svg& s, const DecorStyle& st, int v) {
    // Radius 9 for every third variant, otherwise 6. The star is centred on (0, 0) instead of
    // standing on it, and its faint halo reaches 1.8 times as far, 16.2 or 10.8.
    const double r = v % 3 == 0 ? 9 : 6;
    s.Circle(0, 0, r * 1.8, F("#fff6c0", 0.18));
    s.Polygon(Pt(0, -r) + " " + Pt(r * 0.28, -r * 0.28) + " " + Pt(r, 0) + " " + Pt(r * 0.28, r * 0.28) +
                  " " + Pt(0, r) + " " + Pt(-r * 0.28, r * 0.28) + " " + Pt(-r, 0) + " " +
                  Pt(-r * 0.28, -r * 0.28),
              F("#fff6c0"));
}

void Lantern(Svg& s, const DecorStyle& st, int v) {
    s.Rect(-2.5, -46, 5, 48, F("#4a3a30"));
    s.Path("M0 -44 L12 -44", Svg::Line("#4a3a30", 3));
    // The glow is two see-through discs. Where they overlap, out to 12, the accent covers 1 - 0.82
    // * 0.7, about 0.43; from there to 22 only 0.18.
    s.Circle(12, -34, 22, F(st.accent, 0.18));
    s.Circle(12, -34, 12, F(st.accent, 0.3));
    s.Rect(6, -42, 12, 15, Outlined(Lighter(st.accent, 0.4), 2), 4);
}

void Shell(Svg& s, const DecorStyle& st, int v) {
    const std::string c = v % 2 ? "#ffd9c4" : "#fff0d0";
    s.Path("M-12 0 Q-14 -16 0 -18 Q14 -16 12 0 Z", Outlined(c, 2));
    // Three ribs spread from the base to x = -7, 0 and 7.
    for (int i = -1; i <= 1; ++i) s.Path("M0 -1 L" + Pt(i * 7, -15), Svg::Line(Darker(c, 0.25), 1.5));
}

void Pumpkin(Svg& s, const DecorStyle& st, int v) {
    const std::string c = "#f08a24";
    s.Ellipse(-9, -12, 10, 12, Outlined(c, 2));
    s.Ellipse(9, -12, 10, 12, Outlined(c, 2));
    // The middle lobe is lighter and painted over the two side ones, which gives the pumpkin its
    // ribs.
    s.Ellipse(0, -12, 10, 13, Outlined(Lighter(c, 0.1), 2));
    s.Path("M0 -24 Q2 -30 6 -32", Svg::Line("#5a7a2a", 4));
    if (v % 2) s.Path("M6 -30 Q14 -34 12 -26", {Lighter(st.foliage, 0.1), "", 0, 1});
}

void Volcano(Svg& s, const DecorStyle& st, int v) {
    s.Polygon("-70,0 -16,-78 16,-78 70,0", Outlined("#6a4a44", 3));
    s.Polygon("-16,-78 16,-78 10,-66 4,-72 -2,-62 -8,-70", F("#ff6a2a"));
    s.Path("M4 -72 Q10 -40 2 -20 Q-2 -6 6 0", Svg::Line("#ff8a2a", 6));
    // The smoke puffs grow from 14 to 22 while their opacity falls from 0.7 to 0.4. The last one
    // tops out at -138 - 22 = -160, the height in the kind table.
    s.Circle(-6, -96, 14, F("#8a8a90", 0.7));
    s.Circle(8, -114, 18, F("#9a9aa0", 0.55));
    s.Circle(-4, -138, 22, F("#aaaab0", 0.4));
}

void Cloud(Svg& s, const DecorStyle& st, int v) {
    // The three parts are slightly see-through, so the cloud is a little denser where they
    // overlap.
    const Svg::Paint p = F(kWhite, v % 2 ? 0.85 : 0.95);
    s.Ellipse(0, -14, 34, 14, p);
    s.Circle(-14, -22, 14, p);
    s.Circle(8, -28, 18, p);
}

void Tower(Svg& s, const DecorStyle& st, int v) {
    const std::string stone = "#d8d2e6";
    s.Rect(-16, -70, 32, 70, Outlined(stone, 2.5));
    // Battlements start at x = -18, -8, 2 and 12 and are 7 wide, leaving gaps of 3. They reach
    // down to -68, 2 below the wall's top, so no slit shows between.
    for (int i = 0; i < 4; ++i) s.Rect(-18 + i * 10, -78, 7, 10, Outlined(stone, 2));
    s.Rect(-5, -20, 10, 20, F("#7a5a48"), 5);
    s.Rect(-4, -52, 8, 12, F("#5a6a9a"), 4);
    s.Path("M0 -78 L0 -100", Svg::Line(kDark, 2));
    s.Polygon("0,-100 18,-94 0,-88", F(st.accent));
}

void Boat(Svg& s, const DecorStyle& st, int v) {
    s.Path("M-22 -8 L22 -8 L14 2 L-14 2 Z", Outlined("#b5733e", 2));
    s.Path("M0 -8 L0 -44", Svg::Line(kDark, 2));
    // The sail is white for odd variants and the accent for even ones.
    s.Polygon("2,-44 2,-12 22,-12", Outlined(v % 2 ? kWhite : st.accent, 2));
}

void Cupcake(Svg& s, const DecorStyle& st, int v) {
    s.Polygon("-16,-20 16,-20 11,0 -11,0", Outlined("#7fc8f0", 2));
    s.Path("M-18 -20 Q-20 -34 -8 -36 Q0 -48 8 -36 Q20 -34 18 -20 Z",
           Outlined(v % 2 ? "#fff0f6" : st.accent, 2));
    // The cherry is centred inside the tip of the icing and must follow it to sit on top.
    s.Circle(0, -44, 5, F("#e0203a"));
}

void Bubble(Svg& s, const DecorStyle& st, int v) {
    // Radius 6, 9 or 12. The centre lies one radius up, so a bubble of any size touches its foot
    // point, and the largest reaches 24, the height in the kind table.
    const double r = 6 + v % 3 * 3;
    s.Circle(0, -r, r, {"#ffffff", "#ffffff", 1.5, 0.35});
    s.Circle(-r * 0.35, -r * 1.35, r * 0.25, F(kWhite, 0.8));
}

void Rainbow(Svg& s, const DecorStyle& st, int v) {
    const char* bands[] = {"#ff6a6a", "#ffb04a", "#ffe45a", "#7ad86a", "#5ab8ff", "#a07aff"};
    for (int i = 0; i < 6; ++i) {
        // Radii go 70, 62 and so on down to 30. The step of 8 equals the stroke width, so
        // neighbouring bands meet without a gap or overlap; change both together.
        const double r = 70 - i * 8;
        s.Path("M" + Pt(-r, 0) + " A" + Num(r) + " " + Num(r) + " 0 0 1 " + Pt(r, 0),
               Svg::Line(bands[i], 8, 0.85));
    }
}

void Dune(Svg& s, const DecorStyle& st, int v) {
    // Both colours come from the ground, a lighter body and a darker crest line, so the dune looks
    // like raised ground.
    const std::string c = Lighter(st.ground, 0.18);
    s.Path("M-60 0 Q-20 -26 24 -14 Q48 -8 60 0 Z", F(c, 0.8));
    s.Path("M-40 -8 Q-10 -22 24 -14", Svg::Line(Darker(st.ground, 0.12), 2.5, 0.7));
}

void IceBlock(Svg& s, const DecorStyle& st, int v) {
    s.Polygon("-18,0 -18,-26 0,-36 18,-26 18,0 0,8", Outlined("#bfeaff", 2));
    // The lighter top face covers the upper part of the block, and the line below it marks the
    // front edge. The lowest corner is at y = 8, a little below the foot.
    s.Polygon("-18,-26 0,-36 18,-26 0,-16", F("#e8faff"));
    s.Path("M0 -16 L0 8", Svg::Line("#8fcfee", 2));
}

void Fence(Svg& s, const DecorStyle& st, int v) {
    // Five posts 12 apart, centred on x = -24 to 24. The rails follow, so they run in front of the
    // posts and stick out 1 past the outer ones.
    for (int i = -2; i <= 2; ++i) s.Rect(i * 12 - 3, -22, 6, 22, Outlined("#e8d2a8", 1.5), 2);
    s.Rect(-28, -17, 56, 4, F("#cfae7a"));
    s.Rect(-28, -9, 56, 4, F("#cfae7a"));
}

void Pebble(Svg& s, const DecorStyle& st, int v) {
    const std::string c = Darker(st.ground, 0.18);
    s.Ellipse(0, -2, 6 + v % 3, 3.5, Svg::Fill(c, 0.8));
    // Odd variants get a second, smaller stone to the right of the first.
    if (v % 2) s.Ellipse(9, 0, 3.5, 2.2, Svg::Fill(c, 0.7));
}

}  // namespace mapgen::painters
