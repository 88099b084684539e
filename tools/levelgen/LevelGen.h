#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Calibration.h"
#include "GeneratedLevel.h"
#include "LevelPlan.h"
#include "PictureBook.h"
#include "game/data/ConfigTable.h"

namespace levelgen {

// A generated level document.
struct Document {
    int level = 0;
    std::string file;  // "Level_57_1.txt": the name the game's loader reads
    std::string text;
    GeneratedLevel board;
    int shots = 0;
};

// The generator: the planned levels' documents, from the plan, the picture book, the win bot's
// calibration and the "Bubble" table every document is checked against (with the game's own
// level checker).
class LevelGen {
public:
    struct Options {
        std::vector<std::pair<int, int>> ranges;  // the levels to make (empty: all)
        int ample = 0;             // > 0: this budget and placeholder stars, for the bot's first games
        bool provisional = false;  // entries without stars get placeholder stars
    };

    LevelGen(Plan plan, PictureBook book, Calibration calibration, hexpop::ConfigTable bubble)
        : plan_(std::move(plan)),
          book_(std::move(book)),
          cal_(std::move(calibration)),
          bubble_(std::move(bubble)) {}

    // Every planned level in the options' range; throws PlanError at the first fault.
    std::vector<Document> Make(const Options& options) const;
    // The shot budget of a level from its measured need: need + slack (a count, or a share of
    // the need rounded up); a challenge level's is the chain's: the four largest needs of the
    // challenge levels + slack.
    int Budget(const LevelPlan& level) const;
    // The faults of `dir` (a folder of level documents) against what the plan makes: files that
    // are missing or differ.
    std::vector<std::string> Verify(const std::vector<Document>& docs, const std::string& dir) const;
    // One line of JSON per document for the calibration script.
    static std::string Info(const Document& doc, const LevelPlan& level);

    const Plan& plan() const { return plan_; }

private:
    const Measured& Calibrated(const LevelPlan& level) const;

    Plan plan_;
    PictureBook book_;
    Calibration cal_;
    hexpop::ConfigTable bubble_;
};

}  // namespace levelgen
