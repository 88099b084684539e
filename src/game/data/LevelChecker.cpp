/*
 * Gathers content faults as lines of text and carries on after most of them, so one run reports
 * many. CheckContent runs the table rules first, then parses "Bubble" again and hands it to
 * CheckLevel for each level file whose name is accepted. CheckLevel reads the cell lists one by
 * one and then compares them with each other and with the "Bubble" rows. CheckContent and
 * CheckTables both switch the shared eng::Resources root while they work and put the previous one
 * back at the end, so other code must not load resources in between.
 */
#include "game/data/LevelChecker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/DataManager.h"
#include "game/data/LevelDocument.h"
#include "game/data/TableReader.h"
#include "game/rules/GiftRewards.h"
#include "game/rules/GuideBook.h"
#include "game/rules/GuideScript.h"
#include "game/rules/HuaTables.h"

namespace hexpop {
namespace {

constexpr int kRows = 150;
constexpr int kCols = 11;

// Odd rows are one cell shorter: row 0 has columns 0..10, row 1 has 0..9.
bool IsValidPos(int r, int c) {
    return r >= 0 && c >= 0 && r < kRows && c < kCols - (r % 2);
}

// Neighbours in the board's fixed order.
std::vector<std::pair<int, int>> Around(int r, int c) {
    std::vector<std::pair<int, int>> out;
    if (!IsValidPos(r, c)) return out;
    // The diagonal neighbours share column c and one more, which lies to the right for odd rows
    // and to the left for even ones. Cell (3, 4) touches columns 4 and 5 of rows 2 and 4; cell (2,
    // 4) touches columns 3 and 4 of rows 1 and 3.
    const int c2 = (r % 2 == 1) ? c + 1 : c - 1;
    const std::pair<int, int> cand[] = {{r, c - 1}, {r, c + 1},  {r - 1, c},
                                        {r + 1, c}, {r - 1, c2}, {r + 1, c2}};
    // Cells at the edge get fewer than six neighbours: (0, 0) keeps only (0, 1) and (1, 0).
    for (auto [rr, cc] : cand) {
        if (IsValidPos(rr, cc)) out.emplace_back(rr, cc);
    }
    return out;
}

// The colour families that the board's colour rotation maps by "img" range (first img, keys).
struct Family {
    // Colour t has keys[t - 1] and img firstImg + t - 1, so in the family that starts at 21 colour
    // 3 is "CJ" with img 23.
    int firstImg;
    const char* keys[5];
};
// The img ranges (1..5, 6..10, 21..25, 30..34, 35..39) must not overlap, or a single row would be
// held to two families at once.
constexpr Family kFamilies[] = {
    {1, {"A", "B", "C", "D", "E"}},       {6, {"A1", "B1", "C1", "D1", "E1"}},
    {21, {"AJ", "BJ", "CJ", "DJ", "EJ"}}, {30, {"AA", "AB", "AC", "AD", "AE"}},
    {35, {"JA", "JB", "JC", "JD", "JE"}},
};

bool InList(const std::string& key, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* k) { return key == k; });
}

// Gives `fallback` both for an absent cell and for one that is not a decimal integer. Callers that
// compare with an expected value pass -1, so an unreadable cell cannot match by accident.
int CellInt(const ConfigTable& t, const std::string& key, const char* col, int fallback = 0) {
    const std::string* cell = t.FindCell(key, col);
    int32_t v = 0;
    return cell && ParseDecimalInt(*cell, v) ? v : fallback;
}

std::string CellWhere(const std::string& path, const BUBBLEDATA& d) {
    return path + " (row " + std::to_string(d.row) + ", col " + std::to_string(d.col) + ")";
}

}  // namespace

