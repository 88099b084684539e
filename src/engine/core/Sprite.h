#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// 9-slice border of a picture in image pixels: the edges that keep their size when the
// picture is stretched.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// A picture known by its resource path ("Img/bubble/3" is Img/bubble/3.png under the content
// root), with its pixel size read from the PNG header and its 9-slice border. Sprites are
// loaded once and live until ClearCache, so a raw pointer to one stays valid for a run; the
// pixels themselves are loaded by the render device when the sprite is first drawn.
//
// Borders come from the optional resource "Img/SpriteBorders" (JSON: path -> [left, bottom,
// right, top]) or from SetBorder.
class Sprite {
public:
    // The sprite of a resource path; throws ResourceError naming the path when it is missing or
    // not a PNG.
    static SpritePtr Load(const std::string& path);
    // The same, but a missing picture is logged as an error (once per path) and gives null.
    static SpritePtr Find(const std::string& path);
    // Sets the border of a path's sprite; later Load and Find calls give a sprite with it.
    static void SetBorder(const std::string& path, SpriteBorder border);
    // Forgets every sprite (content root changes, tests). Devices must drop their textures.
    static void ClearCache();
    // Bumped by ClearCache, so devices can tell their texture caches are stale.
    static uint32_t CacheGeneration();
    // Bumped by ClearCache and SetBorder: while it stands, Find gives the same sprite for a
    // path it has found, so callers may keep what it gave.
    static uint32_t Revision();
    // Asks the render devices to drop the pixels of a path's sprite (its textures and their
    // stretched copies); the sprite stays, and its next draw loads the picture again. For large
    // pictures shown one at a time (the map's backgrounds). Nothing for a path never loaded.
    static void ReleasePixels(const std::string& path);
    // Sprite ids whose pixels were released after the release number `seen`, which becomes the
    // newest; devices call it before drawing.
    static void TakeReleased(uint32_t& seen, std::vector<uint32_t>& ids);

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    int width() const { return width_; }
    int height() const { return height_; }
    SpriteBorder border() const { return border_; }
    // Unique per sprite within a run; devices key their textures by it.
    uint32_t id() const { return id_; }

    Sprite(std::string path, std::string file, int w, int h, SpriteBorder border, uint32_t id)
        : path_(std::move(path)), file_(std::move(file)), width_(w), height_(h), border_(border), id_(id) {}

private:
    std::string path_, file_;
    int width_, height_;
    SpriteBorder border_;
    uint32_t id_;
};

// Reads width and height from a PNG file's header. False when the file cannot be read or is
// not a PNG.
bool ReadPngSize(const std::string& file, int& width, int& height);

}  // namespace eng
