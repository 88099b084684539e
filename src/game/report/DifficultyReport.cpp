/*
 * Gathers the played games into one tally per level and player mode, attaches the marks of broken
 * goals and writes the result as a CSV table and a page. The constructor fixes the rows and the
 * modes, Add fills the tallies, and CheckGoals judges what has been added so far, so it belongs
 * after the last game and before Write. Marks are kept sorted by level and joined into the last
 * column of the table.
 */
#include "game/report/DifficultyReport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/data/MapLayout.h"
#include "game/report/CurveGoals.h"

namespace hexpop {

namespace {

std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// A CSV field: quoted when it holds a separator, a quote or a line break.
std::string Field(const std::string& s) {
    // Quotes inside a quoted field are doubled: a"b,c becomes "a""b,c".
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string Kind(const ReportLevel& l) {
    if (l.map > 0) return "map";
    // Only levels on no map get here, and the number alone separates them: 80000 and up are
    // bosses.
    return l.number >= 80000 ? "boss" : "challenge";
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test because buffered text may fail only when it is flushed. A failed open
    // leaves the stream in error as well, so one test covers both.
    out.close();
    if (out) return true;
    error = "cannot write " + path.string();
    return false;
}

}  // namespace

DifficultyReport::DifficultyReport(const std::vector<int>& levels, const std::vector<int>& budgets,
                                   std::vector<std::string> modes, int seeds)
    : modes_(std::move(modes)), seeds_(seeds) {
    for (size_t i = 0; i < levels.size(); ++i) {
        ReportLevel l;
        l.number = levels[i];
        l.map = MapLayout::MapOf(levels[i]);
        // Budgets pair with levels by position; a level without one gets 0.
        l.budget = i < budgets.size() ? budgets[i] : 0;
        // Indexing creates an empty tally, so a mode with no games yet is already present for the
        // level.
        for (const std::string& m : modes_) l.players[m];
        levels_.push_back(std::move(l));
    }
}

void DifficultyReport::Add(const nlohmann::json& game) {
    const auto level = game.find("level");
    const auto mode = game.find("mode");
    // The types are checked before get, which would throw on a wrong one. Such records, and those
    // of levels outside the report, are skipped silently.
    if (level == game.end() || !level->is_number_integer() || mode == game.end() || !mode->is_string())
        return;
    const int n = level->get<int>();
    const auto it =
        std::find_if(levels_.begin(), levels_.end(), [&](const ReportLevel& l) { return l.number == n; });
    if (it == levels_.end()) return;
    // A mode not named to the constructor still gets a tally here, and its faults can be marked,
    // but the table has no columns for it.
    it->players[mode->get<std::string>()].Add(game);
}

void DifficultyReport::AddMarks(const std::vector<ReportMark>& marks) {
    marks_.insert(marks_.end(), marks.begin(), marks.end());
    // Stable, so marks of one level stay in the order in which they were added, across calls too.
    std::stable_sort(marks_.begin(), marks_.end(),
                     [](const ReportMark& a, const ReportMark& b) { return a.level < b.level; });
}

void DifficultyReport::CheckGoals() {
    // Adds to the marks already held: a second call would list the same broken goals twice.
    AddMarks(CurveGoals::Check(levels_));
}

const std::vector<std::pair<std::string, std::string>>& DifficultyReport::Columns() {
    // The M_ entries stand for a group repeated per mode. Names and order must agree with the
    // header line that Csv builds.
    static const std::vector<std::pair<std::string, std::string>> columns = {
        {"level", "the level number"},
        {"map", "the map that holds it (1-26; 0 for a challenge or boss level)"},
        {"kind", "map, challenge or boss"},
        {"budget", "the shots its document gives (BallNumber)"},
        {"M_games", "games the player M played (M: win, human, lose or random, for each player of the run)"},
        {"M_wins", "games it won"},
        {"M_pass_rate", "percent of its games won"},
        {"M_stars", "mean stars of its won games"},
        {"M_shots", "mean shots fired in its won games"},
        {"M_shots_left", "mean shots left when it won (before the win bonus spends them)"},
        {"M_faults", "games that stopped with a fault (a hang, a crash, a level that does not end)"},
        {"marks", "the goals the level breaks, as rule: what was seen, separated by \" | \""},
    };
    return columns;
}

// Expects ascending numbers: 1, 2, 3, 7, 9, 10 becomes "1-3, 7, 9-10". An empty list gives an
// empty string.
std::string DifficultyReport::Ranges(const std::vector<int>& levels) {
    std::string out;
    for (size_t i = 0; i < levels.size();) {
        size_t j = i;
        while (j + 1 < levels.size() && levels[j + 1] == levels[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(levels[i]);
        if (j > i) out += "-" + std::to_string(levels[j]);
        // Continues after the run's last number, so no level is listed twice.
        i = j + 1;
    }
    return out;
}

std::string DifficultyReport::MarksOf(int level) const {
    std::string out;
    for (const ReportMark& m : marks_) {
        if (m.level != level) continue;
        if (!out.empty()) out += " | ";
        out += m.rule + ": " + m.detail;
    }
    return out;
}

std::string DifficultyReport::Csv() const {
    std::string s = "level,map,kind,budget";
    for (const std::string& m : modes_)
        for (const char* c : {"games", "wins", "pass_rate", "stars", "shots", "shots_left", "faults"})
            s += "," + m + "_" + c;
    s += ",marks\n";
    for (const ReportLevel& l : levels_) {
        s += std::to_string(l.number) + "," + std::to_string(l.map) + "," + Kind(l) + "," +
             std::to_string(l.budget);
        // Walks modes_ as the header loop does, which keeps the values under their names. A level
        // without a tally for the mode gets the values of an empty one.
        for (const std::string& m : modes_) {
            const auto it = l.players.find(m);
            const LevelTally t = it == l.players.end() ? LevelTally{} : it->second;
            s += "," + std::to_string(t.games) + "," + std::to_string(t.wins) + "," + Fixed(t.PassRate(), 1) +
                 "," + Fixed(t.MeanStars(), 2) + "," + Fixed(t.MeanShots(), 2) + "," +
                 Fixed(t.MeanSpare(), 2) + "," + std::to_string(t.faults);
        }
        // Mark texts can contain commas and quotes, so this column goes through Field.
        s += "," + Field(MarksOf(l.number)) + "\n";
    }
    return s;
}

bool DifficultyReport::Write(const std::string& dir, std::string& error) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code form reports failure without throwing. Its return value is not used, because
    // it is also false when the folder already exists.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot make the report folder " + dir + (ec ? ": " + ec.message() : ": not a folder");
        return false;
    }
    // The page is tried only after the table was written, so error describes the first failure.
    return WriteFile(fs::path(dir) / kTable, Csv(), error) && WriteFile(fs::path(dir) / kPage, Html(), error);
}

}  // namespace hexpop
