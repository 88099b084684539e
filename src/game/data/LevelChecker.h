#pragma once
#include <string>
#include <string_view>
#include <vector>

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

    // Level documents found under the content root (file names relative to it, sorted by level).
    static std::vector<std::string> LevelFiles(const std::string& contentRoot);
};

}  // namespace hexpop
