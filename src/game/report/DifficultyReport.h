#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/report/ReportLevel.h"

namespace hexpop {

// The difficulty report of a sweep of `hexpop autoplay`: what each player did on each level,
// the goals checked on it, written for a designer as DIR/index.html (one self-contained page:
// inline SVG charts, no scripts, nothing fetched) and DIR/levels.csv (a row per level). The
// same games give the same files.
class DifficultyReport {
public:
    static constexpr const char* kPage = "index.html";
    static constexpr const char* kTable = "levels.csv";
    // Chart sizes (SVG user units; the charts scale with the page).
    static constexpr double kChartWidth = 1200;
    static constexpr double kChartHeight = 320;
    static constexpr double kStarsTop = 3;

    // The report of `levels` (in order) played by `modes` over `seeds` seeds; `budgets` holds
    // each level's shots (0 when unknown), in the order of `levels`.
    DifficultyReport(const std::vector<int>& levels, const std::vector<int>& budgets,
                     std::vector<std::string> modes, int seeds);

    // Counts one game line of `hexpop autoplay` (lines of other levels are ignored).
    void Add(const nlohmann::json& game);
    // Adds marks found outside the games (the content goals).
    void AddMarks(const std::vector<ReportMark>& marks);
    // Checks the game goals; call once every game is in.
    void CheckGoals();

    const std::vector<ReportLevel>& levels() const { return levels_; }
    const std::vector<ReportMark>& marks() const { return marks_; }

    // levels.csv: a header row, then a row per level.
    std::string Csv() const;
    // index.html.
    std::string Html() const;
    // Writes both files into `dir` (made when missing); false with an error that names the
    // folder or file that could not be written.
    bool Write(const std::string& dir, std::string& error) const;

    // Level numbers as ranges ("1-30, 80001-80010"), for titles and messages.
    static std::string Ranges(const std::vector<int>& levels);

    // The columns of levels.csv with their meaning ("M_" columns repeat for every mode played).
    static const std::vector<std::pair<std::string, std::string>>& Columns();

private:
    std::string Charts() const;
    std::string GoalsSection() const;
    std::string MarksSection() const;
    std::string LevelsTable() const;
    std::string MarksOf(int level) const;

    std::vector<ReportLevel> levels_;
    std::vector<std::string> modes_;
    int seeds_;
    std::vector<ReportMark> marks_;
};

}  // namespace hexpop
