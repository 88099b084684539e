/*
 * Serves stretched copies from a map keyed by source, source rectangle and target size; on a miss
 * it locks the source and a new texture and stretches between their pixels. A list orders the keys
 * by use, and each entry stores its own list position, so a hit moves to the front without a
 * search. Drop does every removal, keeping map, list and byte total in step. Keys hold raw texture
 * pointers, so Forget must run before a source is destroyed: a later texture at the same address
 * would match its old copies.
 */
#include "engine/sdl/SdlStretchCache.h"

#include <SDL.h>

namespace eng {
namespace {

// A surface over a locked streaming texture's pixels; null when it cannot be locked.
SDL_Surface* LockAsSurface(SDL_Texture* t, int w, int h) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    // A null result leaves nothing locked. On success the caller frees the surface first and then
    // unlocks the texture, because the surface only borrows the pixels.
    if (!s) SDL_UnlockTexture(t);
    return s;
}

}  // namespace

size_t SdlStretchCache::KeyHash::operator()(const Key& k) const {
    uint64_t h = reinterpret_cast<uintptr_t>(k.source);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

SdlStretchCache::~SdlStretchCache() {
    Clear();
}

void SdlStretchCache::Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    bytes_ -= it->second.bytes;
    lru_.erase(it->second.lru);
    map_.erase(it);
}

void SdlStretchCache::Clear() {
    while (!map_.empty()) Drop(map_.begin());
}

void SdlStretchCache::Forget(SDL_Texture* source) {
    for (auto it = map_.begin(); it != map_.end();) {
        // Drop erases the element `it` stands on, so the next position is taken first; erasing
        // leaves the other iterators valid.
        auto next = std::next(it);
        if (it->first.source == source) Drop(it);
        it = next;
    }
}

SDL_Texture* SdlStretchCache::Get(SDL_Renderer* renderer, SDL_Texture* source, int sx, int sy, int sw, int sh,
                                  int w, int h) {
    const Key key{source, sx, sy, sw, sh, w, h};
    if (auto it = map_.find(key); it != map_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.tex;
    }
    // Four bytes per pixel: a 1920 x 1080 copy counts 8,294,400 of the 8,388,608 allowed, so
    // storing it pushes out nearly everything else.
    const size_t bytes = static_cast<size_t>(w) * h * 4;
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    if (SDL_QueryTexture(source, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(source, &mode);
    SDL_Texture* out =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!out) return nullptr;
    SDL_SetTextureScaleMode(out, mode);
    SDL_Surface* from = LockAsSurface(source, tw, th);
    SDL_Surface* to = from ? LockAsSurface(out, w, h) : nullptr;
    bool ok = false;
    if (to) {
        const SDL_Rect part{sx, sy, sw, sh};
        ok = (mode == SDL_ScaleModeNearest ? SDL_SoftStretch(from, &part, to, nullptr)
                                           : SDL_SoftStretchLinear(from, &part, to, nullptr)) == 0;
        SDL_FreeSurface(to);
        SDL_UnlockTexture(out);
    }
    if (from) {
        SDL_FreeSurface(from);
        SDL_UnlockTexture(source);
    }
    if (!ok) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    while (!lru_.empty() && bytes_ + bytes > kBytes) Drop(map_.find(lru_.back()));
    lru_.push_front(key);
    map_.emplace(key, Entry{out, bytes, lru_.begin()});
    bytes_ += bytes;
    return out;
}

}  // namespace eng
