// The checker's boss rules: where the boss of a level stands, and the boss reward table.
#include <cstdlib>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/LevelChecker.h"
#include "game/data/LevelManager.h"
#include "game/data/TableReader.h"
#include "game/profile/ChinaPay.h"
#include "game/core/Util.h"

namespace hexpop {

namespace {

constexpr const char* kBossKey = "HBoss";
constexpr int kRewardRows = 5;
constexpr int kRewardChoices = 4;

// The level number in a document's file name ("Data/level/Level_80001.txt"), 0 when it has none.
int LevelNumber(const std::string& source) {
    // rfind takes the last "Level_", so the same text in a folder name does not win, and 6 is its
    // length. atoi stops at the first character that is not a digit: "Level_102_1.txt" gives 102.
    const size_t at = source.rfind("Level_");
    return at == std::string::npos ? 0 : std::atoi(source.c_str() + at + 6);
}

std::string CellWhere(const std::string& path, const BUBBLEDATA& d) {
    return path + " (row " + std::to_string(d.row) + ", col " + std::to_string(d.col) + ")";
}

// The codes ChinaPay::addRewardAll credits.
bool CreditedCode(int code) {
    return (code >= ChinaPay::kLives && code <= ChinaPay::kDoubleFertiliser) || code == ChinaPay::kBooster0;
}

}  // namespace

// One pass over the cells finds the centre, which is the first boss cell with i == 0, and notes
// whether the boss touches row 0. The checks after the loop judge the level from those two
// results. Faults are appended, so entries already in the list stay.
void LevelChecker::CheckBoss(const std::string& src,
                             const std::vector<std::pair<std::string, BUBBLEDATA>>& cells,
                             std::vector<std::string>& faults) {
    auto fault = [&](const std::string& where, const std::string& what) {
        faults.push_back(src + ": " + where + ": " + what);
    };
    const int level = LevelNumber(src);
    const std::pair<std::string, BUBBLEDATA>* centre = nullptr;
    int centres = 0;
    bool inRowZero = false;
    for (const auto& cell : cells) {
        const BUBBLEDATA& d = cell.second;
        if (d.key != kBossKey) continue;
        // Noted before the test on i below, because a boss cell other than the centre also counts
        // as holding the boss up.
        if (d.row == 0) inRowZero = true;
        if (d.i != 0) continue;
        if (++centres == 1) {
            centre = &cell;
        } else {
            fault(CellWhere(cell.first, d), "a second boss (a level has one boss at most)");
        }
    }
    // Boss cells that all have a nonzero i count as no boss. The return comes either way, since
    // the checks below read through centre.
    if (!centre) {
        if (LevelManager::IsBossLevel(level)) fault("/bubble", "a boss level without a boss (\"HBoss\")");
        return;
    }
    // A source without a number gives level 0, which skips this check and is not a boss level
    // above either.
    if (level > 0 && !LevelManager::IsBossLevel(level)) {
        fault(CellWhere(centre->first, centre->second),
              "a boss on level " + std::to_string(level) + " (bosses belong to levels 80000 and above)");
    }
    if (!inRowZero) {
        fault(CellWhere(centre->first, centre->second),
              "the boss could fall: none of its cells is in row 0 (it is never removed before the win, so "
              "nothing else can be trusted to hold it)");
    }
}

// An empty result means no fault was found. A table that cannot be found or parsed gives a single
// fault at once; after that, faults are collected over all rows.
std::vector<std::string> LevelChecker::CheckBossRewards(const std::string& root) {
    std::vector<std::string> faults;
    const std::string src = "Data/hua6";
    // The root is shared by other resource reads, so it is saved here and put back before the
    // early returns below.
    const std::string previous = eng::Resources::Root();
    eng::Resources::SetRoot(root);
    auto file = eng::Resources::Resolve(src, {".txt", ".json"});
    std::optional<std::string> text = file ? eng::Resources::ReadFile(*file) : std::nullopt;
    eng::Resources::SetRoot(previous);
    if (!text) return {src + ": missing table"};
    ConfigTable t;
    try {
        eng::Log::Capture quiet;
        // "hua6" is not a bar table, so a repeated row key throws and becomes the single fault
        // returned below.
        t = TableReader::Parse("hua6", *text, src);
    } catch (const TableError& e) {
        return {e.what()};
    }
    for (int i = 1; i <= kRewardRows; ++i) {
        const std::string row = std::to_string(i);
        const std::string where = src + ": row \"" + row + "\": ";
        if (!t.Has(row)) {
            faults.push_back(where + "missing (the boss reward draws rows 1 to 5)");
            continue;
        }
        const std::string* chance = t.FindCell(row, "inumber");
        int32_t n = 0;
        // n is compared only after a successful parse. A bad chance does not skip the row, so its
        // rewards are still checked.
        if (!chance || !ParseDecimalInt(*chance, n) || n < 0 || n > 100)
            faults.push_back(where + "column \"inumber\" must be a whole number 0..100");
        const std::string* rewards = t.FindCell(row, "sReward");
        const std::vector<std::string> entries = rewards ? Util::Split(*rewards, 'F') : std::vector<std::string>{};
        // A missing column gives an empty list and is reported as 0 entries. Entries after the
        // fourth are accepted unread, and the continue below keeps entries[k] in range.
        if (entries.size() < static_cast<size_t>(kRewardChoices)) {
            faults.push_back(where + "column \"sReward\" has " + std::to_string(entries.size()) +
                             " entries, the reward picks one of the first four");
            continue;
        }
        for (int k = 0; k < kRewardChoices; ++k) {
            int code = 0, amount = 0;
            if (!ChinaPay::ParseReward(entries[k], code, amount) || amount <= 0 || !CreditedCode(code))
                faults.push_back(where + "column \"sReward\" entry " + std::to_string(k + 1) + " \"" +
                                 entries[k] +
                                 "\" is not a reward code the game credits with a positive amount");
        }
    }
    return faults;
}

}  // namespace hexpop
