#pragma once
#include "Layout.h"
#include "LevelPlan.h"
#include "PictureBook.h"
#include "engine/core/Rng.h"

namespace levelgen {

// Draws a level's silhouette from its shape family: which cells hold bubbles, which of them are
// walls of the plan's wall kind and where elves belong. Every family keeps the top row held up
// (every group of cells reaches the top row), so nothing falls before the first shot.
//   pyramid   a wide ceiling narrowing to a point     steps     the same in steps of two rows
//   diamond   a diamond hanging from a ceiling        columns   three or four columns
//   hanging   round clusters on strings (":gd": around hanging points instead)
//   ring      a ring round a core with an elf         rings     two of them
//   letter:X  a letter of the picture book             picture:NAME  a picture of the book
//   zigzag    full rows over a toothed edge           waves     full rows over a wavy edge
//   wall      full rows crossed by walls with gaps    cage      elves shut in cages of walls
//   blocks    full rows                               arch      a ceiling on two legs
//   fortress  a walled keep with its elves inside, towers at its sides
class ShapeMaker {
public:
    static Layout Make(const LevelPlan& plan, const PictureBook& book, eng::Rng& rng);
};

}  // namespace levelgen
