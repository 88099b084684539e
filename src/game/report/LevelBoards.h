#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/report/ReportLevel.h"

namespace hexpop {

// The content goals of the difficulty report: every level of the report passes the levels
// check, and no two of them are the same board.
class LevelBoards {
public:
    // The document of a level under the content root, as the loader finds it; nothing when the
    // level has none.
    static std::optional<std::string> DocumentPath(const std::string& contentRoot, int level);
    // The board of a level document: every cell of its cell lists ("bubble", "sub", "jysub",
    // "down") in one canonical order, so that two documents give the same text exactly when
    // they lay out the same cells. Throws LevelError for a document that cannot be read.
    static std::string Fingerprint(const std::string& text, const std::string& source);
    // The shots a level document gives ("BallNumber"); 0 when it cannot be read.
    static int Budget(const std::string& text, const std::string& source);
    // The marks of the content goals for `levels`: the levels check's faults of their documents
    // (and of the tables, as level 0), and every level whose board an earlier one has.
    static std::vector<ReportMark> Check(const std::string& contentRoot, const std::vector<int>& levels);
};

}  // namespace hexpop
