/*
 * Collects the parts of a chart and turns them into SVG text in one pass. The setters and Add
 * methods just store data in chart units; Svg converts it through X and Y and writes it out. SVG
 * paints in document order, so bands and grid come first and the points last, on top. Changes made
 * after Svg has run do not reach the text it returned.
 */
#include "game/report/SvgChart.h"

#include <cstdio>

namespace hexpop {

namespace {

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

std::string Whole(double v) {
    return std::to_string(static_cast<long long>(v));
}

constexpr const char* kAxisColour = "#444";
constexpr const char* kGridColour = "#ddd";
constexpr const char* kDividerColour = "#999";
constexpr const char* kBandColour = "#2a9d8f";
constexpr const char* kMarkColour = "#d62828";

}  // namespace

// An empty or reversed range is widened to 1, so that X and Y do not divide by zero.
SvgChart::SvgChart(double width, double height, double xMin, double xMax, double yMin, double yMax)
    : width_(width),
      height_(height),
      xMin_(xMin),
      xMax_(xMax > xMin ? xMax : xMin + 1),
      yMin_(yMin),
      yMax_(yMax > yMin ? yMax : yMin + 1) {}

std::string SvgChart::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Working character by character keeps the & of an entity just written from being escaped
    // again. A single quote passes unchanged, so attribute values must stand in double quotes.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

double SvgChart::X(double x) const {
    return kLeft + (x - xMin_) / (xMax_ - xMin_) * (width_ - kLeft - kRight);
}

// SVG's y grows downwards, so the value is subtracted from the bottom edge: with height 320 and a
// range of 0 to 100, 0 lands on 280, 50 on 160 and 100 on 40.
double SvgChart::Y(double y) const {
    return height_ - kBottom - (y - yMin_) / (yMax_ - yMin_) * (height_ - kTop - kBottom);
}

std::string SvgChart::Svg() const {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Num(width_) + " " +
                    Num(height_) + "\" role=\"img\" font-family=\"sans-serif\" font-size=\"11\">\n";
    s += "<title>" + Escape(title_) + "</title>\n";
    const double x0 = X(xMin_), x1 = X(xMax_), y0 = Y(yMin_), y1 = Y(yMax_);
    for (const Band& b : bands_) {
        // The rectangle hangs from its upper edge, which is the larger value y1, so y0 must not
        // exceed y1 or the height turns negative. For 90 to 100 on that scale, it starts at 40 and
        // is 24 high.
        s += "<rect x=\"" + Num(X(b.x0)) + "\" y=\"" + Num(Y(b.y1)) + "\" width=\"" + Num(X(b.x1) - X(b.x0)) +
             "\" height=\"" + Num(Y(b.y0) - Y(b.y1)) + "\" fill=\"" + kBandColour +
             "\" fill-opacity=\"0.12\"><title>" + Escape(b.label) + "</title></rect>\n";
    }
    const double tick = (yMax_ - yMin_) / kYTicks;
    // Decides the format of all labels by the step: a range of 0 to 100 has steps of 20 and shows
    // "20", while 0 to 3 has steps of 0.6 and shows "0.6".
    const bool whole = tick == static_cast<double>(static_cast<long long>(tick));
    for (int i = 0; i <= kYTicks; ++i) {
        const double v = yMin_ + tick * i;
        s += "<line x1=\"" + Num(x0) + "\" x2=\"" + Num(x1) + "\" y1=\"" + Num(Y(v)) + "\" y2=\"" +
             Num(Y(v)) + "\" stroke=\"" + kGridColour + "\"/>\n";
        s += "<text x=\"" + Num(x0 - 6) + "\" y=\"" + Num(Y(v) + 4) + "\" text-anchor=\"end\">" +
             (whole ? Whole(v) : Num(v)) + "</text>\n";
    }
    for (const Tick& d : dividers_) {
        s += "<line x1=\"" + Num(X(d.x)) + "\" x2=\"" + Num(X(d.x)) + "\" y1=\"" + Num(y0) + "\" y2=\"" +
             Num(y1) + "\" stroke=\"" + kDividerColour + "\" stroke-dasharray=\"4 3\"/>\n";
        s += "<text x=\"" + Num(X(d.x) + 3) + "\" y=\"" + Num(y1 - 4) + "\" fill=\"" + kDividerColour +
             "\">" + Escape(d.label) + "</text>\n";
    }
    for (const Tick& t : xTicks_) {
        s += "<text x=\"" + Num(X(t.x)) + "\" y=\"" + Num(y0 + 14) + "\" text-anchor=\"middle\">" +
             Escape(t.label) + "</text>\n";
    }
    s += "<line x1=\"" + Num(x0) + "\" x2=\"" + Num(x1) + "\" y1=\"" + Num(y0) + "\" y2=\"" + Num(y0) +
         "\" stroke=\"" + kAxisColour + "\"/>\n";
    s += "<line x1=\"" + Num(x0) + "\" x2=\"" + Num(x0) + "\" y1=\"" + Num(y0) + "\" y2=\"" + Num(y1) +
         "\" stroke=\"" + kAxisColour + "\"/>\n";
    s += "<text x=\"" + Num((x0 + x1) / 2) + "\" y=\"" + Num(height_ - 6) + "\" text-anchor=\"middle\">" +
         Escape(xLabel_) + "</text>\n";
    s += "<text transform=\"translate(14 " + Num((y0 + y1) / 2) + ") rotate(-90)\" text-anchor=\"middle\">" +
         Escape(yLabel_) + "</text>\n";
    double legend = x0;
    for (const Series& se : series_) {
        s += "<g fill=\"none\" stroke=\"" + se.colour + "\" stroke-width=\"1.5\">\n";
        std::string path;
        for (size_t i = 0; i < se.points.size(); ++i) {
            const Point& p = se.points[i];
            // With the default gap of 1.5, levels 4 and 5 are joined, while 4 and 6 are not; M
            // then starts a new piece within the same path.
            const bool join = i > 0 && p.x - se.points[i - 1].x <= gap_;
            path += (join ? " L" : " M") + Num(X(p.x)) + " " + Num(Y(p.y));
        }
        // Drops the leading space. A series without points writes no path but still gets its
        // legend entry.
        if (!path.empty()) s += "<path d=\"" + path.substr(1) + "\"/>\n";
        s += "</g>\n<g fill=\"" + se.colour + "\">\n";
        for (const Point& p : se.points) {
            s += "<circle cx=\"" + Num(X(p.x)) + "\" cy=\"" + Num(Y(p.y)) + "\" r=\"" + Num(kPointRadius) +
                 "\"><title>" + Escape(p.tip) + "</title></circle>\n";
            // The ring sets its own fill of none, as the group's fill would otherwise cover the
            // dot beneath it.
            if (p.marked)
                s += "<circle cx=\"" + Num(X(p.x)) + "\" cy=\"" + Num(Y(p.y)) + "\" r=\"" + Num(kMarkRadius) +
                     "\" fill=\"none\" stroke=\"" + kMarkColour + "\" stroke-width=\"1.5\"><title>" +
                     Escape(p.tip) + "</title></circle>\n";
        }
        s += "</g>\n";
        s += "<rect x=\"" + Num(legend) + "\" y=\"" + Num(kLegendY) +
             "\" width=\"10\" height=\"10\" fill=\"" + se.colour + "\"/><text x=\"" + Num(legend + 14) +
             "\" y=\"" + Num(kLegendY + 9) + "\">" + Escape(se.name) + "</text>\n";
        // Text width is not measured but estimated at 7 units a character: "win bot" moves the
        // next entry by 14 + 49 + 20 = 83.
        legend += 14 + 7.0 * static_cast<double>(se.name.size()) + 20;
    }
    s += "</svg>\n";
    return s;
}

}  // namespace hexpop
