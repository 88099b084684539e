// libFuzzer target: the level document reader, the level loader (through its remote path,
// which takes a parsed document) and the level checker, on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/data/LevelChecker.h"
#include "game/data/LevelDocument.h"
#include "game/data/LevelManager.h"
#include "game/data/TableReader.h"

namespace {

// A small fixed table, parsed once on the first input and kept, so the level checker has bubble
// keys to look up without reading files.
const hexpop::ConfigTable& Bubble() {
    static const hexpop::ConfigTable t =
        hexpop::TableReader::Parse("Bubble",
                                   "h\nkey,type,img,attributes,shape,down,\nA,1,1,0,0,0,\nB,2,2,0,0,0,\nAJ,1,"
                                   "21,100,0,1,\nGD,10,15,5,0,0,\n"
                                   "HBoss,61,64,0,2,0,\nBig,62,65,3,2,0,\nStone,8,12,0,0,0,\n",
                                   "Data/Bubble");
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression runs only when the static is initialised, so logging is muted once per
    // process.
    static const bool muted = (eng::Log::MuteStderr(true), true);
    (void)muted;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)hexpop::LevelChecker::CheckLevel("Data/level/Level_1.txt", text, Bubble());
    hexpop::JsonDocument doc;
    try {
        // A LevelError is the expected answer to malformed text and ends this input; another
        // exception type escapes and counts as a finding.
        doc = hexpop::LevelDocument::Parse(text, "Data/level/Level_1");
    } catch (const hexpop::LevelError&) {
        return 0;
    }
    hexpop::LevelManager::bWwwDataFlag = true;
    hexpop::LevelManager& lm = hexpop::LevelManager::Instance();
    lm.LoadLevelData(5, true, doc);
    // A load that reports itself finished must not also carry an error text.
    if (lm.bLoadOver && lm.sLoadError.size()) __builtin_trap();
    // Inputs share one process, so the singletons are dropped to keep this level out of the next
    // run.
    eng::SingletonRegistry::ResetAll();
    return 0;
}
