// The reading and checking of the map's five tables (MapTables::Parse).
#include <optional>
#include <string_view>

#include "game/map/MapTables.h"

namespace hexpop {
namespace {

// Cells that end a list: "0" or nothing.
bool Ends(const std::string* cell) {
    // A null cell, from an absent row or column, ends a list just like an empty one; it is tested
    // first because the other tests dereference it.
    return !cell || cell->empty() || *cell == "0";
}

bool Digits(std::string_view s) {
    // Six digits at most keep the value within 999999, so std::stoi below cannot overflow. Signs
    // and spaces fail the digit test.
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "x-y": two decimal whole numbers joined by "-".
std::optional<MapPoint> ParsePoint(std::string_view cell) {
    // Splits at the first dash: "120-340" gives {120, 340}. "-5-3" fails on its empty left part
    // and "1-2-3" on the dash left in its right part.
    const size_t dash = cell.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view xs = cell.substr(0, dash), ys = cell.substr(dash + 1);
    if (!Digits(xs) || !Digits(ys)) return std::nullopt;
    return MapPoint{std::stoi(std::string(xs)), std::stoi(std::string(ys))};
}

// The common start of a cell's fault; callers append a colon and the reason.
std::string Where(const ConfigTable& t, std::string_view row, std::string_view column) {
    return "Data/" + t.Name() + ": row \"" + std::string(row) + "\", column \"" + std::string(column) + "\"";
}

// A whole number from a cell, or a fault naming the cell.
std::optional<int> IntCell(const ConfigTable& t, const std::string& row, const char* column,
                           std::vector<std::string>& faults) {
    const std::string* cell = t.FindCell(row, column);
    int32_t v = 0;
    // An absent cell and an unreadable one give different messages, but both return nullopt with
    // exactly one fault added.
    if (!cell) {
        faults.push_back(Where(t, row, column) + ": missing");
        return std::nullopt;
    }
    if (!ParseDecimalInt(*cell, v)) {
        faults.push_back(Where(t, row, column) + ": \"" + *cell + "\" is not a whole number");
        return std::nullopt;
    }
    return v;
}

bool InPicture(MapPoint p, int map) {
    // `map` is 0-based. The picture's height follows from the map's level count, so the same y can
    // fit one map and not another.
    const int height = MapLayout::PictureHeight(MapLayout::kLevelsPerMap[map]);
    // Only the upper edges are tested, since ParsePoint accepts no sign and so yields no negative
    // number. A point on the edge counts as inside.
    return p.x <= MapLayout::kPictureWidth && p.y <= height;
}

std::string Text(MapPoint p) {
    return std::to_string(p.x) + "-" + std::to_string(p.y);
}

// One position cell of a list: its end ("0" or nothing), a fault (logged in `faults`), or a
// point.
enum class Cell { End, Bad, Point };
// `p` is written only when Cell::Point is returned. End adds no fault and Bad adds one, so callers
// can stop on either without reporting again.
Cell ReadPoint(const ConfigTable& t, const std::string& row, const std::string& column, MapPoint& p,
               std::vector<std::string>& faults) {
    const std::string* cell = t.FindCell(row, column);
    if (Ends(cell)) return Cell::End;
    const std::optional<MapPoint> point = ParsePoint(*cell);
    if (!point) {
        faults.push_back(Where(t, row, column) + ": \"" + *cell + "\" is no position (x-y)");
        return Cell::Bad;
    }
    p = *point;
    return Cell::Point;
}

bool Missing(const ConfigTable& t, std::vector<std::string>& faults) {
    // An empty table gives this single fault; callers return on true instead of reporting each row
    // as absent.
    if (!t.Empty()) return false;
    faults.push_back("Data/" + (t.Name().empty() ? std::string("(map table)") : t.Name()) + ": no rows");
    return true;
}

}  // namespace

void MapTables::ParseButtons(const ConfigTable& t, Parsed& out) {
    if (Missing(t, out.faults)) return;
    for (int m = 0; m < MapLayout::kMapCount; ++m) {
        const std::string column = "map" + std::to_string(m + 1);
        const int levels = MapLayout::kLevelsPerMap[m];
        std::vector<MapPoint>& buttons = out.buttons[m];
        // Runs to the most buttons a map can have, not to this map's level count, so that a button
        // too many is noticed.
        for (int i = 1; i <= MapLayout::kMostButtons; ++i) {
            const std::string row = std::to_string(i);
            MapPoint p;
            if (ReadPoint(t, row, column, p, out.faults) != Cell::Point) break;
            if (i > levels) {
                out.faults.push_back(Where(t, row, column) + ": a button past the map's " +
                                     std::to_string(levels) + " levels");
                // Stops at the first surplus button, which keeps the list no longer than the map's
                // level count.
                break;
            }
            // Reported but still added: a button's place in the list is its number, so leaving one
            // out would shift those after it.
            if (!InPicture(p, m))
                out.faults.push_back(Where(t, row, column) + ": " + Text(p) +
                                     " is outside the map's picture");
            buttons.push_back(p);
        }
        // Also follows a bad position. On a map of 20 levels with a broken row 8, the list ends at
        // 7 buttons and both the cell and the short count are reported.
        if (static_cast<int>(buttons.size()) < levels)
            out.faults.push_back("Data/" + t.Name() + ": column \"" + column +
                                 "\": " + std::to_string(buttons.size()) + " buttons for the map's " +
                                 std::to_string(levels) + " levels");
    }
}

void MapTables::ParseDots(const ConfigTable& t, Parsed& out) {
    if (Missing(t, out.faults)) return;
    for (int level = 1; level <= MapLayout::kLevelCount; ++level) {
        const std::string row = std::to_string(level);
        // Tested apart from the cells, because ReadPoint would take an absent row for a list that
        // simply ends.
        if (!t.Has(row)) {
            out.faults.push_back("Data/" + t.Name() + ": no row \"" + row + "\"");
            continue;
        }
        const int map = MapLayout::MapOfLevel(level);
        // LevelsBefore(map + 1) counts the levels up to and including this map, which is the
        // number of its last level: if the first map has 20 levels, level 20 is its last.
        const bool last = level == MapLayout::LevelsBefore(map + 1);
        std::vector<MapPoint> dots;
        for (int k = 1; k <= MapLayout::kDotsPerButton; ++k) {
            const std::string column = "Pos" + std::to_string(k);
            MapPoint p;
            if (ReadPoint(t, row, column, p, out.faults) != Cell::Point) break;
            if (last) {
                out.faults.push_back(Where(t, row, column) + ": the last level of a map leads to no button");
                // Leaves before the point is added, so the last level of a map keeps no dots.
                break;
            }
            if (!InPicture(p, map))
                out.faults.push_back(Where(t, row, column) + ": " + Text(p) +
                                     " is outside the map's picture");
            dots.push_back(p);
        }
        // Levels without dots get no entry; DotPositions answers them with the shared empty list.
        if (!dots.empty()) out.dots[level] = std::move(dots);
    }
}

void MapTables::ParseLevelRewards(const ConfigTable& icons, const ConfigTable& rewards, Parsed& out) {
    // Needs both tables. If both are empty only the first is reported, as the second test is then
    // not reached.
    if (Missing(icons, out.faults) || Missing(rewards, out.faults)) return;
    for (const std::string& row : icons.Keys()) {
        // The row with an empty key is the one a final line feed leaves, not a level.
        if (row.empty()) continue;
        int32_t level = 0;
        if (!ParseDecimalInt(row, level) || level < 1 || level > MapLayout::kLevelCount) {
            out.faults.push_back("Data/" + icons.Name() + ": row \"" + row + "\": not a level 1-600");
            continue;
        }
        LevelRewardRow r;
        // Collects the verdict instead of leaving at the first bad cell, so one parse reports the
        // faults of the whole row.
        bool ok = true;
        // Pairs each column with the field it fills, so both sprite names go through the same
        // check.
        for (auto [column, field] : {std::pair{"icon", &r.icon}, std::pair{"unicon", &r.unicon}}) {
            const std::string* cell = icons.FindCell(row, column);
            if (!cell || cell->empty()) {
                out.faults.push_back(Where(icons, row, column) + ": no sprite name");
                ok = false;
            } else {
                *field = *cell;
            }
        }
        if (!rewards.Has(row)) {
            out.faults.push_back("Data/" + rewards.Name() + ": no row \"" + row + "\" (\"" + icons.Name() +
                                 "\" lists the level)");
            // Without a reward row there are no cells to check, so one fault stands for them.
            continue;
        }
        const std::optional<int> code = IntCell(rewards, row, "RewardID", out.faults);
        const std::optional<int> count = IntCell(rewards, row, "RewardCount", out.faults);
        if (code && (*code < 1 || *code > kLastRewardCode)) {
            out.faults.push_back(Where(rewards, row, "RewardID") + ": " + std::to_string(*code) +
                                 " is no reward code");
            ok = false;
        }
        if (count && *count < 1) {
            out.faults.push_back(Where(rewards, row, "RewardCount") + ": " + std::to_string(*count) +
                                 " gives nothing");
            ok = false;
        }
        const std::string* remark = rewards.FindCell(row, "Remark");
        if (!remark || remark->empty()) {
            out.faults.push_back(Where(rewards, row, "Remark") + ": no text key");
            ok = false;
        }
        // `code` and `count` are tested too because a missing or unreadable number leaves `ok`
        // true. Past this line the three dereferences below have values: a null `remark` has
        // already cleared `ok`.
        if (!ok || !code || !count) continue;
        r.RewardID = *code;
        r.RewardCount = *count;
        r.Remark = *remark;
        out.levelRewards[level] = std::move(r);
    }
    // The reverse check: a reward whose level has no icon row is only reported, as the loop above
    // never read it.
    for (const std::string& row : rewards.Keys()) {
        if (!row.empty() && !icons.Has(row))
            out.faults.push_back("Data/" + rewards.Name() + ": row \"" + row + "\": the level is not in \"" +
                                 icons.Name() + "\", so its reward never shows");
    }
}

void MapTables::ParseMapRewards(const ConfigTable& t, Parsed& out) {
    if (Missing(t, out.faults)) return;
    // The file's last line feed gives the empty row every table ends with.
    const int rows = static_cast<int>(t.Size()) - (t.Has("") ? 1 : 0);
    // A wrong row count is reported but does not stop the parse; the rows are still looked up by
    // number.
    if (rows != kRewardRows)
        out.faults.push_back("Data/" + t.Name() + ": " + std::to_string(rows) + " rows, " +
                             std::to_string(kRewardRows) + " expected (three a map)");
    for (int n = 1; n <= MapLayout::kMapCount; ++n) {
        // Starts again for each map, so the first tier must need at least 1 star.
        int previous = 0;
        for (int tier = 1; tier <= kTiers; ++tier) {
            // Rows run map by map: map 5, tier 2 is (5 - 1) * 3 + 2 = row 14.
            const std::string row = std::to_string((n - 1) * kTiers + tier);
            if (!t.Has(row)) {
                out.faults.push_back("Data/" + t.Name() + ": no row \"" + row + "\"");
                continue;
            }
            MapRewardRow r;
            // Kept apart from out.faults so that the test below sees this row's faults alone.
            std::vector<std::string> faults;
            const std::optional<int> mapid = IntCell(t, row, "Mapid", faults);
            const std::optional<int> number = IntCell(t, row, "inumber", faults);
            const std::optional<int> star = IntCell(t, row, "iStar", faults);
            const std::optional<int> code = IntCell(t, row, "Reward", faults);
            const std::optional<int> count = IntCell(t, row, "RewardCount", faults);
            if (mapid && number && (*mapid != n || *number != tier))
                faults.push_back(Where(t, row, "Mapid") + ": map " + std::to_string(*mapid) + " tier " +
                                 std::to_string(*number) + ", map " + std::to_string(n) + " tier " +
                                 std::to_string(tier) + " expected");
            const int most = 3 * MapLayout::kLevelsPerMap[n - 1];
            // Thresholds must rise within a map. After a tier of 20 stars on a map with 60, the
            // next may need 21 to 60, and another 20 is a fault.
            if (star && (*star <= previous || *star > most))
                faults.push_back(Where(t, row, "iStar") + ": " + std::to_string(*star) + " is not between " +
                                 std::to_string(previous + 1) + " and the map's " + std::to_string(most) +
                                 " stars");
            if (code && (*code < 1 || *code > kLastRewardCode))
                faults.push_back(Where(t, row, "Reward") + ": " + std::to_string(*code) +
                                 " is no reward code");
            if (count && *count < 1)
                faults.push_back(Where(t, row, "RewardCount") + ": " + std::to_string(*count) +
                                 " gives nothing");
            // Taken even from a row that is about to be dropped, so the next tier is measured
            // against what the table says.
            if (star) previous = *star;
            // One fault drops the whole tier. A missing or unreadable cell is a fault too, so the
            // values dereferenced below exist.
            if (!faults.empty()) {
                out.faults.insert(out.faults.end(), faults.begin(), faults.end());
                continue;
            }
            r.Mapid = n;
            r.inumber = tier;
            r.iStar = *star;
            r.Reward = *code;
            r.RewardCount = *count;
            // Must match the key MapRewardTier builds.
            out.tiers[n * 10 + tier] = r;
        }
        // The level range stands in the map's third tier row: row 15 for map 5.
        const std::string last = std::to_string(n * kTiers);
        const std::string* range = t.FindCell(last, "mapnumber");
        // The absent row was already reported in the tier loop, so it gets no second fault here.
        if (!t.Has(last)) continue;
        const int first = MapLayout::LevelsBefore(n - 1) + 1, end = MapLayout::LevelsBefore(n);
        // The expected text comes from MapLayout; a first map of 20 levels wants "1!20". The cell
        // must equal it exactly, so spaces or another separator count as a fault.
        const std::string want = std::to_string(first) + "!" + std::to_string(end);
        if (!range || *range != want) {
            out.faults.push_back(Where(t, last, "mapnumber") + ": \"" + (range ? *range : std::string()) +
                                 "\", the map's levels are \"" + want + "\"");
            continue;
        }
        // Stores the computed numbers, which equal the cell's after the comparison, so the text is
        // never parsed.
        out.ranges[n] = {first, end};
    }
}

}  // namespace hexpop
