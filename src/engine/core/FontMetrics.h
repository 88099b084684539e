#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// Font style bits of a text run.
enum FontStyle : uint8_t { kFontNormal = 0, kFontBold = 1, kFontItalic = 2 };

// Measures text for layout, in layout pixels at a font size in layout pixels. The installed
// metrics belong to the render back-end (the real font in a window, an approximation headless);
// until one is installed the approximation is used, so layout never fails.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Horizontal advance of a UTF-8 string on one line.
    virtual float Advance(std::string_view utf8, float size, uint8_t style) = 0;
    // Distance from the top of a line to its baseline.
    virtual float Ascent(float size) = 0;
    // Recommended distance between the baselines of two lines.
    virtual float LineHeight(float size) = 0;

    static FontMetrics& Current();
    // Installs metrics (not owned; null restores the approximation).
    static void Install(FontMetrics* metrics);
    // Changes with every Install, so laid-out text knows to lay itself out again.
    static uint32_t Generation();

protected:
    // Metrics that change what they measure (a new output scale) call this so that laid-out
    // text is laid out again.
    static void MetricsChanged();
};

}  // namespace eng
