#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/play/ReplayFile.h"

namespace hexpop {

// Keeps a level's game as a replay. When the level scene is built it fixes the seed the level
// plays with (a fresh draw while recording, or the seed a replay or a tool asks for), so that the
// level does not depend on what the run did before it. While recording it keeps the profile as
// the level found it, every frame's pointer and key events and the board checksum every
// ReplayFile::kChecksumFrames frames, and writes the replay under "replays/" beside the profile
// when the level ends and when the scene goes (the newest kKeepReplays are kept). During a
// playback it compares the checksums with the expected ones.
class LevelRecorder : public eng::Behaviour {
public:
    static constexpr int kKeepReplays = 20;
    static constexpr const char* kReplayDir = "replays";

    // Window play records every level.
    static inline bool bRecord = false;
    // The seed the next level scene starts with (used once).
    static inline std::optional<uint64_t> NextLevelSeed;
    // Playback: the checksums the frames must give.
    static inline const std::vector<std::pair<int64_t, uint64_t>>* Expected = nullptr;
    static inline LevelRecorder* instance = nullptr;
    // Where the next recording is written (empty: under "replays/" beside the profile).
    static inline std::string OutputPath;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The level ended: the replay is written now (and again with what follows when the scene
    // goes).
    void Save();

    // Frames since the level scene was built.
    int64_t Frame() const;
    int64_t StartFrame() const { return start_; }
    uint64_t Seed() const { return data_.seed; }
    const ReplayFile& Data() const { return data_; }
    const std::string& SavedPath() const { return path_; }
    // Playback: the first checksum frame that differs, and the two checksums.
    struct Mismatch {
        int64_t frame;
        uint64_t expected, actual;
    };
    const std::optional<Mismatch>& FirstMismatch() const { return mismatch_; }
    int ChecksumsCompared() const { return compared_; }

private:
    std::string ReplayPath() const;

    int64_t start_ = 0;
    ReplayFile data_;
    std::string path_;
    size_t nextExpected_ = 0;
    std::optional<Mismatch> mismatch_;
    int compared_ = 0;
};

}  // namespace hexpop
