#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Scaled copies of software textures, for draws whose size differs from their source. SDL's
// software renderer stretches such a draw again every time (into a temporary surface of the
// drawn size, cleared first, when the draw reaches past the output: a full-screen mask costs a
// whole-screen allocation, clear and stretch per region); a copy stretched once the same way
// (SDL_SoftStretchLinear, or the nearest-pixel stretch for nearest-scaled textures) is then
// blitted unscaled, which gives the pixels SDL gives an unclipped draw. Sources must be
// streaming ARGB8888 textures (they are read by locking them). The copies are kept by
// source, source rectangle and size, the least recently used dropped beyond kBytes; a copy
// larger than that is kept alone. Every scaled draw a copy can serve must get one: SDL's own
// stretch of a clipped draw inside the output loses it when the clipped part of a small
// source rounds to nothing (a region redrawn under a full-screen dim of a 16 px picture was
// left undimmed).
class SdlStretchCache {
public:
    static constexpr size_t kBytes = size_t{8} << 20;

    SdlStretchCache() = default;
    ~SdlStretchCache();
    SdlStretchCache(const SdlStretchCache&) = delete;
    SdlStretchCache& operator=(const SdlStretchCache&) = delete;

    // The part (x, y, w, h in texture pixels) of `source` stretched to w x h pixels; null when
    // it cannot be made (a source of another kind, or out of memory: the caller then lets SDL
    // stretch it).
    SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* source, int sx, int sy, int sw, int sh, int w,
                     int h);
    // Drops the copies of a source that is about to be destroyed or replaced.
    void Forget(SDL_Texture* source);
    void Clear();
    size_t bytes() const { return bytes_; }
    size_t entries() const { return map_.size(); }

private:
    struct Key {
        SDL_Texture* source;
        int sx, sy, sw, sh, w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* tex = nullptr;
        size_t bytes = 0;
        std::list<Key>::iterator lru;
    };
    void Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    std::unordered_map<Key, Entry, KeyHash> map_;
    std::list<Key> lru_;  // most recently used first
    size_t bytes_ = 0;
};

}  // namespace eng
