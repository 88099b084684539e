/*
 * Finds level documents on disk and compares their boards. Check first takes the faults of the
 * levels check, keeping those of the wanted levels and those tied to no level. It then reads each
 * level's document and reduces its cells to a text that serves as a map key, so equal boards meet
 * in one entry. Budget stands apart from that path and reads a single number from a document.
 */
#include "game/report/LevelBoards.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/data/LevelChecker.h"
#include "game/data/LevelDocument.h"
#include "game/report/CurveGoals.h"

namespace hexpop {

namespace {

constexpr const char* kCellLists[] = {"bubble", "sub", "jysub", "down"};
constexpr const char* kLevelPrefix = "Data/level/Level_";

}  // namespace

std::optional<std::string> LevelBoards::DocumentPath(const std::string& contentRoot, int level) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(contentRoot) / "Data" / "level" / LevelDocument::FileName(level);
    std::error_code ec;
    // The bare name is tried first, and the first regular file wins. With ec, a file system error
    // counts as not found instead of throwing.
    for (const char* ext : {"", ".txt", ".json"}) {
        fs::path p = base;
        p += ext;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
}

std::string LevelBoards::Fingerprint(const std::string& text, const std::string& source) {
    const JsonDocument json = LevelDocument::Parse(text, source);
    const LevelDocument doc(json, source);
    std::string out;
    for (const char* list : kCellLists) {
        std::vector<BUBBLEDATA> cells;
        doc.ReadCells(list, cells);
        // Compares each field that is written below, so the order of the cells in the document has
        // no effect on the text.
        std::sort(cells.begin(), cells.end(), [](const BUBBLEDATA& a, const BUBBLEDATA& b) {
            return std::tie(a.row, a.col, a.key, a.s, a.i) < std::tie(b.row, b.col, b.key, b.s, b.i);
        });
        out += list;
        for (const BUBBLEDATA& c : cells)
            out += ";" + std::to_string(c.row) + "," + std::to_string(c.col) + "," + c.key + "," +
                   std::to_string(c.s) + "," + std::to_string(c.i);
        out += "\n";
    }
    return out;
}

int LevelBoards::Budget(const std::string& text, const std::string& source) {
    try {
        const JsonDocument json = LevelDocument::Parse(text, source);
        const LevelDocument doc(json, source);
        return doc.Number(doc.Root(), "BallNumber", "");
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<ReportMark> LevelBoards::Check(const std::string& contentRoot, const std::vector<int>& levels) {
    std::vector<ReportMark> marks;
    std::map<int, bool> wanted;
    for (const int l : levels) wanted[l] = true;
    for (const std::string& fault : LevelChecker().CheckContent(contentRoot)) {
        if (fault.rfind(kLevelPrefix, 0) != 0) {
            marks.push_back({0, CurveGoals::kLevelsCheck, fault});
            continue;
        }
        // atoi stops at the first character that is not a digit, so a text starting with
        // "Data/level/Level_12." gives 12.
        const int level = std::atoi(fault.c_str() + std::char_traits<char>::length(kLevelPrefix));
        if (wanted.count(level)) marks.push_back({level, CurveGoals::kLevelsCheck, fault});
    }
    std::map<std::string, int> boards;
    for (const int l : levels) {
        const std::optional<std::string> path = DocumentPath(contentRoot, l);
        const std::optional<std::string> text = path ? eng::Resources::ReadFile(*path) : std::nullopt;
        if (!text) continue;
        try {
            const std::string board = Fingerprint(*text, "Data/level/" + LevelDocument::FileName(l));
            // try_emplace keeps an existing entry, so if levels 5, 9 and 12 share a board, 9 and
            // 12 both name 5. A level listed twice would match itself, so levels must not repeat.
            const auto [it, fresh] = boards.try_emplace(board, l);
            if (!fresh)
                marks.push_back(
                    {l, CurveGoals::kSameBoard, "the same board as level " + std::to_string(it->second)});
        } catch (const std::exception&) {
            // The levels check names what is wrong with the document.
        }
    }
    // Puts the marks of level 0 first; being stable, it keeps a level's check faults ahead of its
    // same-board mark.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const ReportMark& a, const ReportMark& b) { return a.level < b.level; });
    return marks;
}

}  // namespace hexpop
