/*
 * Keeps one table of decoration kinds and answers from it: whether a name is known, how much room
 * it takes, where it may stand and how it is drawn. PaintDecor looks up the kind, opens a group at
 * the foot, adds a shadow where the table asks for one and hands over to the painter. Apart from
 * IsDecorKind, a lookup by name throws std::out_of_range for an unknown kind, so names need
 * checking first.
 */
#include "Decor.h"

#include <functional>
#include <map>

#include "DecorPainters.h"

namespace mapgen {
namespace {

using namespace painters;
using Painter = std::function<void(Svg&, const DecorStyle&, int)>;

// The sizes are kept by hand and must follow the painter when its drawing changes: the lollipop's
// disc is centred at -58 with radius 20, so its top is at -78 and its height here is 78.
struct Kind {
    double radius;  // of its foot
    double height;  // how far it reaches up from its foot
    DecorGround ground;
    bool shadow;
    Painter paint;
};

const std::map<std::string, Kind>& Kinds() {
    // Built on the first call and shared by later ones. Pine takes a bool where a Painter passes
    // the variant, so two lambdas wrap it and drop the variant.
    static const std::map<std::string, Kind> kinds = {
        {"tree", {30, 76, DecorGround::Land, true, Tree}},
        {"pine",
         {24, 76, DecorGround::Land, true, [](Svg& s, const DecorStyle& st, int) { Pine(s, st, false); }}},
        {"snowpine",
         {24, 76, DecorGround::Land, true, [](Svg& s, const DecorStyle& st, int) { Pine(s, st, true); }}},
        {"palm", {30, 90, DecorGround::Land, true, Palm}},
        {"bush", {24, 32, DecorGround::Land, true, Bush}},
        {"flower", {8, 16, DecorGround::Land, false, Flower}},
        {"rock", {20, 22, DecorGround::Land, true, Rock}},
        {"cactus", {18, 58, DecorGround::Land, true, Cactus}},
        {"house", {30, 54, DecorGround::Land, true, House}},
        {"windmill", {30, 108, DecorGround::Land, true, Windmill}},
        {"mushroom", {24, 46, DecorGround::Land, true, Mushroom}},
        {"lollipop", {20, 78, DecorGround::Land, true, Lollipop}},
        {"candycane", {18, 62, DecorGround::Land, true, CandyCane}},
        {"snowman", {18, 72, DecorGround::Land, true, Snowman}},
        {"crystal", {20, 52, DecorGround::Land, true, Crystal}},
        {"star", {10, 10, DecorGround::Anywhere, false, Star}},
        {"lantern", {14, 56, DecorGround::Land, true, Lantern}},
        {"lily", {16, 10, DecorGround::Water, false, Lily}},
        {"reed", {12, 46, DecorGround::Land, false, Reed}},
        {"shell", {12, 18, DecorGround::Land, false, Shell}},
        {"pumpkin", {20, 32, DecorGround::Land, true, Pumpkin}},
        {"volcano", {70, 160, DecorGround::Land, false, Volcano}},
        {"coral", {18, 44, DecorGround::Anywhere, false, Coral}},
        {"cloud", {34, 46, DecorGround::Anywhere, false, Cloud}},
        {"tower", {22, 100, DecorGround::Land, true, Tower}},
        {"boat", {22, 44, DecorGround::Water, false, Boat}},
        {"deadtree", {18, 56, DecorGround::Land, true, DeadTree}},
        {"cupcake", {18, 50, DecorGround::Land, true, Cupcake}},
        {"bubble", {10, 24, DecorGround::Anywhere, false, Bubble}},
        {"rainbow", {70, 72, DecorGround::Anywhere, false, Rainbow}},
        {"dune", {56, 26, DecorGround::Land, false, Dune}},
        {"iceblock", {20, 36, DecorGround::Land, true, IceBlock}},
        {"fence", {28, 22, DecorGround::Land, true, Fence}},
        {"tuft", {7, 13, DecorGround::Land, false, Tuft}},
        {"pebble", {7, 6, DecorGround::Land, false, Pebble}},
    };
    return kinds;
}

}  // namespace

bool IsDecorKind(const std::string& kind) {
    return Kinds().count(kind) > 0;
}

// The map keeps its keys sorted, so the names come in alphabetical order, starting with boat,
// bubble and bush.
std::string DecorKindList() {
    std::string out;
    for (const auto& [name, k] : Kinds()) out += (out.empty() ? "" : " ") + name;
    return out;
}

double DecorRadius(const std::string& kind) {
    return Kinds().at(kind).radius;
}

double DecorHeight(const std::string& kind) {
    return Kinds().at(kind).height;
}

DecorGround DecorPlace(const std::string& kind) {
    return Kinds().at(kind).ground;
}

void PaintDecor(Svg& svg, const std::string& kind, double x, double y, double scale, const DecorStyle& style,
                int variant) {
    const Kind& k = Kinds().at(kind);
    svg.Group(x, y, scale);
    // The shadow goes down before the painter runs, so the shape covers it, and inside the group,
    // so it takes the same scale. A tree's radius of 30 gives an ellipse of 27 by 9.
    if (k.shadow) svg.Ellipse(0, 1, k.radius * 0.9, k.radius * 0.3, Svg::Fill("#000000", 0.14));
    k.paint(svg, style, variant);
    svg.End();
}

}  // namespace mapgen
