/*
 * Reads hand-drawn pictures and letters from text and hands them out by name. Parse goes line by
 * line and is either between blocks, where it expects a heading, or inside one, where each line is
 * a row until "end". Rows are checked as they arrive, so a picture in the book fits the board's
 * alternating row widths and a letter has its fixed size. The first fault throws PlanError with
 * source and line.
 */
#include "PictureBook.h"

#include <sstream>

#include "HexGrid.h"
#include "LevelPlan.h"
#include "PlanText.h"

namespace levelgen {
namespace {

constexpr std::string_view kPictureCells = ".abcdex#*";

// Dropping '\r' lets files with Windows line endings parse. A blank string returns early because
// substr would throw on npos.
std::string Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace

PictureBook PictureBook::Read(const std::string& path) {
    return Parse(PlanText::Read(path), path);
}

PictureBook PictureBook::Parse(std::string_view text, const std::string& source) {
    PictureBook book;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    // Null between blocks, otherwise the rows being filled. Nothing is added to either map while
    // it is set, so the pointer stays good until "end".
    std::vector<std::string>* open = nullptr;
    bool letter = false;
    std::string name;
    int openLine = 0;
    auto where = [&](int line) { return source + ":" + std::to_string(line) + ": "; };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        if (!open) {
            // '#' starts a comment between blocks but is a cell inside one, so there the line must
            // stay whole.
            if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        }
        const std::string t = Trim(line);
        if (!open) {
            if (t.empty()) continue;
            std::istringstream words(t);
            std::string head, extra;
            words >> head >> name >> extra;
            if ((head != "picture" && head != "letter") || name.empty() || !extra.empty()) {
                throw PlanError(where(lineNo) + "expected \"picture NAME\" or \"letter X\"");
            }
            letter = head == "letter";
            // Pictures and letters are kept apart, so one of each may share a name.
            auto& into = letter ? book.letters_ : book.pictures_;
            if (into.count(name)) throw PlanError(where(lineNo) + head + " \"" + name + "\" is drawn twice");
            open = &into[name];
            openLine = lineNo;
            continue;
        }
        // Tested before the row is read; 'n' is not a valid cell, so no row can be mistaken for
        // it.
        if (t == "end") {
            if (open->empty()) throw PlanError(where(lineNo) + "\"" + name + "\" has no rows");
            if (letter && static_cast<int>(open->size()) != kLetterHeight) {
                // Names the heading's line, as the fault lies in the whole block and not in its
                // "end".
                throw PlanError(where(openLine) + "letter \"" + name + "\" has " +
                                std::to_string(open->size()) + " rows, not " + std::to_string(kLetterHeight));
            }
            open = nullptr;
            continue;
        }
        std::string cells;
        // Spaces are dropped, so a drawing may space out its cells and indent odd rows by half a
        // cell. A blank line inside a block becomes a row of no cells and is refused below.
        for (char ch : t)
            if (ch != ' ' && ch != '\t') cells += ch;
        const int row = static_cast<int>(open->size());
        if (letter) {
            if (static_cast<int>(cells.size()) != kLetterWidth ||
                cells.find_first_not_of("#.") != std::string::npos) {
                throw PlanError(where(lineNo) + "a letter row is five characters of '#' and '.'");
            }
        } else {
            // Rows count from 0 at the picture's top: row 0 needs 11 cells and row 1 needs 10.
            const int width = HexGrid::Width(row);
            if (static_cast<int>(cells.size()) != width) {
                throw PlanError(where(lineNo) + "row " + std::to_string(row) + " of \"" + name + "\" has " +
                                std::to_string(cells.size()) + " cells, not " + std::to_string(width));
            }
            if (const size_t bad = cells.find_first_not_of(kPictureCells); bad != std::string::npos) {
                throw PlanError(where(lineNo) + "'" + cells[bad] + "' is not a picture cell (" +
                                std::string(kPictureCells) + ")");
            }
        }
        open->push_back(cells);
    }
    // Points to the heading of the unclosed block, since the end of the text would not show which
    // one it was.
    if (open) throw PlanError(where(openLine) + "\"" + name + "\" has no end");
    return book;
}

// Returns null for an unknown name. The rows still belong to the book, so the pointer must not
// outlive it.
const std::vector<std::string>* PictureBook::Picture(const std::string& name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* PictureBook::Letter(const std::string& name) const {
    auto it = letters_.find(name);
    return it == letters_.end() ? nullptr : &it->second;
}

std::vector<std::string> PictureBook::PictureNames() const {
    std::vector<std::string> out;
    for (const auto& [n, rows] : pictures_) out.push_back(n);
    return out;
}

}  // namespace levelgen