// Works in two directions: first from each row to the rules it must meet, then from the keys the
// game needs back to the rows, which is how absent rows are found.
std::vector<std::string> LevelChecker::CheckBubbleTable(const ConfigTable& bubble, const std::string& src) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& where, const std::string& what) {
        faults.push_back(src + ": " + where + ": " + what);
    };
    for (const std::string& key : bubble.Keys()) {
        if (key.empty()) continue;
        const std::string where = "row \"" + key + "\"";
        bool numeric = true;
        for (const char* col : {"type", "img", "attributes", "shape", "down"}) {
            const std::string* cell = bubble.FindCell(key, col);
            int32_t v = 0;
            if (!cell) {
                fault(where, std::string("no column \"") + col + "\"");
                numeric = false;
            } else if (!ParseDecimalInt(*cell, v)) {
                fault(where,
                      std::string("column \"") + col + "\" is not a decimal integer: \"" + *cell + "\"");
                numeric = false;
            }
        }
        // The column faults are already recorded; going on would judge the row by fallback zeros
        // and add misleading faults.
        if (!numeric) continue;
        const int type = CellInt(bubble, key, "type");
        const int img = CellInt(bubble, key, "img");
        if (img < 1 || img > kBubbleSpriteCount) {
            fault(where, "img " + std::to_string(img) + " is outside the sprite list 1.." +
                             std::to_string(kBubbleSpriteCount));
        }
        // Types 1..5 are the colours and index the family keys below, so this test also keeps
        // `type - 1` within the array.
        if (type >= 1 && type <= 5) {
            for (const Family& f : kFamilies) {
                const int lastImg = f.firstImg + 4;
                // The first family also takes img 0, so a colour row with img 0 gets a family
                // fault besides the sprite range one. A colour row whose img lies in no family
                // passes this loop without a fault.
                const bool inRange =
                    f.firstImg == 1 ? (img >= 0 && img <= 5) : (img >= f.firstImg && img <= lastImg);
                if (!inRange) continue;
                // Key and img must both agree with the type: a row "A" with type 2 and img 7
                // fails, since that place belongs to "B1".
                if (key != f.keys[type - 1] || img != f.firstImg + type - 1) {
                    fault(where, "colour " + std::to_string(type) + " with img " + std::to_string(img) +
                                     " does not fit its family (the colour rotation expects key \"" +
                                     f.keys[type - 1] + "\" with img " +
                                     std::to_string(f.firstImg + type - 1) + ")");
                }
            }
        }
    }
    // The keys the game names itself.
    for (const Family& f : kFamilies) {
        // The loop above cannot notice a family row that is absent or has a type outside 1..5, so
        // each of the 25 keys is looked up here.
        for (int t = 1; t <= 5; ++t) {
            const std::string key = f.keys[t - 1];
            if (!bubble.Has(key)) {
                fault("row \"" + key + "\"", "missing (a colour family key the game uses)");
            } else if (CellInt(bubble, key, "type", -1) != t) {
                fault("row \"" + key + "\"", "type must be " + std::to_string(t));
            }
        }
    }
    const std::pair<const char*, int> kAttr[] = {{"M", 11},  {"L", 10},  {"O", 13},   {"N", 12}, {"BB", 20},
                                                 {"JZ", 14}, {"JL", 15}, {"BBB", 32}, {"GR", 30}};
    for (auto [key, attr] : kAttr) {
        if (!bubble.Has(key)) {
            fault(std::string("row \"") + key + "\"", "missing (a key the game uses)");
        } else if (CellInt(bubble, key, "attributes", -1) != attr) {
            fault(std::string("row \"") + key + "\"", "attributes must be " + std::to_string(attr));
        }
    }
    for (const char* key : {"F", "G", "H", "I", "J", "K", "RS", "HBoss", "JY"}) {
        if (!bubble.Has(key)) fault(std::string("row \"") + key + "\"", "missing (a key the game uses)");
    }
    for (const char* key :
         {"L", "M", "N", "O", "BB", "JZ", "JL", "GR", "F", "G", "H", "I", "J", "K", "HBoss"}) {
        // Absent keys were reported by the two loops above, so only existing rows are tested. An
        // unreadable type counts as 0 and fails too.
        if (bubble.Has(key) && CellInt(bubble, key, "type", 0) < 6) {
            fault(std::string("row \"") + key + "\"", "must not be a colour (type 6 or more)");
        }
    }
    return faults;
}

