/*
 * Feeds each entry of the fuzz fixture folder to the table reader, the level checker and the level
 * parser in turn. A text that parses as a level goes on into the level manager, which has to end
 * either loaded or with an error message. TableError and LevelError are accepted outcomes, while
 * any other exception fails the case.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/LevelChecker.h"
#include "game/data/LevelDocument.h"
#include "game/data/LevelManager.h"
#include "game/data/TableReader.h"
#include "unit/game/data/DataTestSupport.h"

namespace hexpop {
namespace {

using FuzzCases = test::DataTest;

// Inputs kept from fuzzing (and hand-made hard cases): every reader either reads them or
// reports an error; none may crash, hang or claim success for a broken document.
TEST_F(FuzzCases, KeptInputsAreHandled) {
    const char* fixtures = std::getenv("HEXPOP_FIXTURES");
    ASSERT_TRUE(fixtures);
    const std::filesystem::path dir = std::filesystem::path(fixtures) / "data" / "fuzz";
    ConfigTable bubble =
        TableReader::Parse("Bubble", "h\nkey,type,img,attributes,shape,down,\nA,1,1,0,0,0,\n", "Data/Bubble");
    eng::Log::MuteStderr(true);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const std::string text = eng::Resources::ReadFile(entry.path().string()).value();
        ++files;
        for (const char* table : {"Bubble", "Language"}) {
            try {
                TableReader::Parse(table, text, name);
            } catch (const TableError&) {
            }
        }
        (void)LevelChecker::CheckLevel(name, text, bubble);
        JsonDocument doc;
        try {
            doc = LevelDocument::Parse(text, name);
        } catch (const LevelError& e) {
            // A refusal has to name its input, otherwise a broken level file could not be found
            // from the message.
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            continue;
        }
        LevelManager::bWwwDataFlag = true;
        LevelManager& lm = LevelManager::Instance();
        lm.LoadLevelData(5, true, doc);
        // Exactly one of the two must hold: loaded with an empty error, or not loaded with a
        // message.
        EXPECT_TRUE(lm.bLoadOver != !lm.sLoadError.empty()) << name;
    }
    eng::Log::MuteStderr(false);
    // An empty folder would otherwise pass without testing anything.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace hexpop
