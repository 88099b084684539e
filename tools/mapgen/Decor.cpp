#include "Decor.h"

#include <functional>
#include <map>

#include "DecorPainters.h"

namespace mapgen {
namespace {

using namespace painters;
using Painter = std::function<void(Svg&, const DecorStyle&, int)>;

struct Kind {
    double radius;
    DecorGround ground;
    bool shadow;
    Painter paint;
};

const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds = {
        {"tree", {30, DecorGround::Land, true, Tree}},
        {"pine",
         {24, DecorGround::Land, true, [](Svg& s, const DecorStyle& st, int) { Pine(s, st, false); }}},
        {"snowpine",
         {24, DecorGround::Land, true, [](Svg& s, const DecorStyle& st, int) { Pine(s, st, true); }}},
        {"palm", {30, DecorGround::Land, true, Palm}},
        {"bush", {24, DecorGround::Land, true, Bush}},
        {"flower", {8, DecorGround::Land, false, Flower}},
        {"rock", {20, DecorGround::Land, true, Rock}},
        {"cactus", {18, DecorGround::Land, true, Cactus}},
        {"house", {30, DecorGround::Land, true, House}},
        {"windmill", {30, DecorGround::Land, true, Windmill}},
        {"mushroom", {24, DecorGround::Land, true, Mushroom}},
        {"lollipop", {20, DecorGround::Land, true, Lollipop}},
        {"candycane", {18, DecorGround::Land, true, CandyCane}},
        {"snowman", {18, DecorGround::Land, true, Snowman}},
        {"crystal", {20, DecorGround::Land, true, Crystal}},
        {"star", {10, DecorGround::Anywhere, false, Star}},
        {"lantern", {14, DecorGround::Land, true, Lantern}},
        {"lily", {16, DecorGround::Water, false, Lily}},
        {"reed", {12, DecorGround::Land, false, Reed}},
        {"shell", {12, DecorGround::Land, false, Shell}},
        {"pumpkin", {20, DecorGround::Land, true, Pumpkin}},
        {"volcano", {70, DecorGround::Land, false, Volcano}},
        {"coral", {18, DecorGround::Anywhere, false, Coral}},
        {"cloud", {34, DecorGround::Anywhere, false, Cloud}},
        {"tower", {22, DecorGround::Land, true, Tower}},
        {"boat", {22, DecorGround::Water, false, Boat}},
        {"deadtree", {18, DecorGround::Land, true, DeadTree}},
        {"cupcake", {18, DecorGround::Land, true, Cupcake}},
        {"bubble", {10, DecorGround::Anywhere, false, Bubble}},
        {"rainbow", {70, DecorGround::Anywhere, false, Rainbow}},
        {"dune", {56, DecorGround::Land, false, Dune}},
        {"iceblock", {20, DecorGround::Land, true, IceBlock}},
        {"fence", {28, DecorGround::Land, true, Fence}},
        {"tuft", {7, DecorGround::Land, false, Tuft}},
        {"pebble", {7, DecorGround::Land, false, Pebble}},
    };
    return kinds;
}

}  // namespace

bool IsDecorKind(const std::string& kind) {
    return Kinds().count(kind) > 0;
}

std::string DecorKindList() {
    std::string out;
    for (const auto& [name, k] : Kinds()) out += (out.empty() ? "" : " ") + name;
    return out;
}

double DecorRadius(const std::string& kind) {
    return Kinds().at(kind).radius;
}

DecorGround DecorPlace(const std::string& kind) {
    return Kinds().at(kind).ground;
}

void PaintDecor(Svg& svg, const std::string& kind, double x, double y, double scale, const DecorStyle& style,
                int variant) {
    const Kind& k = Kinds().at(kind);
    svg.Group(x, y, scale);
    if (k.shadow) svg.Ellipse(0, 1, k.radius * 0.9, k.radius * 0.3, Svg::Fill("#000000", 0.14));
    k.paint(svg, style, variant);
    svg.End();
}

}  // namespace mapgen