// Reads the parts of the document independently, collects the cell lists, and only then runs the
// rules that need several lists together.
std::vector<std::string> LevelChecker::CheckLevel(const std::string& src, std::string_view text,
                                                  const ConfigTable& bubble) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& where, const std::string& what) {
        faults.push_back(src + ": " + where + ": " + what);
    };
    JsonDocument json;
    try {
        // Text that does not parse leaves nothing to check, so its error is the only fault
        // returned.
        json = LevelDocument::Parse(text, src);
    } catch (const LevelError& e) {
        faults.push_back(e.what());
        return faults;
    }
    const LevelDocument doc(json, src);
    const auto& root = doc.Root();
    // Runs one read; a failure becomes a fault and the check goes on with the next part.
    auto attempt = [&](auto&& fn) {
        try {
            fn();
            return true;
        } catch (const LevelError& e) {
            faults.push_back(e.what());
            return false;
        }
    };

    attempt([&] {
        const int shots = doc.Number(root, "BallNumber", "");
        if (shots < 1) fault("/BallNumber", "the level gives no shots");
    });
    attempt([&] {
        const auto& star = doc.Member(root, "Star", "");
        const int s1 = doc.Number(star, "star1", "/Star");
        const int s2 = doc.Number(star, "star2", "/Star");
        const int s3 = doc.Number(star, "star3", "/Star");
        // Equal thresholds fail as well: 100, 100, 300 is a fault because star2 must exceed star1.
        if (s1 <= 0 || s2 <= s1 || s3 <= s2) {
            fault("/Star", "star thresholds must be positive and increasing (" + std::to_string(s1) + ", " +
                               std::to_string(s2) + ", " + std::to_string(s3) + ")");
        }
    });
    attempt([&] {
        const auto& ready = doc.Member(root, "ReadyBubble", "");
        for (const char* k : {"R1", "R2", "R3", "R4"}) {
            const int v = doc.Number(ready, k, "/ReadyBubble");
            if (v < 0 || v > 5) fault(std::string("/ReadyBubble/") + k, "must be a colour number 0..5");
        }
    });
    attempt([&] {
        const auto& g = doc.Member(root, "Gang", "");
        // Indexed by the gang number itself, 1..5; slot 0 stays unused.
        int gang[6] = {};
        for (int k = 1; k <= 5; ++k) {
            const std::string name = "Gang" + std::to_string(k);
            gang[k] = doc.Number(g, name, "/Gang");
            if (gang[k] != 0 && gang[k] != 1) fault("/Gang/" + name, "must be 0 or 1");
        }
        if (gang[3] != 0) fault("/Gang/Gang3", "G3 is set (barrel 3 has no booster)");
    });
    // Stays 0 when "LevelType" cannot be read, which keeps the elf goal rule below from adding a
    // second fault.
    int goal = 0;
    attempt([&] {
        const auto& t = doc.Member(root, "LevelType", "");
        doc.Number(t, "Type", "/LevelType");
        goal = doc.Number(t, "Number", "/LevelType");
    });
    attempt([&] {
        const auto& chance = doc.Array("ObjChance");
        if (doc.Size(chance) == 0) fault("/ObjChance", "empty (the shot queue and \"@\" cells draw from it)");
        for (size_t k = 0; k < doc.Size(chance); ++k) {
            const std::string at = "/ObjChance/" + std::to_string(k);
            attempt([&] {
                const auto& entry = doc.At(chance, k);
                const std::string key = doc.Text(doc.Member(entry, "Key", at), at + "/Key");
                const int p = doc.Decimal(doc.Member(entry, "P", at), at + "/P");
                // With -1 as fallback, an unreadable type is reported as not a colour. A key
                // absent from the table is caught by the first branch instead.
                const int type = CellInt(bubble, key, "type", -1);
                if (!bubble.Has(key)) {
                    fault(at + "/Key", "key \"" + key + "\" is missing from \"Bubble\"");
                } else if (type < 1 || type > 5) {
                    fault(at + "/Key",
                          "key \"" + key + "\" is not a colour (type " + std::to_string(type) + ")");
                }
                if (p < 0) fault(at + "/P", "weight must not be negative");
            });
        }
    });

    struct Read {
        std::string path;
        BUBBLEDATA d;
    };
    // Holds the readable cells inside the grid, by list name. A list that failed to read is simply
    // empty in the rules below.
    std::map<std::string, std::vector<Read>> lists;
    for (const char* name : {"bubble", "sub", "jysub", "down"}) {
        attempt([&] {
            const auto& arr = doc.Array(name);
            auto& out = lists[name];
            // Made anew for each list, so a cell may appear once in "bubble" and again in "sub" or
            // "down", but not twice in the same list.
            std::map<std::pair<int, int>, std::string> seen;
            for (size_t k = 0; k < doc.Size(arr); ++k) {
                const std::string at = std::string("/") + name + "/" + std::to_string(k);
                attempt([&] {
                    Read r{at, doc.Cell(doc.At(arr, k), name, k)};
                    // A cell off the grid is left out of the list, so the later rules neither
                    // judge it nor find it as a neighbour.
                    if (!IsValidPos(r.d.row, r.d.col)) {
                        fault(CellWhere(at, r.d), "cell outside the grid");
                        return;
                    }
                    auto [it, fresh] = seen.try_emplace({r.d.row, r.d.col}, at);
                    // A duplicate is reported but still kept, so its key is checked like any
                    // other.
                    if (!fresh) fault(CellWhere(at, r.d), "cell already listed at " + it->second);
                    out.push_back(std::move(r));
                });
            }
        });
    }

    // Maps a position to its cell for neighbour and overlay lookups. Of two cells at one position
    // the first wins, as try_emplace does not overwrite. The pointers refer into lists["bubble"],
    // which must not grow from here on.
    std::map<std::pair<int, int>, const BUBBLEDATA*> board;
    for (const Read& r : lists["bubble"]) board.try_emplace({r.d.row, r.d.col}, &r.d);
    auto keyAt = [&](int row, int col) -> const BUBBLEDATA* {
        auto it = board.find({row, col});
        return it == board.end() ? nullptr : it->second;
    };

    int elves = 0;
    bool topRow = false;
    for (const Read& r : lists["bubble"]) {
        // Noted before the wildcard is skipped, since a wildcard cell in row 0 also counts as a
        // top row bubble.
        if (r.d.row == 0) topRow = true;
        // The wildcard is not looked up as a "Bubble" row, so the key, elf and shape rules do not
        // apply to it.
        if (r.d.key == kWildcardKey) continue;
        if (!bubble.Has(r.d.key)) {
            fault(CellWhere(r.path, r.d), "key \"" + r.d.key + "\" is missing from \"Bubble\"");
            continue;
        }
        const int attr = CellInt(bubble, r.d.key, "attributes");
        // Only cells with i equal to 0 count, so an elf spread over seven cells adds one and not
        // seven.
        if ((attr == 100 || attr == 101) && r.d.i == 0) ++elves;
        if (CellInt(bubble, r.d.key, "shape") == 2) {
            // A seven-cell bubble is checked from both sides: the centre (i is 0) looks for its
            // six parts, and each part looks for a centre. Either test alone would miss a stray
            // part or an incomplete centre.
            if (r.d.i == 0) {
                const auto around = Around(r.d.row, r.d.col);
                int parts = 0;
                for (auto [rr, cc] : around) {
                    const BUBBLEDATA* n = keyAt(rr, cc);
                    if (n && n->key == r.d.key && n->i != 0) ++parts;
                }
                // A centre at the edge of the grid has fewer than six neighbours and therefore
                // fails.
                if (around.size() != 6 || parts != 6) {
                    fault(CellWhere(r.path, r.d), "seven-cell \"" + r.d.key +
                                                      "\" needs a hidden part (same key, i not 0) in all six "
                                                      "neighbouring cells, has " +
                                                      std::to_string(parts));
                }
            } else {
                bool centre = false;
                for (auto [rr, cc] : Around(r.d.row, r.d.col)) {
                    const BUBBLEDATA* n = keyAt(rr, cc);
                    centre |= n && n->key == r.d.key && n->i == 0;
                }
                if (!centre)
                    fault(CellWhere(r.path, r.d), "hidden part of \"" + r.d.key + "\" next to no centre");
            }
        }
    }
    if (!lists["bubble"].empty() && !topRow)
        fault("/bubble", "no bubble in row 0: the whole board would fall");

    for (const Read& r : lists["sub"]) {
        if (!InList(r.d.key, {"S", "L", "Suo", "YunDian", "Men", "Men1"})) {
            fault(CellWhere(r.path, r.d),
                  "\"" + r.d.key + "\" is not an overlay key (S, L, Suo, YunDian, Men, Men1)");
        }
        // Any listed bubble will do as the base, a wildcard or an unknown key included, because
        // only the position is looked up.
        if (!keyAt(r.d.row, r.d.col)) fault(CellWhere(r.path, r.d), "overlay on an empty cell");
    }
    for (const Read& r : lists["down"]) {
        if (!InList(r.d.key, {"MF1", "MF2", "MF3", "MF4"})) {
            fault(CellWhere(r.path, r.d), "\"" + r.d.key + "\" is not an underlay key (MF1..MF4)");
        }
        if (!keyAt(r.d.row, r.d.col)) fault(CellWhere(r.path, r.d), "underlay on an empty cell");
    }
    // One entry in "jysub" is enough to switch off the comparison of the goal with the trapped
    // elves.
    const bool fly = !lists["jysub"].empty();
    if (lists["jysub"].size() > 1) fault("/jysub", "more than one flying elf");
    // Only a goal that is too high is a fault: goal 3 with 2 trapped elves fails, goal 2 with 3
    // elves passes.
    if (!fly && goal > elves) {
        fault("/LevelType/Number", "goal of " + std::to_string(goal) + " elves but only " +
                                       std::to_string(elves) + " trapped elves on the board");
    }

    // The boss rules take plain pairs of JSON path and cell, because Read is local to this
    // function.
    std::vector<std::pair<std::string, BUBBLEDATA>> cells;
    for (const Read& r : lists["bubble"]) cells.emplace_back(r.path, r.d);
    CheckBoss(src, cells, faults);
    return faults;
}

