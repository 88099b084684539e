/*
 * Splits a hex colour into three channels, blends channel by channel with rounding to the nearest
 * integer, and prints the result back. Parsing skips the first character and expects six digits
 * after it.
 */
#include "Colour.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mapgen {

Colour3::Colour3(const std::string& hex) {
    const long v = std::strtol(hex.c_str() + 1, nullptr, 16);
    r_ = (v >> 16) & 0xff;
    g_ = (v >> 8) & 0xff;
    b_ = v & 0xff;
}

Colour3 Colour3::Mix(const Colour3& o, double t) const {
    auto m = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {m(r_, o.r_), m(g_, o.g_), m(b_, o.b_)};
}

std::string Colour3::Hex() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r_, g_, b_);
    return buf;
}

}  // namespace mapgen
