/*
 * Keeps one shared sprite per resource path, built on first request from the PNG header and an
 * optional border table. Load throws on failure, and Find wraps it to log and return null. Render
 * devices follow changes by polling: generation and revision counters tell them what is stale, and
 * a numbered list of releases tells them whose pixels to drop. All of it shares one function-local
 * cache that takes no lock.
 */
#include "engine/core/Sprite.h"

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {
namespace {

struct Cache {
    std::unordered_map<std::string, SpritePtr> sprites;
    std::unordered_map<std::string, SpriteBorder> borders;
    std::set<std::string> reportedMissing;
    bool bordersLoaded = false;
    // Not reset by ClearCache, so a sprite loaded afterwards never takes the id of an earlier one.
    uint32_t nextId = 1;
    uint32_t generation = 1;
    uint32_t revision = 1;
    // Released sprite ids by release number (the newest kReleasedKept).
    std::vector<std::pair<uint32_t, uint32_t>> released;
    uint32_t releaseSerial = 0;
};

constexpr size_t kReleasedKept = 64;

Cache& TheCache() {
    static Cache c;
    return c;
}

void LoadBorderTable(Cache& c) {
    if (c.bordersLoaded) return;
    // Set before the attempt, so a missing or unreadable table is tried once and not again until
    // ClearCache.
    c.bordersLoaded = true;
    const auto file = Resources::Resolve("Img/SpriteBorders", {".json"});
    if (!file) return;
    const auto text = Resources::ReadFile(*file);
    if (!text) {
        Log::Error("Sprite borders: cannot read " + *file);
        return;
    }
    try {
        const nlohmann::json j = nlohmann::json::parse(*text);
        // A border value that is not a number throws and ends the loop; the entries added before
        // it stay.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto& v = it.value();
            if (!v.is_array() || v.size() != 4) {
                Log::Error("Sprite borders: " + *file + ": \"" + it.key() +
                           "\" needs [left, bottom, right, top]");
                continue;
            }
            // A border set in code wins over the table.
            c.borders.emplace(it.key(), SpriteBorder{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                                     v[3].get<float>()});
        }
    } catch (const std::exception& e) {
        Log::Error("Sprite borders: " + *file + ": " + e.what());
    }
}

uint32_t ReadBigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

bool ReadPngSize(const std::string& file, int& width, int& height) {
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    unsigned char h[24];
    const size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the 8-byte signature, a 4-byte chunk length, "IHDR" at 12, the width at 16
    // and the height at 20. The two outputs are written only when every check passes.
    if (n < sizeof h || std::memcmp(h, kSig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = ReadBigEndian32(h + 16), hh = ReadBigEndian32(h + 20);
    // Sides from 1 to 32768 pass, so the casts to int below cannot overflow.
    if (w == 0 || hh == 0 || w > 1u << 15 || hh > 1u << 15) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
}

SpritePtr Sprite::Load(const std::string& path) {
    Cache& c = TheCache();
    if (auto it = c.sprites.find(path); it != c.sprites.end()) return it->second;
    LoadBorderTable(c);
    const auto file = Resources::Resolve(path, {".png"});
    // Failures are not cached: a later Load of the same path looks for the file again.
    if (!file)
        throw ResourceError("missing sprite \"" + path + "\" (content root " + Resources::Root() + ")");
    int w = 0, h = 0;
    if (!ReadPngSize(*file, w, h))
        throw ResourceError("sprite \"" + path + "\": " + *file + " is not a PNG picture");
    SpriteBorder border;
    if (auto b = c.borders.find(path); b != c.borders.end()) border = b->second;
    auto s = std::make_shared<const Sprite>(path, *file, w, h, border, c.nextId++);
    c.sprites.emplace(path, s);
    return s;
}

SpritePtr Sprite::Find(const std::string& path) {
    try {
        return Load(path);
    } catch (const ResourceError& e) {
        // insert reports true only for a path not yet in the set, which limits the log to one line
        // per path until ClearCache.
        if (TheCache().reportedMissing.insert(path).second) Log::Error(e.what());
        return nullptr;
    }
}

void Sprite::SetBorder(const std::string& path, SpriteBorder border) {
    Cache& c = TheCache();
    LoadBorderTable(c);
    c.borders[path] = border;
    ++c.revision;
    if (auto it = c.sprites.find(path); it != c.sprites.end()) {
        const Sprite& old = *it->second;
        // Sprites are immutable, so a new object takes the old one's place. It keeps the id, so
        // textures keyed by it still match. Holders of the old pointer go on seeing the old border
        // until they ask again, which the raised revision signals.
        it->second =
            std::make_shared<const Sprite>(old.path_, old.file_, old.width_, old.height_, border, old.id_);
    }
}

void Sprite::ClearCache() {
    Cache& c = TheCache();
    c.sprites.clear();
    c.borders.clear();
    c.reportedMissing.clear();
    c.bordersLoaded = false;
    // The release list and its serial are left as they are, so the `seen` numbers held by devices
    // remain comparable.
    ++c.generation;
    ++c.revision;
}

void Sprite::ReleasePixels(const std::string& path) {
    Cache& c = TheCache();
    const auto it = c.sprites.find(path);
    if (it == c.sprites.end()) return;
    c.released.emplace_back(++c.releaseSerial, it->second->id());
    // Drops the oldest entry; a device more than 64 releases behind receives only the newest 64.
    if (c.released.size() > kReleasedKept) c.released.erase(c.released.begin());
}

void Sprite::TakeReleased(uint32_t& seen, std::vector<uint32_t>& ids) {
    Cache& c = TheCache();
    if (seen == c.releaseSerial) return;
    // With `seen` at 3 and releases up to 5, the ids of releases 4 and 5 are appended and `seen`
    // becomes 5. The vector is not cleared first, and an id released twice appears twice.
    for (const auto& [serial, id] : c.released)
        if (serial > seen) ids.push_back(id);
    seen = c.releaseSerial;
}

uint32_t Sprite::CacheGeneration() {
    return TheCache().generation;
}

uint32_t Sprite::Revision() {
    return TheCache().revision;
}

}  // namespace eng