// Returns the regular files of Data/level, including those with unexpected names, so that
// CheckContent can report them.
std::vector<std::string> LevelChecker::LevelFiles(const std::string& contentRoot) {
    namespace fs = std::filesystem;
    std::vector<std::pair<long long, std::string>> found;
    std::error_code ec;
    const fs::path dir = fs::path(contentRoot) / "Data" / "level";
    // With the error code overload a directory that cannot be opened yields no entries instead of
    // throwing; the caller then sees an empty list.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        long long n = 0;
        // Reads the digits after the six characters of "Level_", so "Level_12.txt" gives 12. Other
        // names keep 0 and sort first.
        if (name.rfind("Level_", 0) == 0) n = std::atoll(name.c_str() + 6);
        found.emplace_back(n, "Data/level/" + name);
    }
    // Pairs sort by number and then by name, which puts level 2 before level 10; plain name order
    // would not.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

// Builds the list of table names, parses each table, then runs the rules that span rows or tables
// on whatever was loaded. A rule whose tables did not load is skipped, as the failure is already
// among the faults.
std::vector<std::string> LevelChecker::CheckTables(const std::string& root) {
    const std::string previous = eng::Resources::Root();
    eng::Resources::SetRoot(root);
    std::vector<std::string> faults;
    std::vector<std::string> names = {"Language", "LanguageStyle_Simplified_Chinese", "LanguageLogin",
                                      "Audio"};
    DataManager& dm = DataManager::Instance();
    // The flag belongs to the shared DataManager, so its value is kept here and put back after the
    // loop.
    const bool googlePay = dm.bGooglePay;
    // Collects the catalogue names under both settings of the flag and keeps each name once, so
    // one run covers both sets.
    for (bool gp : {true, false}) {
        dm.bGooglePay = gp;
        for (const std::string& n : dm.CatalogueNames()) {
            // These groups are left out of the catalogue pass: the language tables to check are
            // named at the top, and "hua1".."hua5" and the twelve sign-in tables are added below.
            if (n.rfind("Language", 0) == 0 || n.rfind("hua", 0) == 0 || n.rfind("Signin_", 0) == 0) continue;
            if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
        }
    }
    dm.bGooglePay = googlePay;
    for (int k = 1; k <= 5; ++k) names.push_back("hua" + std::to_string(k));
    for (int m = 1; m <= 12; ++m) names.push_back(DataManager::SigninTableName(m));
    names.push_back(GuideScript::kStepTable);
    names.push_back(GuideScript::kHookTable);

    std::map<std::string, ConfigTable> loaded;
    for (const std::string& name : names) {
        const std::string src = "Data/" + name;
        auto file = eng::Resources::Resolve(src, {".txt", ".json"});
        std::optional<std::string> text = file ? eng::Resources::ReadFile(*file) : std::nullopt;
        if (!text) {
            faults.push_back(src + ": missing table");
            continue;
        }
        try {
            // Receives what the reader dropped while parsing; each item becomes a fault although
            // the table itself still counts as loaded.
            std::vector<std::string> dropped;
            eng::Log::Capture quiet;
            loaded[name] = TableReader::Parse(name, *text, src, &dropped);
            faults.insert(faults.end(), dropped.begin(), dropped.end());
        } catch (const TableError& e) {
            faults.push_back(e.what());
        }
    }
    for (std::string& f : CheckBossRewards(root)) faults.push_back(std::move(f));
    // The five tables are checked as a set, so all of them must have parsed. Testing with count
    // also avoids creating empty tables through operator[].
    if (loaded.count("hua1") && loaded.count("hua2") && loaded.count("hua3") && loaded.count("hua4") &&
        loaded.count("hua5")) {
        auto more =
            HuaTables::Check(loaded["hua1"], loaded["hua2"], loaded["hua3"], loaded["hua4"], loaded["hua5"]);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    if (loaded.count("SystemConfig")) {
        auto more = GiftRewards::Check(loaded["SystemConfig"]);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    if (loaded.count("Bubble")) {
        auto more = CheckBubbleTable(loaded["Bubble"], "Data/Bubble");
        faults.insert(faults.end(), more.begin(), more.end());
    }
    if (loaded.count("Language")) {
        const ConfigTable& lang = loaded["Language"];
        // Null when the style table did not load, which leaves out the style rule but keeps the
        // text rule for each key.
        const ConfigTable* style = loaded.count("LanguageStyle_Simplified_Chinese")
                                       ? &loaded["LanguageStyle_Simplified_Chinese"]
                                       : nullptr;
        for (const std::string& key : lang.Keys()) {
            if (key.empty()) continue;
            for (const char* col : {"English", "Simplified_Chinese"}) {
                const std::string* cell = lang.FindCell(key, col);
                if (!cell || cell->empty())
                    faults.push_back("Data/Language: row \"" + key + "\": no " + col + " text");
            }
            if (style && !style->Has(key)) {
                faults.push_back("Data/LanguageStyle_Simplified_Chinese: row \"" + key +
                                 "\": missing (\"Language\" has it)");
            }
        }
    }
    // The tutorial scripts: every cell readable, every text in both languages.
    if (loaded.count(GuideScript::kStepTable) && loaded.count(GuideScript::kHookTable)) {
        // The scripts are compiled only to collect faults; a null `lang` is passed when "Language"
        // did not load.
        const ConfigTable* lang = loaded.count("Language") ? &loaded["Language"] : nullptr;
        GuideScript::Compile(loaded[GuideScript::kStepTable], loaded[GuideScript::kHookTable], lang,
                             GuideBook::kPictures, faults);
    }
    eng::Resources::SetRoot(previous);
    return faults;
}

std::vector<std::string> LevelChecker::CheckContent(const std::string& root) {
    // Must come before SetRoot below: CheckTables restores the root it found, which would
    // otherwise undo the switch only by luck of the same value.
    std::vector<std::string> faults = CheckTables(root);
    const std::string previous = eng::Resources::Root();
    eng::Resources::SetRoot(root);

    // Starts as an empty table and stays so if parsing throws; level keys are then reported as
    // missing from "Bubble".
    ConfigTable bubble("Bubble");
    try {
        eng::Log::Capture quiet;
        bubble = TableReader::Parse("Bubble", eng::Resources::LoadText("Data/Bubble"), "Data/Bubble");
    } catch (const std::exception&) {
        // Already reported by the table check; levels are checked against an empty table.
    }
    const std::vector<std::string> files = LevelFiles(root);
    if (files.empty()) faults.push_back("Data/level: no level documents");
    for (const std::string& rel : files) {
        const std::string name = rel.substr(rel.rfind('/') + 1);
        std::string stem = name;
        for (const char* ext : {".txt", ".json"}) {
            const std::string e = ext;
            if (stem.size() > e.size() && stem.compare(stem.size() - e.size(), e.size(), e) == 0) {
                stem.resize(stem.size() - e.size());
            }
        }
        const long long n = name.rfind("Level_", 0) == 0 ? std::atoll(name.c_str() + 6) : 0;
        // Parsing the number ignores whatever follows the digits, so the name is rebuilt from the
        // number and compared. "Level_7" and "Level_7 copy" both give 7, yet at most one of them
        // can match. The upper bound is tested first so that the cast to int cannot overflow.
        if (n <= 0 || n > 2147483647LL || LevelDocument::FileName(static_cast<int>(n)) != stem) {
            faults.push_back(
                rel + ": not a name the level loader reads (level " + std::to_string(n) + " loads " +
                (n > 0 && n <= 2147483647LL ? LevelDocument::FileName(static_cast<int>(n)) : "nothing") +
                ")");
            continue;
        }
        auto text = eng::Resources::ReadFile((std::filesystem::path(root) / rel).string());
        if (!text) {
            faults.push_back(rel + ": cannot be read");
            continue;
        }
        // The relative path goes in as the source, so each fault line of the level starts with its
        // file.
        auto more = CheckLevel(rel, *text, bubble);
        faults.insert(faults.end(), more.begin(), more.end());
    }
    eng::Resources::SetRoot(previous);
    return faults;
}

}  // namespace hexpop
