#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Prefs.h"

namespace hexpop {

// A recorded game of one level: enough to play it again frame for frame. Stored as one JSON
// object: the format, the content version (a hash of the "Bubble" table and the level document),
// the level, the seed the level started with, the fixed-step phase at its start, the layout
// size of the screen it was played on (`eng::Screen`, layout pixels), the wall clock
// at its start, the profile as it was when the level began, the pointer and key events by frame
// (counted from the frame that built the level scene) and the board checksum every
// kChecksumFrames frames.
struct ReplayFile {
    static constexpr const char* kFormat = "hexpop-replay";
    static constexpr int kVersion = 1;
    static constexpr int kChecksumFrames = 120;

    std::string content;
    int level = 0;
    uint64_t seed = 0;
    int phase = 0;
    static constexpr float kMaxScreen = 16384;
    float screenWidth = 720, screenHeight = 1280;
    int64_t unixMillis = 0;
    std::vector<eng::PrefEntry> profile;
    eng::InputRecording input;  // frames relative to the level's start
    std::vector<std::pair<int64_t, uint64_t>> checksums;
    int64_t lastFrame = 0;  // the last frame recorded

    std::string ToJson() const;
    // Throws std::runtime_error naming the source and what is wrong.
    static ReplayFile FromJson(const std::string& text, const std::string& source);
    bool Save(const std::string& file, std::string& error) const;
    static ReplayFile Load(const std::string& file);

    // The content version of level n under the current content root.
    static std::string ContentVersion(int n);
};

}  // namespace hexpop
