#pragma once
#include <vector>

namespace mapgen {

struct Vec {
    double x = 0, y = 0;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
double Length(Vec v);
double Distance(Vec a, Vec b);

// A smooth line through control points (a centripetal-free, uniform Catmull-Rom curve), in
// picture pixels, sampled finely so that points can be found by arc length.
class Route {
public:
    explicit Route(const std::vector<Vec>& points);

    double TotalLength() const { return arc_.back(); }
    // The point at arc length s (clamped to the line).
    Vec At(double s) const;
    // Arc length of the first sample whose y is at most `y` (the line running upwards), or of
    // the last sample whose y is at least `y` with `last`.
    double ArcWhereY(double y, bool last) const;
    // Distance from p to the nearest sample.
    double DistanceTo(Vec p) const;
    // The curve as cubic pieces: for each segment its two inner control points and end point.
    struct Cubic {
        Vec c1, c2, end;
    };
    std::vector<Cubic> Cubics() const;
    Vec Start() const { return points_.front(); }

    // Catmull-Rom through `points`, cubic pieces, for other lines (rivers).
    static std::vector<Cubic> CubicsThrough(const std::vector<Vec>& points);

private:
    std::vector<Vec> points_;
    std::vector<Vec> samples_;
    std::vector<double> arc_;
};

}  // namespace mapgen
