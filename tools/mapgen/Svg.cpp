/*
 * Collects an SVG document in two growing strings, defs_ for gradients and body_ for elements in
 * call order, so later shapes paint over earlier ones. Shape methods append one element each, with
 * its colours formatted by Attrs. Text puts defs_ ahead of body_, so a gradient may be added after
 * the shape that uses it. It closes no groups: each Group needs its own End first.
 */
#include "Svg.h"

#include <cmath>
#include <cstdio>

namespace mapgen {

namespace {

// v rounded to `decimals` places, without trailing zeros.
std::string Fixed(double v, int decimals) {
    const double k = std::pow(10.0, decimals);
    double r = std::round(v * k) / k;
    // Rounding -0.04 to one decimal gives -0, which equals 0 and is replaced by plain 0.
    if (r == 0) r = 0;  // no "-0"
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
    std::string s = buf;
    // Without a point the zeros are significant: 100 at 0 decimals must not shrink to 1.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

}  // namespace

std::string Num(double v) {
    return Fixed(v, 1);
}

Svg::Svg(int width, int height) : width_(width), height_(height) {}

std::string Svg::Attrs(const Paint& p) {
    std::string a = " fill=\"" + p.fill + "\"";
    if (!p.stroke.empty()) a += " stroke=\"" + p.stroke + "\" stroke-width=\"" + Num(p.strokeWidth) + "\"";
    // Written as a percentage because Num keeps one decimal: 0.35 gives "35%", where the bare
    // fraction would round to 0.4.
    if (p.opacity < 1) a += " opacity=\"" + Num(p.opacity * 100) + "%\"";
    return a;
}

void Svg::Rect(double x, double y, double w, double h, const Paint& p, double radius) {
    body_ +=
        "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\"";
    if (radius > 0) body_ += " rx=\"" + Num(radius) + "\"";
    body_ += Attrs(p) + "/>\n";
}

void Svg::Circle(double cx, double cy, double r, const Paint& p) {
    body_ += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"" + Attrs(p) + "/>\n";
}

void Svg::Ellipse(double cx, double cy, double rx, double ry, const Paint& p) {
    body_ += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
             "\"" + Attrs(p) + "/>\n";
}

void Svg::Path(const std::string& d, const Paint& p, bool roundJoins) {
    body_ += "<path d=\"" + d + "\"" + Attrs(p);
    if (roundJoins && !p.stroke.empty()) body_ += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    body_ += "/>\n";
}

void Svg::Polygon(const std::string& points, const Paint& p) {
    body_ += "<polygon points=\"" + points + "\"" + Attrs(p) + "/>\n";
}

void Svg::Group(double x, double y, double s, double degrees) {
    // SVG applies the rightmost transform first: content is scaled, then turned, then moved, so x
    // and y are not scaled themselves.
    body_ += "<g transform=\"translate(" + Num(x) + " " + Num(y) + ")";
    if (degrees != 0) body_ += " rotate(" + Num(degrees) + ")";
    // Two decimals, as Num would turn a scale of 0.25 into 0.3.
    if (s != 1) body_ += " scale(" + Fixed(s, 2) + ")";
    body_ += "\">\n";
}

void Svg::End() {
    body_ += "</g>\n";
}

void Svg::VerticalGradient(const std::string& id, const std::string& top, const std::string& bottom) {
    defs_ += "<linearGradient id=\"" + id +
             "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + top +
             "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>\n";
}

std::string Svg::Text() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) +
                    "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " + std::to_string(width_) +
                    " " + std::to_string(height_) + "\">\n";
    if (!defs_.empty()) s += "<defs>\n" + defs_ + "</defs>\n";
    return s + body_ + "</svg>\n";
}

}  // namespace mapgen
