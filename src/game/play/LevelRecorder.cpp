/*
 * Runs alongside a level scene and ties its seed, input and checksums to frame numbers counted
 * from Awake. Update collects input, LateUpdate takes the periodic checksum and compares it during
 * a playback, and Save writes out what has gathered so far. The seed is settled in Awake, so
 * anything drawn from the random streams earlier has no part in the recorded game.
 */
#include "game/play/LevelRecorder.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "game/data/LevelManager.h"
#include "game/play/PlayState.h"
#include "game/profile/TestScript.h"

namespace hexpop {

namespace {

bool Replayable(eng::InputEvent::Type t) {
    using T = eng::InputEvent::Type;
    return t == T::PointerDown || t == T::PointerMove || t == T::PointerUp || t == T::KeyDown ||
           t == T::KeyUp;
}

}  // namespace

void LevelRecorder::Awake() {
    instance = this;
    eng::World& w = eng::World::Current();
    start_ = w.frame();
    // Keeps how far into a fixed step the scene began: if a step were 20 ticks, a start at tick 47
    // would give 7.
    data_.phase = static_cast<int>(w.time().scaledTicks() % eng::GameTime::kFixedTicks);
    data_.screenWidth = eng::Screen::width();
    data_.screenHeight = eng::Screen::height();
    // A requested seed wins even while recording, and is cleared so that the following level does
    // not reuse it. Without a request or a recording the streams are left as they are, and only
    // the run's seed is noted.
    if (NextLevelSeed) {
        data_.seed = *NextLevelSeed;
        NextLevelSeed.reset();
        eng::Random::SeedAll(data_.seed);
    } else if (bRecord) {
        data_.seed = eng::Random::Game().NextU64();
        eng::Random::SeedAll(data_.seed);
    } else {
        data_.seed = eng::Random::RunSeed();
    }
    if (!bRecord) return;
    const LevelManager& lm = LevelManager::Instance();
    data_.level = lm.iNowSelectLevelIndex;
    data_.content = ReplayFile::ContentVersion(data_.level);
    data_.unixMillis = eng::WallClock::Get().UnixMillis();
    if (TestScript::Instance().IsOpen()) data_.profile = TestScript::Instance().Prefs().All();
}

int64_t LevelRecorder::Frame() const {
    return eng::World::Current().frame() - start_;
}

void LevelRecorder::Update() {
    if (!bRecord) return;
    std::vector<eng::InputEvent> events;
    for (const eng::InputEvent& e : eng::World::Current().input().events())
        if (Replayable(e.type)) events.push_back(e);
    // Frames without replayable input add no entry, so each entry has to carry its frame number.
    if (!events.empty()) data_.input.Add({Frame(), std::move(events)});
}

void LevelRecorder::LateUpdate() {
    const int64_t f = Frame();
    if (f <= 0 || f % ReplayFile::kChecksumFrames != 0) return;
    const bool comparing = Expected && nextExpected_ < Expected->size();
    if (!bRecord && !comparing) return;
    const uint64_t sum = PlayState::Checksum();
    if (bRecord) data_.checksums.emplace_back(f, sum);
    if (!comparing) return;
    while (nextExpected_ < Expected->size() && (*Expected)[nextExpected_].first < f) ++nextExpected_;
    // Expected entries for frames already passed were skipped above, so one missed checksum does
    // not block the later ones.
    if (nextExpected_ < Expected->size() && (*Expected)[nextExpected_].first == f) {
        ++compared_;
        const uint64_t want = (*Expected)[nextExpected_++].second;
        // Only the first difference is kept, as later ones may merely follow from it.
        if (want != sum && !mismatch_) mismatch_ = Mismatch{f, want, sum};
    }
}

std::string LevelRecorder::ReplayPath() const {
    std::filesystem::path dir =
        std::filesystem::path(TestScript::Instance().Prefs().File()).parent_path() / kReplayDir;
    const int64_t stamp = data_.unixMillis / 1000;
    return (dir / ("level-" + std::to_string(data_.level) + "-" + std::to_string(stamp) + ".replay"))
        .string();
}

void LevelRecorder::Save() {
    if (!bRecord || !TestScript::Instance().IsOpen()) return;
    data_.lastFrame = Frame();
    // The path is chosen once, so the save from OnDestroy goes to the same file as the one at the
    // level's end.
    if (path_.empty()) path_ = OutputPath.empty() ? ReplayPath() : OutputPath;
    std::string error;
    if (!data_.Save(path_, error)) {
        eng::Log::Error("replay: " + error);
        return;
    }
    // Only the newest replays are kept.
    if (!OutputPath.empty()) return;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(path_).parent_path();
    std::vector<std::filesystem::directory_entry> files;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".replay") files.push_back(e);
    if (files.size() <= static_cast<size_t>(kKeepReplays)) return;
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.last_write_time() < b.last_write_time(); });
    // Oldest first: with 23 files and 20 to keep, indices 0 to 2 are removed.
    for (size_t i = 0; i + kKeepReplays < files.size(); ++i) std::filesystem::remove(files[i].path(), ec);
}

// Saves before letting go of the instance, which is cleared only if no newer recorder has taken
// its place.
void LevelRecorder::OnDestroy() {
    Save();
    if (instance == this) instance = nullptr;
}

}  // namespace hexpop
