#pragma once
#include <string>
#include <vector>

namespace hexpop {

// A line chart written as inline SVG for the difficulty report: series of points over a
// numeric x axis, vertical dividers (the map boundaries), horizontal guides and shaded bands
// (the goals), and points that are marked. Every point carries a tooltip (an SVG title, which a
// browser shows without scripts). It scales with the page (viewBox).
class SvgChart {
public:
    // Plot area margins and sizes (SVG user units).
    static constexpr double kLeft = 56;
    static constexpr double kRight = 16;
    static constexpr double kTop = 40;
    static constexpr double kLegendY = 6;
    static constexpr double kBottom = 40;
    static constexpr double kPointRadius = 2.2;
    static constexpr double kMarkRadius = 5;
    static constexpr int kYTicks = 5;

    struct Point {
        double x = 0;
        double y = 0;
        std::string tip;      // the tooltip
        bool marked = false;  // drawn with a ring: the point breaks a goal
    };
    struct Series {
        std::string name;
        std::string colour;  // CSS colour
        std::vector<Point> points;
    };

    SvgChart(double width, double height, double xMin, double xMax, double yMin, double yMax);

    void SetTitle(std::string title) { title_ = std::move(title); }
    void SetAxisLabels(std::string x, std::string y) {
        xLabel_ = std::move(x);
        yLabel_ = std::move(y);
    }
    // A labelled tick on the x axis.
    void AddXTick(double x, std::string label) { xTicks_.push_back({x, std::move(label)}); }
    // A dashed vertical divider at x with a label at its top.
    void AddDivider(double x, std::string label) { dividers_.push_back({x, std::move(label)}); }
    // A shaded band between two y values over [x0, x1], with a label.
    void AddBand(double x0, double x1, double y0, double y1, std::string label) {
        bands_.push_back({x0, x1, y0, y1, std::move(label)});
    }
    // Points of a series are joined in order; consecutive points more than `gap` apart in x
    // are not (a level that was not played).
    void AddSeries(Series s) { series_.push_back(std::move(s)); }
    void SetGap(double gap) { gap_ = gap; }

    // The chart as an <svg> element.
    std::string Svg() const;

    // Text made safe for XML content and attributes.
    static std::string Escape(const std::string& text);

private:
    struct Tick {
        double x;
        std::string label;
    };
    struct Band {
        double x0, x1, y0, y1;
        std::string label;
    };
    double X(double x) const;
    double Y(double y) const;

    double width_, height_, xMin_, xMax_, yMin_, yMax_;
    double gap_ = 1.5;
    std::string title_, xLabel_, yLabel_;
    std::vector<Tick> xTicks_, dividers_;
    std::vector<Band> bands_;
    std::vector<Series> series_;
};

}  // namespace hexpop
