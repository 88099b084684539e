#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/FontApproxMetrics.h"
#include "engine/core/FontMetrics.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class MappedFile;
class TextLayout;

// The game font through SDL_ttf: measures text for layout and draws laid-out text blocks.
// Text is measured with the faces it will be drawn with: at the output scale, in whole output
// pixels, converted back to layout pixels; so a laid-out block holds every pixel Rasterize draws
// at that scale (hinting and the rounding of the pixel size do not grow the drawn text past its
// bounds). The file is mapped once; one face per style and outline width is opened from it on
// first use and set to each pixel size as it is asked for (a face opened anew costs a new
// reading of the file's tables and, for this font's 30,000 characters, about 2 million
// instructions of the auto-hinter's set-up). A font file that cannot be opened is logged once
// (naming the file); text is then measured approximately and not drawn.
class SdlFonts final : public FontMetrics {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    explicit SdlFonts(std::string file = kDefaultFont);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    float Advance(std::string_view utf8, float size, uint8_t style) override;
    float Ascent(float size) override;
    float LineHeight(float size) override;

    // True when the font file opens.
    bool ok();
    // Output pixels per layout pixel that text is measured at (1 until set). The render device
    // keeps it equal to its own scale; a change lays all text out again. Values that are not
    // positive are ignored.
    void SetScale(float scale);
    float scale() const { return scale_; }
    // Draws a block at `scale` output pixels per layout pixel into a new ARGB surface of
    // ceil(bounds * scale) pixels whose top-left is the block's bounds corner; null when there
    // is nothing to draw or no font. The block must have been laid out with these metrics at
    // the same scale, or its letters may not fit. The caller frees it.
    SDL_Surface* Rasterize(const TextLayout& layout, float scale);

private:
    // The face of a style and outline set to `px`; valid until the next call for the same style
    // and outline.
    TTF_Font* Face(int px, uint8_t style, int outline);

    std::string file_;
    bool failed_ = false;
    bool initFailed_ = false;
    float scale_ = 1;
    struct SizedFace {
        TTF_Font* font = nullptr;
        int px = 0;
    };
    std::unique_ptr<MappedFile> data_;
    std::map<std::pair<uint8_t, int>, SizedFace> faces_;
    FontApproxMetrics fallback_;
};

}  // namespace eng
