/*
 * Estimates text width from fixed per-character widths, without a font.
 */
#include "engine/core/FontApproxMetrics.h"

#include "engine/core/TextLayout.h"

namespace eng {

float FontApproxMetrics::Advance(std::string_view s, float size, uint8_t style) {
    float em = 0;
    // DecodeUtf8 moves i on. At size 10, "Ab 1" gives 0.6 + 0.52 + 0.3 + 0.6 = 2.02 em, so 20.2,
    // or 21.21 in bold.
    for (size_t i = 0; i < s.size();) {
        const char32_t c = DecodeUtf8(s, i);
        if (c == ' ')
            em += 0.3f;
        else if (c < 0x80)
            em += (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? 0.6f : 0.52f;
        else if (IsWideChar(c))
            em += 1.0f;
        else
            em += 0.6f;
    }
    if (style & kFontBold) em *= 1.05f;
    return em * size;
}

}  // namespace eng
