/*
 * Turns the text of a level plan into checked LevelPlan records, throwing PlanError at the first
 * fault. Parse walks the lines once and keeps two tables of raw values: one for the whole plan and
 * one for the current map or challenge section. A level line copies the section's table, lays its
 * own pairs over it and hands the result to Resolve, which checks and converts the values. Line
 * order matters: a defaults line reaches only the levels below it. Each raw value carries the line
 * that set it, so a bad default is reported where it was written.
 */
#include "PlanReader.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "PlanText.h"

namespace levelgen {
namespace {

// Both ends are allowed values. Placer::ColourKey uses the colour as an index into a five-letter
// string, so the upper bound cannot rise without extending that string.
constexpr int kMinColours = 3, kMaxColours = 5;
constexpr int kMinRows = 4, kMaxRows = 60;
constexpr int kMaxSlack = 60;
constexpr int kMaxSlackPercent = 300;
constexpr int kMaxGoal = 12;
// Caps plain counts in kinds, over and under; shares are capped at 100 percent instead.
constexpr int kMaxCount = 60;

// Set refuses a key that is not listed here, so a new key needs an entry here as well as code in
// Resolve that reads it.
const std::set<std::string> kKeys = {"shape", "style", "colours", "rows",   "goal", "kinds",
                                     "over",  "under", "gang",    "slack",  "seed", "wall",
                                     "clump", "noise", "group",   "elfzone"};
const std::set<std::string> kStyles = {"clumps", "stripes", "vertical", "diagonal",
                                       "zigzag", "blocks",  "picture"};
const std::set<std::string> kShapes = {"pyramid", "steps",  "diamond", "columns", "hanging", "ring",
                                       "rings",   "letter", "picture", "zigzag",  "wall",    "cage",
                                       "blocks",  "waves",  "arch",    "fortress"};
// Board kinds the generator places (besides the colours and the goal's elves); "mirror" and
// "changer" take the colour of their cell.
const std::set<std::string> kBoardKinds = {
    "Stone", "Air",  "Spike", "GD",   "Ice",  "Bonus", "ElfBall", "Pop", "Eat",  "Add3",   "Cut3",
    "Thorn", "RS",   "Huo",   "Dian", "Bing", "Mu",    "Zha",     "BBB", "Jian", "Ling",   "Dye",
    "GR",    "Fill", "Big",   "F",    "G",    "H",     "I",       "J",   "K",    "mirror", "changer"};
// "L" also needs a "Suo" amount above zero. That rule is kept by Placer::PlaceOver, because a
// share becomes a count only once the layout is known.
const std::set<std::string> kOverKinds = {"S", "L", "Suo", "YunDian", "Men", "Men1"};
const std::set<std::string> kUnderKinds = {"MF1", "MF2", "MF3", "MF4"};
const std::set<std::string> kWallKinds = {"Stone", "Spike", "Ice", "Air", "F", "G", "H", "I", "J", "K"};

std::string Where(const std::string& source, int line) {
    return source + ":" + std::to_string(line) + ": ";
}

bool ToInt(std::string_view s, int& out) {
    return PlanText::ToInt(s, out);
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece. The pieces
// are views into `s`, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // `<=` lets a separator at the very end yield a last empty piece: for "a," start becomes 2,
    // equal to the size, and "" is added before the break.
    while (start <= s.size()) {
        const size_t at = s.find(sep, start);
        const size_t end = at == std::string_view::npos ? s.size() : at;
        out.push_back(s.substr(start, end - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

std::vector<std::string_view> Words(std::string_view s) {
    return PlanText::Words(s);
}

// Accepts "1-20" or, for a single level, "7-7"; "7" and "20-1" fail. `a` can already be
// overwritten when the result is false, so a caller must not go on with it.
bool ParseRange(std::string_view s, int& a, int& b) {
    const size_t dash = s.find('-');
    if (dash == std::string_view::npos) return false;
    return ToInt(s.substr(0, dash), a) && ToInt(s.substr(dash + 1), b) && a >= 1 && b >= a;
}

// "Stone:4,Huo:2,S:10%" into amounts of the kinds `allowed`.
std::vector<Amount> Amounts(const std::string& value, const std::set<std::string>& allowed,
                            const std::string& key, const std::string& where) {
    std::vector<Amount> out;
    // An empty value is refused by Set, so "none" is how a level drops a list it would inherit
    // from the defaults.
    if (value == "none") return out;
    // A trailing comma is a fault: its empty last item has no colon.
    for (std::string_view item : Split(value, ',')) {
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) {
            throw PlanError(where + key + ": \"" + std::string(item) +
                            "\" is not KIND:COUNT or KIND:PERCENT%");
        }
        Amount a;
        a.key = std::string(item.substr(0, colon));
        std::string_view n = item.substr(colon + 1);
        if (!allowed.count(a.key)) throw PlanError(where + key + ": unknown kind \"" + a.key + "\"");
        // A repeat must not get through: PlaceOver, for one, keeps just the last amount it sees
        // for "L" and "Suo".
        if (std::any_of(out.begin(), out.end(), [&](const Amount& o) { return o.key == a.key; })) {
            throw PlanError(where + key + ": \"" + a.key + "\" is listed twice");
        }
        // For "S:10%" the sign is cut off, 10 is parsed and stored as a percent; "Huo:2" is stored
        // as a count. Zero is accepted for both.
        a.isShare = !n.empty() && n.back() == '%';
        if (a.isShare) n.remove_suffix(1);
        int v = 0;
        if (!ToInt(n, v) || v < 0 || (a.isShare ? v > 100 : v > kMaxCount)) {
            throw PlanError(where + key + ": bad amount \"" + std::string(item) + "\" (a count up to " +
                            std::to_string(kMaxCount) + " or a percent up to 100%)");
        }
        (a.isShare ? a.percent : a.count) = v;
        out.push_back(std::move(a));
    }
    return out;
}

}  // namespace

// The result points into `levels`, so it must not be used after the plan is gone or its levels
// change. Parse refuses repeated levels, so the first match is the only one in a parsed plan.
const LevelPlan* Plan::Find(int level) const {
    for (const LevelPlan& p : levels) {
        if (p.level == level) return &p;
    }
    return nullptr;
}

Plan PlanReader::Read(const std::string& path) {
    return Parse(PlanText::Read(path), path);
}

// A later pair replaces the earlier value whole: kinds=Huo:2 on a level discards the default kinds
// list instead of adding to it. Only the key is checked here; the value is checked when a level
// that still carries it is resolved.
void PlanReader::Set(Values& into, std::string_view words, const std::string& where, int line) {
    for (std::string_view w : Words(words)) {
        const size_t eq = w.find('=');
        if (eq == std::string_view::npos || eq == 0 || eq + 1 == w.size()) {
            throw PlanError(where + "\"" + std::string(w) + "\" is not KEY=VALUE");
        }
        const std::string key(w.substr(0, eq));
        if (!kKeys.count(key)) throw PlanError(where + "unknown key \"" + key + "\"");
        into[key] = {std::string(w.substr(eq + 1)), line};
    }
}

// `values` is the finished merge of defaults and the level's own pairs. Faults tied to no single
// value, such as a missing key, are reported at the level's own line.
LevelPlan PlanReader::Resolve(int level, int line, int map, const Values& values, const std::string& source) {
    LevelPlan p;
    p.level = level;
    p.line = line;
    p.map = map;
    const std::string here = Where(source, line);
    auto value = [&](const char* key) -> const std::pair<std::string, int>* {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    };
    auto required = [&](const char* key) -> const std::pair<std::string, int>& {
        const auto* v = value(key);
        if (!v) throw PlanError(here + "level " + std::to_string(level) + " has no " + key);
        return *v;
    };
    // The line that gave the value (a default's own line) is the one a fault names.
    auto number = [&](const char* key, int lo, int hi, int fallback, bool mandatory) {
        // The fallback is returned without a range check. Mandatory keys can pass 0 for it, since
        // `required` throws before it could be used.
        const auto* v = mandatory ? &required(key) : value(key);
        if (!v) return fallback;
        int n = 0;
        if (!ToInt(v->first, n) || n < lo || n > hi) {
            throw PlanError(Where(source, v->second) + key + ": \"" + v->first + "\" is not a number " +
                            std::to_string(lo) + ".." + std::to_string(hi));
        }
        return n;
    };

    const auto& shape = required("shape");
    // Only the first colon splits: "letter:X" gives shape "letter" with argument "X", while "ring"
    // has no colon, so substr takes the whole word.
    const size_t colon = shape.first.find(':');
    p.shape = shape.first.substr(0, colon);
    if (colon != std::string::npos) p.shapeArg = shape.first.substr(colon + 1);
    if (!kShapes.count(p.shape))
        throw PlanError(Where(source, shape.second) + "unknown shape \"" + p.shape + "\"");
    if ((p.shape == "letter" || p.shape == "picture") && p.shapeArg.empty()) {
        throw PlanError(Where(source, shape.second) + "shape " + p.shape + " needs a name (" + p.shape +
                        ":NAME)");
    }
    if (const auto* s = value("style")) {
        if (!kStyles.count(s->first))
            throw PlanError(Where(source, s->second) + "unknown style \"" + s->first + "\"");
        p.style = s->first;
    }
    p.colours = number("colours", kMinColours, kMaxColours, 0, true);
    p.rows = number("rows", kMinRows, kMaxRows, 0, true);
    {
        const auto& slack = required("slack");
        // A copy, so that cutting the percent sign leaves the original text for the error message.
        std::string v = slack.first;
        p.slackShare = !v.empty() && v.back() == '%';
        if (p.slackShare) v.pop_back();
        if (!ToInt(v, p.slack) || p.slack < 0 || p.slack > (p.slackShare ? kMaxSlackPercent : kMaxSlack)) {
            throw PlanError(Where(source, slack.second) + "slack: \"" + slack.first +
                            "\" is not a count 0.." + std::to_string(kMaxSlack) +
                            " or a percent of the need 0.." + std::to_string(kMaxSlackPercent) + "%");
        }
    }
    p.seed = number("seed", 0, 1000000, 0, false);
    p.clump = number("clump", 0, 100, 50, false);
    p.noise = number("noise", 0, 100, 15, false);
    p.group = number("group", 3, 40, 6, false);
    p.elfzone = number("elfzone", 10, 100, 40, false);

    const auto& goal = required("goal");
    const std::string goalWhere = Where(source, goal.second) + "goal: ";
    // Must match exactly: "fly:1" falls to the other branch and is refused as an unknown goal.
    if (goal.first == "fly") {
        p.goal = GoalKind::Fly;
        p.goalCount = 1;
    } else {
        const size_t c = goal.first.find(':');
        const std::string kind = goal.first.substr(0, c);
        if (kind != "elves" && kind != "bigelves") {
            throw PlanError(goalWhere + "\"" + goal.first + "\" is not elves:N, bigelves:N or fly");
        }
        p.goal = kind == "elves" ? GoalKind::Elves : GoalKind::BigElves;
        // The missing colon is tested first: npos + 1 wraps to 0, which would parse the whole word
        // as the count.
        if (c == std::string::npos || !ToInt(std::string_view(goal.first).substr(c + 1), p.goalCount) ||
            p.goalCount < 1 || p.goalCount > kMaxGoal) {
            throw PlanError(goalWhere + "\"" + goal.first + "\" needs a count 1.." +
                            std::to_string(kMaxGoal));
        }
    }

    const auto& gang = required("gang");
    // This check must come before the digits are converted below. Index 2 is barrel 3: "10010"
    // sets barrels 1 and 4.
    if (gang.first.size() != 5 || gang.first.find_first_not_of("01") != std::string::npos ||
        gang.first[2] != '0') {
        throw PlanError(Where(source, gang.second) + "gang: \"" + gang.first +
                        "\" is not five digits 0/1 for the barrels 1..5 (barrel 3 is always 0)");
    }
    for (int k = 0; k < 5; ++k) p.gang[k] = gang.first[k] - '0';

    if (const auto* v = value("kinds"))
        p.kinds = Amounts(v->first, kBoardKinds, "kinds", Where(source, v->second));
    if (const auto* v = value("over"))
        p.over = Amounts(v->first, kOverKinds, "over", Where(source, v->second));
    if (const auto* v = value("under"))
        p.under = Amounts(v->first, kUnderKinds, "under", Where(source, v->second));
    p.wall = "Stone";
    if (const auto* v = value("wall")) {
        if (!kWallKinds.count(v->first)) {
            throw PlanError(Where(source, v->second) + "wall: \"" + v->first +
                            "\" is not a kind walls are made of");
        }
        p.wall = v->first;
    }
    // The fault lies in the combination of goal and section, so the message names the level's
    // line.
    if (p.goal == GoalKind::Fly && p.challenge()) {
        throw PlanError(here + "a challenge level cannot be a flying-elf level");
    }
    return p;
}

Plan PlanReader::Parse(std::string_view text, const std::string& source) {
    Plan plan;
    plan.source = source;
    Values base, current;
    bool seenMap = false, seenSeed = false;
    int map = 0, mapFirst = 0, mapLast = 0;
    bool challenge = false;
    std::map<int, int> seen;  // level -> line
    int lineNo = 0;
    // Split keeps blank lines, so the count matches the line numbers in the file.
    for (std::string_view rawLine : Split(text, '\n')) {
        ++lineNo;
        std::string_view line = rawLine;
        // The cut applies anywhere in the line, so no value can contain '#'.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        const std::string here = Where(source, lineNo);
        const std::string_view head = words[0];
        const std::string_view rest = line.substr(line.find(head) + head.size());
        // This statement seeds the whole plan and takes a 64-bit number; the seed= key belongs to
        // a level and stops at 1000000.
        if (head == "seed") {
            if (words.size() != 2 || seenSeed) throw PlanError(here + "seed takes one number, once");
            uint64_t s = 0;
            const char* end = words[1].data() + words[1].size();
            auto [p, ec] = std::from_chars(words[1].data(), end, s);
            // The second test refuses trailing characters, as in "12x"; the first catches signs
            // and numbers too large for 64 bits.
            if (ec != std::errc() || p != end)
                throw PlanError(here + "seed: \"" + std::string(words[1]) + "\" is not a number");
            plan.seed = s;
            seenSeed = true;
        } else if (head == "defaults") {
            // With colours=4 before the first map and colours=5 inside one, levels below the
            // second line get 5 until the next map or challenge line brings back 4.
            Set(seenMap ? current : base, rest, here, lineNo);
            if (!seenMap) current = base;
        } else if (head == "map" || head == "challenge") {
            const bool isMap = head == "map";
            if (words.size() != (isMap ? 3u : 2u)) {
                throw PlanError(here + (isMap ? "map takes a number and a range: map M A-B"
                                              : "challenge takes a range: challenge A-B"));
            }
            // Map 0 is refused because a challenge section uses it as its own map number.
            if (isMap && (!ToInt(words[1], map) || map < 1))
                throw PlanError(here + "map: bad number \"" + std::string(words[1]) + "\"");
            if (!ParseRange(words.back(), mapFirst, mapLast)) {
                throw PlanError(here + "\"" + std::string(words.back()) + "\" is not a range A-B");
            }
            challenge = !isMap;
            if (challenge) map = 0;
            seenMap = true;
            current = base;
        } else {
            int level = 0;
            if (!ToInt(head, level) || level < 1)
                throw PlanError(here + "\"" + std::string(head) + "\" is not a level number or a statement");
            if (!seenMap) throw PlanError(here + "level " + std::to_string(level) + " comes before any map");
            if (level < mapFirst || level > mapLast) {
                throw PlanError(
                    here + "level " + std::to_string(level) + " is outside " +
                    (challenge ? std::string("the challenge levels") : "map " + std::to_string(map)) + " (" +
                    std::to_string(mapFirst) + "-" + std::to_string(mapLast) + ")");
            }
            // `seen` spans the whole plan, so a repeat is also caught when two sections have
            // overlapping ranges.
            if (auto it = seen.find(level); it != seen.end()) {
                throw PlanError(here + "level " + std::to_string(level) +
                                " is planned twice (first at line " + std::to_string(it->second) + ")");
            }
            seen[level] = lineNo;
            // Works on a copy, so a level's own pairs do not leak into the next level.
            Values values = current;
            Set(values, rest, here, lineNo);
            plan.levels.push_back(Resolve(level, lineNo, map, values, source));
        }
    }
    // Checked after the loop because the seed statement may stand on any line. Levels stay in file
    // order, not sorted by number.
    if (!seenSeed) throw PlanError(source + ": no seed statement");
    return plan;
}

}  // namespace levelgen
