#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/RenderCommand.h"

namespace eng {

// Pixels read back from an output: RGBA, 8 bits a channel, rows top to bottom.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Where frames are drawn: a window, an off-screen picture, or (in tests) a recorder. The
// Renderer drives it: for each region to redraw it sets the clip, fills the background and
// draws the commands that touch the region, then presents the regions.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // True when the output keeps its pixels between frames and can show a part of itself (the
    // software renderer): only changed regions are redrawn. False: every frame is drawn whole.
    virtual bool partialPresent() const = 0;
    // True once after the output lost its pixels or changed size (resize, expose, a new
    // target): the next frame is drawn whole.
    virtual bool TakeLost() = 0;

    virtual void SetClip(const RectI& r) = 0;
    virtual void Fill(const RectI& r, Rgba8 color) = 0;
    virtual void Draw(const DrawCmd& cmd, const RenderVertex* vertices) = 0;
    // Adds to `h` what decides the pixels `cmd` draws here, so that a graphic whose commands
    // hash as last frame's is not redrawn. The default takes the command as it is; an output
    // that draws at whole pixels may hash what it rounds the command to (a picture moved by a
    // fraction of a pixel that lands on the same pixels is then not redrawn).
    virtual uint64_t HashCommand(uint64_t h, const DrawCmd& cmd, const RenderVertex* vertices) {
        return HashExact(h, cmd, vertices);
    }
    // Loads what drawing `cmd` will need (its picture at the size it is drawn), so that the
    // frame that first draws it does not wait for it. The default loads nothing.
    virtual void Prepare(const DrawCmd& cmd, const RenderVertex* vertices) {
        (void)cmd;
        (void)vertices;
    }
    // The Prepare calls of one tree are over: what they kept only for each other may go.
    virtual void Prepared() {}
    // The command as it is: picture, text, colour, flip and its exact rectangles or vertices.
    static uint64_t HashExact(uint64_t h, const DrawCmd& cmd, const RenderVertex* vertices);
    // Shows the frame: only `regions` when partial, else the whole output.
    virtual void Present(const std::vector<RectI>& regions, bool whole) = 0;
    // Reads the drawn frame (call before Present for outputs that do not keep their pixels).
    virtual bool ReadPixels(RgbaImage& out) = 0;
    // Writes a PNG file; false with `error` set when it cannot.
    virtual bool SavePng(const RgbaImage& image, const std::string& file, std::string& error) = 0;
    virtual std::string name() const = 0;
};

}  // namespace eng
