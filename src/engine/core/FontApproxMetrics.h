#pragma once
#include "engine/core/FontMetrics.h"

namespace eng {

// Text metrics without a font: fixed advances per kind of character, close to those of the
// game's font (WenQuanYi Micro Hei), so headless layout wraps and aligns text much as a window
// does.
class FontApproxMetrics final : public FontMetrics {
public:
    float Advance(std::string_view utf8, float size, uint8_t style) override;
    float Ascent(float size) override { return size * 0.92f; }
    float LineHeight(float size) override { return size * 1.19f; }
};

}  // namespace eng
