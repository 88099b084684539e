/*
 * Sets up the global state that a single level needs, then hands over to the game's own scene.
 * Open goes from content root to seed, profile, lives and level, and stops at the first failure
 * with a message; Enter follows a successful Open. LoadFailure is for after the scene has run,
 * since a level without its own document is not loaded by Open. The destructor resets the statics,
 * which would otherwise carry over into the next session.
 */
#include "game/play/LevelSession.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/core/Rng.h"
#include "engine/core/World.h"
#include "game/board/BubbleSpawner.h"
#include "game/data/DataManager.h"
#include "game/data/LevelDocument.h"
#include "game/data/LevelManager.h"
#include "game/play/GameScene.h"
#include "game/play/LevelRecorder.h"
#include "game/profile/Lives.h"
#include "game/profile/TestScript.h"

namespace hexpop {

namespace {

// A fresh profile: a file left by an earlier process of the same id (one that was killed)
// would otherwise start the level with that game's lives and progress.
std::string TempProfile() {
    // The process id separates concurrent runs, and the counter separates sessions within one run.
    static int n = 0;
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("hexpop-level-" + std::to_string(::getpid()) + "-" + std::to_string(n++) + ".db"))
            .string();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
    return path;
}

}  // namespace

LevelSession::~LevelSession() {
    LevelManager::bWwwDataFlag = false;
    BubbleSpawner::iForcedRandomIndex = -1;
    LevelRecorder::NextLevelSeed.reset();
    if (tempProfile_) {
        // The profile is closed before its files are deleted.
        if (TestScript* t = TestScript::Existing(); t && t->IsOpen()) t->Close();
        std::error_code ec;
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(profile_ + suffix, ec);
    }
}

LevelSession::Result LevelSession::Open(const Options& o, std::string& error) {
    if (!o.content.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(o.content, ec)) {
            error = "no content root at " + o.content;
            return Result::SetupFailed;
        }
        eng::Resources::SetRoot(o.content);
    }
    eng::Random::SeedAll(o.seed);
    // LevelRecorder::Awake seeds the streams again from this value, so random draws made while
    // loading do not shift the level's own.
    if (o.seedAtScene) LevelRecorder::NextLevelSeed = o.seed;

    tempProfile_ = o.profile.empty();
    profile_ = tempProfile_ ? TempProfile() : o.profile;
    try {
        TestScript::Instance().Open(profile_);
        // Entries go in before the lives are prepared, so that step works on the requested
        // profile.
        if (!o.profileEntries.empty()) {
            eng::Prefs& p = TestScript::Instance().Prefs();
            eng::Prefs::Transaction t(p);
            for (const eng::PrefEntry& e : o.profileEntries) p.Set(e.key, e.value);
            t.Commit();
        }
        DataManager::Instance().LocalStaticLoadData();
        // The lives as the boot and the map leave them on the way to a level.
        Lives::PrepareProfile();
        Lives::CalcTime(DataManager::Instance().iLoveMaxAll);
    } catch (const std::exception& e) {
        error = e.what();
        return Result::SetupFailed;
    }
    BubbleSpawner::iForcedRandomIndex = o.rotation;

    LevelManager& lm = LevelManager::Instance();
    lm.iNowSelectLevelIndex = o.level;
    // Zero for an ordinary level also clears a boss number left by an earlier session.
    LevelManager::iDevBossLevel = LevelManager::IsBossLevel(o.level) ? o.level : 0;
    if (o.levelFile.empty() && o.levelText.empty()) {
        LevelManager::bWwwDataFlag = false;
        return Result::Ok;
    }
    // When both a file and a text are given, the file's contents replace the text.
    std::string text = o.levelText;
    const std::string source = o.levelFile.empty() ? std::string("the level document") : o.levelFile;
    if (!o.levelFile.empty()) {
        std::ifstream in(o.levelFile, std::ios::binary);
        if (!in) {
            error = o.levelFile + ": cannot be read";
            return Result::LevelFailed;
        }
        std::stringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    try {
        const JsonDocument doc = LevelDocument::Parse(text, source);
        // The flag stays set after Open returns; the destructor clears it, as does a later Open
        // that brings no document.
        LevelManager::bWwwDataFlag = true;
        lm.LoadLevelData(o.level, true, doc);
    } catch (const std::exception& e) {
        error = e.what();
        return Result::LevelFailed;
    }
    // Loading can also fail without throwing, so the manager's own flag is checked besides the
    // exceptions.
    if (!lm.bLoadOver) {
        error = source + ": " + lm.sLoadError;
        return Result::LevelFailed;
    }
    return Result::Ok;
}

void LevelSession::Enter(eng::World& world) const {
    GameScene::Register();
    world.LoadScene(GameScene::kName);
}

// The board's fault is reported ahead of the level manager's. With no board in the scene, only the
// manager's state decides.
std::string LevelSession::LoadFailure() {
    const BubbleSpawner* board = BubbleSpawner::Instance;
    if (board && !board->BuildError().empty()) return board->BuildError();
    const LevelManager& lm = LevelManager::Instance();
    if (!lm.bLoadOver) return lm.sLoadError.empty() ? "the level did not load" : lm.sLoadError;
    return {};
}

}  // namespace hexpop
