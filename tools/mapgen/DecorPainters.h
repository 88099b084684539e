/*
 * Declares the drawing functions behind the decoration table and the few colours and helpers they
 * share. Nearly all have the same parameters, so the table can hold them directly. They take map
 * colours from the style and choose among looks by remainders of v; none moves itself to its place
 * on the map, as PaintDecor has opened a positioned group before the call.
 */
#pragma once
// The painters of the decorations (Decor.cpp lists them): each draws its kind with its foot at
// (0, 0), growing upwards, at scale 1.
#include <string>

#include "Decor.h"

namespace mapgen::painters {

void Tree(Svg& s, const DecorStyle& st, int v);
// The flag chooses between the plain and the snowy kind, so pines have no variants.
void Pine(Svg& s, const DecorStyle& st, bool snow);
void Palm(Svg& s, const DecorStyle& st, int v);
void Bush(Svg& s, const DecorStyle& st, int v);
void Flower(Svg& s, const DecorStyle& st, int v);
void Cactus(Svg& s, const DecorStyle& st, int v);
void Mushroom(Svg& s, const DecorStyle& st, int v);
void Lily(Svg& s, const DecorStyle& st, int v);
void Reed(Svg& s, const DecorStyle& st, int v);
void Coral(Svg& s, const DecorStyle& st, int v);
void DeadTree(Svg& s, const DecorStyle& st, int v);
void Tuft(Svg& s, const DecorStyle& st, int v);

void Rock(Svg& s, const DecorStyle& st, int v);
void House(Svg& s, const DecorStyle& st, int v);
void Windmill(Svg& s, const DecorStyle& st, int v);
void Lollipop(Svg& s, const DecorStyle& st, int v);
void CandyCane(Svg& s, const DecorStyle& st, int v);
void Snowman(Svg& s, const DecorStyle& st, int v);
void Crystal(Svg& s, const DecorStyle& st, int v);
void Star(Svg& s, const DecorStyle& st, int v);
void Lantern(Svg& s, const DecorStyle& st, int v);
void Shell(Svg& s, const DecorStyle& st, int v);
void Pumpkin(Svg& s, const DecorStyle& st, int v);
void Volcano(Svg& s, const DecorStyle& st, int v);
void Cloud(Svg& s, const DecorStyle& st, int v);
void Tower(Svg& s, const DecorStyle& st, int v);
void Boat(Svg& s, const DecorStyle& st, int v);
void Cupcake(Svg& s, const DecorStyle& st, int v);
void Bubble(Svg& s, const DecorStyle& st, int v);
void Rainbow(Svg& s, const DecorStyle& st, int v);
void Dune(Svg& s, const DecorStyle& st, int v);
void IceBlock(Svg& s, const DecorStyle& st, int v);
void Fence(Svg& s, const DecorStyle& st, int v);
void Pebble(Svg& s, const DecorStyle& st, int v);

// Shared pieces.
extern const std::string kTrunk, kWhite, kDark, kGold;
Svg::Paint F(const std::string& c, double o = 1);
// The outline colour is derived from c, so callers give only the fill and, if 3 is too heavy, a
// width.
Svg::Paint Outlined(const std::string& c, double w = 3);
// Gives one coordinate pair; callers put the spaces between pairs themselves.
std::string Pt(double x, double y);

}  // namespace mapgen::painters
