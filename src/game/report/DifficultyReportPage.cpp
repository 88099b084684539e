// The page of the difficulty report (index.html).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "game/data/MapLayout.h"
#include "game/report/CurveGoals.h"
#include "game/report/DifficultyReport.h"
#include "game/report/SvgChart.h"

namespace hexpop {

namespace {

struct Player {
    const char* mode;
    const char* name;
    const char* colour;
};
// The first entry doubles as the fallback of PlayerOf, so its place in the table matters; the
// order of the others does not.
constexpr Player kPlayers[] = {
    {"win", "win bot", "#1d4ed8"},
    {"human", "casual player", "#e76f51"},
    {"lose", "lose bot", "#6b7280"},
    {"random", "random bot", "#8b5cf6"},
};

// Rules a point of a player's curve is marked for.
const std::set<std::string> kCurveRules = {CurveGoals::kFirstMap,    CurveGoals::kLastMapsRule,
                                           CurveGoals::kFalls,       CurveGoals::kSawStart,
                                           CurveGoals::kEndsHardest, CurveGoals::kJump};

// A mode that is not in the table gets the first entry, so callers use the result without a check.
const Player& PlayerOf(const std::string& mode) {
    for (const Player& p : kPlayers)
        if (mode == p.mode) return p;
    return kPlayers[0];
}

std::string Fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

std::string E(const std::string& s) {
    return SvgChart::Escape(s);
}

// Chart units a map needs to be labelled "map N" rather than "N".
constexpr double kMapLabelWidth = 40;

// A tick step that gives about 20 ticks over `span` levels.
int TickStep(int span) {
    // The division drops the remainder, so a step passes while span is below 21 times the step:
    // 105 levels give 105 / 5 = 21, too many, then 105 / 10 = 10, so the step is 10.
    for (const int step : {1, 2, 5, 10, 25, 50, 100})
        if (span / step <= 20) return step;
    return 200;
}

// The class names are shared with the sections below: l aligns text cells left, bad tints the row
// of a level with marks, ok and no colour the results.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:24px;color:#222;max-width:1280px}"
    "table{border-collapse:collapse;font-size:13px}td,th{border:1px solid #ccc;padding:2px "
    "6px;text-align:right}"
    "th{background:#f3f3f3;text-align:left}td.l{text-align:left}tr.bad "
    "td{background:#fde8e8}.ok{color:#2a7d2a}"
    ".no{color:#c62828;font-weight:bold}svg{width:100%;height:auto;border:1px solid #eee;margin-bottom:12px}"
    "code{background:#f3f3f3;padding:0 3px}";

}  // namespace

// Draws the same levels three times, once per measure, each with one curve per mode. Levels off
// the maps are left out, as numbers such as 80001 would stretch the x axis.
std::string DifficultyReport::Charts() const {
    std::vector<const ReportLevel*> onMaps;
    for (const ReportLevel& l : levels_)
        if (l.map > 0) onMaps.push_back(&l);
    if (onMaps.empty()) return "<p>The report holds no map level, so it draws no curve.</p>\n";
    // The ends of the axis come from the first and last entry, so levels_ must be in ascending
    // order of number. The early return above keeps front() and back() off an empty vector.
    const int lo = onMaps.front()->number, hi = onMaps.back()->number;
    std::map<int, std::set<std::string>> marked;
    for (const ReportMark& m : marks_) marked[m.level].insert(m.rule);
    // Rounds the highest mean up to a multiple of the tick count, so the ticks fall on whole
    // values: a mean of 7.2 gives ceil(1.44) * 5 = 10 and ticks 2 apart. Starting at one multiple
    // keeps the range above zero when no player has shots left.
    double spareTop = SvgChart::kYTicks;
    for (const ReportLevel* l : onMaps)
        for (const auto& [mode, t] : l->players)
            spareTop = std::max(spareTop, std::ceil(t.MeanSpare() / SvgChart::kYTicks) * SvgChart::kYTicks);

    struct Plot {
        const char* title;
        const char* axis;
        double top;
        std::function<double(const LevelTally&)> value;
    };
    const Plot plots[] = {
        {"Pass rate", "games won (%)", 100, [](const LevelTally& t) { return t.PassRate(); }},
        {"Stars", "mean stars of the won games", kStarsTop,
         [](const LevelTally& t) { return t.MeanStars(); }},
        {"Shots left", "mean shots left at the win", spareTop,
         [](const LevelTally& t) { return t.MeanSpare(); }},
    };
    std::string s;
    for (const Plot& plot : plots) {
        // Half a level of room on both sides keeps the end points off the frame, and gives a
        // report of one level a range one wide.
        SvgChart chart(kChartWidth, kChartHeight, lo - 0.5, hi + 0.5, 0, plot.top);
        chart.SetTitle(plot.title);
        chart.SetAxisLabels("level", plot.axis);
        const int step = TickStep(hi - lo + 1);
        // Chart units per level, which decide whether a map has room for the long label: 600
        // levels give 1128 / 600 = 1.88, so a map of 20 levels gets 37.6 units, below 40, and
        // shows just its number.
        const double levelWidth = (kChartWidth - SvgChart::kLeft - SvgChart::kRight) / (hi - lo + 1);
        // Starts at the first multiple of step that is not below lo: for lo 31 and step 5, 35 / 5
        // * 5 = 35; for lo 30, 34 / 5 * 5 = 30.
        for (int x = (lo + step - 1) / step * step; x <= hi; x += step) chart.AddXTick(x, std::to_string(x));
        // A divider stands half a level before the map's first level, between two points. When the
        // report starts inside a map, the first divider moves up to lo so that it stays on the
        // chart.
        for (int map = MapLayout::MapOf(lo); map >= 1 && map <= MapLayout::MapOf(hi); ++map)
            chart.AddDivider(std::max(lo, MapLayout::FirstLevel(map)) - 0.5,
                             (MapLayout::LevelsOn(map) * levelWidth >= kMapLabelWidth ? "map " : "") +
                                 std::to_string(map));
        if (plot.top == 100) {
            const int firstEnd = MapLayout::FirstLevel(2) - 1;
            if (lo <= firstEnd)
                chart.AddBand(lo - 0.5, std::min(hi, firstEnd) + 0.5, CurveGoals::kFirstMapLow,
                              CurveGoals::kFirstMapHigh, "map 1: 90-100 %");
            const int lastStart = MapLayout::FirstLevel(MapLayout::kMaps - CurveGoals::kLastMaps + 1);
            if (hi >= lastStart)
                chart.AddBand(std::max(lo, lastStart) - 0.5, hi + 0.5, CurveGoals::kLastMapsLow,
                              CurveGoals::kLastMapsHigh, "last maps: 35-60 %");
        }
        for (const std::string& mode : modes_) {
            const Player& p = PlayerOf(mode);
            SvgChart::Series series{p.name, p.colour, {}};
            for (const ReportLevel* l : onMaps) {
                const LevelTally* t = l->Player(mode);
                // A skipped level leaves a hole, which the chart shows as a break in the line.
                // Where the scale does not end at 100, a level without a win is skipped too, since
                // its mean of 0 stands for no data and not for a low result.
                if (!t || (plot.top != 100 && t->wins == 0)) continue;
                const std::set<std::string>& rules = marked[l->number];
                // Which rules ring a point depends on the mode: the curve rules for the casual
                // player, kBestWins for the win bot. A game with a fault rings the point in any
                // mode.
                bool mark = false;
                if (mode == "human")
                    for (const std::string& r : rules) mark = mark || kCurveRules.count(r);
                if (mode == "win") mark = rules.count(CurveGoals::kBestWins) > 0;
                mark = mark || (t->faults > 0);
                const std::string tip = "level " + std::to_string(l->number) + " (map " +
                                        std::to_string(l->map) + "), " + p.name + ": " +
                                        Fixed(t->PassRate(), 0) + " % (" + std::to_string(t->wins) + " of " +
                                        std::to_string(t->games) + "), " + Fixed(t->MeanStars(), 1) +
                                        " stars, " + Fixed(t->MeanSpare(), 1) + " shots left";
                series.points.push_back({static_cast<double>(l->number), plot.value(*t), tip, mark});
            }
            chart.AddSeries(std::move(series));
        }
        s += "<h3>" + std::string(plot.title) + "</h3>\n" + chart.Svg();
    }
    return s;
}

// The results rest on marks_ alone, so they mean something only once AddMarks and CheckGoals have
// run; a rule without marks reads as met.
std::string DifficultyReport::GoalsSection() const {
    std::string s = "<table><tr><th>goal</th><th>rule</th><th>result</th></tr>\n";
    for (const CurveGoals::Rule& r : CurveGoals::Rules()) {
        // A set, since one level can hold several marks of one rule: marks on 12, 12 and 15 make
        // "broken on 2 levels".
        std::set<int> broken;
        for (const ReportMark& m : marks_)
            if (m.rule == r.id) broken.insert(m.level);
        s += "<tr><td class=\"l\">" + E(r.text) + "</td><td class=\"l\"><code>" + r.id + "</code></td><td>";
        s += broken.empty() ? "<span class=\"ok\">met</span>"
                            : "<span class=\"no\">broken on " + std::to_string(broken.size()) +
                                  (broken.size() == 1 ? " level" : " levels") + "</span>";
        s += "</td></tr>\n";
    }
    return s +
           "</table>\n<p>A map's rules are checked on the maps the report holds whole; the curve's rules "
           "need the casual player (<code>--mode human</code>).</p>\n";
}

std::string DifficultyReport::MarksSection() const {
    if (marks_.empty()) return "<p class=\"ok\">No level breaks a goal.</p>\n";
    std::string s = "<table><tr><th>level</th><th>rule</th><th>what was seen</th></tr>\n";
    for (const ReportMark& m : marks_) {
        const std::string level = m.level == 0 ? "content" : std::to_string(m.level);
        // Level 0 stands for the content as a whole and has no row to link to; the other links
        // rely on the row ids that LevelsTable writes.
        const std::string link = m.level == 0 ? level : "<a href=\"#level-" + level + "\">" + level + "</a>";
        s += "<tr><td>" + link + "</td><td class=\"l\"><code>" + m.rule + "</code></td><td class=\"l\">" +
             E(m.detail) + "</td></tr>\n";
    }
    return s + "</table>\n";
}

std::string DifficultyReport::LevelsTable() const {
    std::string s = "<table><tr><th>level</th><th>map</th><th>shots</th>";
    // Each mode takes five columns. The header, the empty cells of a level not played and the
    // filled cells must agree on that number, or the later columns shift.
    for (const std::string& mode : modes_)
        s += "<th>" + std::string(PlayerOf(mode).name) +
             ": won</th><th>stars</th><th>shots used</th>"
             "<th>shots left</th><th>faults</th>";
    s += "<th>goals broken</th></tr>\n";
    for (const ReportLevel& l : levels_) {
        const std::string marks = MarksOf(l.number);
        s += "<tr id=\"level-" + std::to_string(l.number) + "\"" + (marks.empty() ? "" : " class=\"bad\"") +
             "><td>" + std::to_string(l.number) + "</td><td>" + (l.map > 0 ? std::to_string(l.map) : "-") +
             "</td><td>" + std::to_string(l.budget) + "</td>";
        for (const std::string& mode : modes_) {
            const LevelTally* t = l.Player(mode);
            if (!t) {
                s += "<td></td><td></td><td></td><td></td><td></td>";
                continue;
            }
            // A faulted game counts in games but not in wins, so it lowers the rate; the means
            // cover won games and read 0.0 when there are none.
            s += "<td>" + Fixed(t->PassRate(), 0) + " % (" + std::to_string(t->wins) + "/" +
                 std::to_string(t->games) + ")</td><td>" + Fixed(t->MeanStars(), 1) + "</td><td>" +
                 Fixed(t->MeanShots(), 1) + "</td><td>" + Fixed(t->MeanSpare(), 1) + "</td><td>" +
                 std::to_string(t->faults) + "</td>";
        }
        s += "<td class=\"l\">" + E(marks) + "</td></tr>\n";
    }
    return s + "</table>\n";
}

std::string DifficultyReport::Html() const {
    std::vector<int> numbers;
    for (const ReportLevel& l : levels_) numbers.push_back(l.number);
    const std::string range = Ranges(numbers);
    std::string players;
    for (const std::string& mode : modes_)
        players += (players.empty() ? "" : ", ") + std::string(PlayerOf(mode).name);
    std::string s =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>Level difficulty, "
        "levels " +
        range + "</title>\n<style>" + kStyle + "</style></head><body>\n";
    s += "<h1>Level difficulty</h1>\n<p>" + std::to_string(levels_.size()) + " levels (" + range + "), " +
         std::to_string(seeds_) + " seeds a level, played by: " + E(players) +
         ". A level's difficulty is the casual player's pass rate. Hover a point for its figures.</p>\n";
    s += "<h2>Goals</h2>\n" + GoalsSection();
    s += "<h2>Curves</h2>\n<p>Dashed lines are map boundaries; shaded bands are the goals' pass rates; a "
         "ringed point breaks a goal.</p>\n" +
         Charts();
    s += "<h2>Levels that break a goal</h2>\n" + MarksSection();
    // The link is relative, so it needs both files in one folder, which is where Write puts them.
    s += "<h2>Levels</h2>\n<p>The same table is <a href=\"" + std::string(kTable) + "\">" + kTable +
         "</a>.</p>\n" + LevelsTable();
    s += "<h2>Columns of " + std::string(kTable) + "</h2>\n<table>\n";
    for (const auto& [name, text] : Columns())
        s += "<tr><td class=\"l\"><code>" + E(name) + "</code></td><td class=\"l\">" + E(text) +
             "</td></tr>\n";
    return s + "</table>\n</body></html>\n";
}

}  // namespace hexpop
