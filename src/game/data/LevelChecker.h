#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/BUBBLEDATA.h"
#include "game/data/ConfigTable.h"

namespace hexpop {

// Validates the shipped content: every table of the catalogue and every level document, with
// the rules the game relies on but does not check while playing. Every fault is one line,
// "FILE: WHERE: what", naming the file and the line, cell or JSON path.
class LevelChecker {
public:
    // Length of the board's sprite list: the highest "img" a "Bubble" row may name.
    static constexpr int kBubbleSpriteCount = 65;

    // Checks the content under `contentRoot` (the directory that holds Data/).
    std::vector<std::string> CheckContent(const std::string& contentRoot);

    // The table rules alone (catalogue names, reader errors, "Bubble" and language rules).
    std::vector<std::string> CheckTables(const std::string& contentRoot);
    // One level document; `bubble` is the "Bubble" table it is checked against.
    static std::vector<std::string> CheckLevel(const std::string& source, std::string_view text,
                                               const ConfigTable& bubble);
    // "Bubble" rows: numeric columns, sprite range, the key families and booster keys.
    static std::vector<std::string> CheckBubbleTable(const ConfigTable& bubble, const std::string& source);

    // The boss of a level: exactly one on a boss level (80000 and above, read from the file
    // name), none on the others, and a cell of it in row 0 (it is never removed before the win,
    // so nothing else can be trusted to hold it).
    static void CheckBoss(const std::string& source,
                          const std::vector<std::pair<std::string, BUBBLEDATA>>& cells,
                          std::vector<std::string>& faults);
    // The boss reward table "hua6" under `contentRoot`: rows 1..5, "inumber" 0..100, at least four
    // "code|amount" entries in "sReward" (separated by "F") with codes the game credits.
    static std::vector<std::string> CheckBossRewards(const std::string& contentRoot);

    // Level documents found under the content root (file names relative to it, sorted by level).
    static std::vector<std::string> LevelFiles(const std::string& contentRoot);
};

}  // namespace hexpop
