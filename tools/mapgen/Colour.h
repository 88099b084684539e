/*
 * Shades colours given as hex strings: Darker and Lighter move the channels toward black or white
 * by a share t. With t from 0 to 1 they stay within 0 to 255, so Hex needs just two digits for
 * each.
 */
#pragma once
#include <string>

namespace mapgen {

// "#rrggbb" colour arithmetic for shading.
class Colour3 {
public:
    explicit Colour3(const std::string& hex);
    Colour3(int r, int g, int b) : r_(r), g_(g), b_(b) {}
    // t = 0 gives this colour, 1 gives `other`.
    Colour3 Mix(const Colour3& other, double t) const;
    Colour3 Darker(double t) const { return Mix(Colour3(0, 0, 0), t); }
    Colour3 Lighter(double t) const { return Mix(Colour3(255, 255, 255), t); }
    std::string Hex() const;

private:
    int r_, g_, b_;
};

inline std::string Darker(const std::string& hex, double t) {
    return Colour3(hex).Darker(t).Hex();
}
inline std::string Lighter(const std::string& hex, double t) {
    return Colour3(hex).Lighter(t).Hex();
}

}  // namespace mapgen
