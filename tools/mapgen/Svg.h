#pragma once
#include <string>

namespace mapgen {

// A number as the pictures write it: at most one decimal, no trailing ".0", no "-0".
std::string Num(double v);

// An SVG document written element by element. Attribute text is passed as written; numbers go
// through Num, so the same drawing gives the same bytes.
class Svg {
public:
    Svg(int width, int height);

    // Fill and stroke attributes: `fill` "none" or a colour; no stroke when `stroke` is empty.
    struct Paint {
        std::string fill = "none";
        std::string stroke;
        double strokeWidth = 0;
        double opacity = 1;
    };
    static Paint Fill(const std::string& colour, double opacity = 1) { return {colour, "", 0, opacity}; }
    static Paint Line(const std::string& colour, double width, double opacity = 1) {
        return {"none", colour, width, opacity};
    }

    void Rect(double x, double y, double w, double h, const Paint& p, double radius = 0);
    void Circle(double cx, double cy, double r, const Paint& p);
    void Ellipse(double cx, double cy, double rx, double ry, const Paint& p);
    void Path(const std::string& d, const Paint& p, bool roundJoins = true);
    void Polygon(const std::string& points, const Paint& p);
    // A group moved to (x, y), scaled by s and turned by `degrees`; closed by End.
    void Group(double x, double y, double s = 1, double degrees = 0);
    void End();
    // A vertical linear gradient from `top` to `bottom`, usable as "url(#id)".
    void VerticalGradient(const std::string& id, const std::string& top, const std::string& bottom);
    void Raw(const std::string& text) { body_ += text; }

    std::string Text() const;

private:
    static std::string Attrs(const Paint& p);
    int width_, height_;
    std::string defs_, body_;
};

}  // namespace mapgen
