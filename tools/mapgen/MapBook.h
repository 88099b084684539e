#pragma once
#include <stdexcept>
#include <string>
#include <vector>

namespace mapgen {

// A point of the description: percent of the picture's width and height (y from the top).
struct Percent {
    double x = 0, y = 0;
};

// A colour as written, "#rrggbb".
using Colour = std::string;

// A body of water: an ellipse (lake) or a ribbon through points (river).
struct Water {
    bool river = false;
    std::vector<Percent> points;  // lake: its centre; river: the points it runs through
    double rx = 0, ry = 0;        // lake radii, percent of width and height
    double width = 0;             // river width, percent of the width
    int line = 0;
};

// Decorations scattered at random (seeded) places off the path and the water.
struct Scatter {
    std::string kind;
    int count = 0;
    int line = 0;
};

// A decoration at a chosen place.
struct Place {
    std::string kind;
    Percent at;
    double scale = 1;
    int line = 0;
};

// One map of the description (content/maps/maps.txt).
struct MapSpec {
    int number = 0;  // 1-based
    std::string theme;
    int line = 0;  // where the block starts
    Colour ground, groundShade;
    Colour path, pathEdge;
    Colour water = "#6cc8ee", waterRim = "#e6f8ff";
    Colour foliage = "#4f9e3c", accent = "#ff8fb1";
    std::vector<Percent> route;  // from the bottom (first level) to the top (last level)
    int routeLine = 0;
    std::vector<Water> waters;
    int patches = 0;
    std::vector<Scatter> scatters;
    std::vector<Place> places;
};

// A description that cannot be used: the message names the file and line.
class BookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the description; throws BookError for an unknown word, a bad number or colour, a map
// out of order or a map without its route or colours.
std::vector<MapSpec> LoadBook(const std::string& file);
std::vector<MapSpec> ParseBook(const std::string& text, const std::string& file);

}  // namespace mapgen
