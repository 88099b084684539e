/*
 * Compiles the tutorial step and hook tables into maps looked up by level and step or by event.
 * Compile walks the rows; for each, a RowReader fetches and checks cells, and an ActionReader
 * splits the "do" cell into clauses and turns each into a GuideAction. A bad cell throws a
 * CellFault up to the row loop, which records it and goes on, so one pass reports at most one
 * fault per row. Levels with a fault are removed only after both tables have been read.
 */
#include "game/rules/GuideScript.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace hexpop {
namespace {

// Barrels are numbered from 0 in the tables (0..4), while the buttons below are numbered from 1
// (1..3).
constexpr int kBarrels = 5;
constexpr int kButtons = 3;
// "turned": half a turn about the screen axis (degrees).
constexpr float kTurned = 180.0f;
// A delayed step waits at most this long (seconds).
constexpr double kLongestLater = 60;
// A text key needs a cell in each of these columns to be accepted.
constexpr const char* kLanguageColumns[] = {"English", "Simplified_Chinese"};

// A cell that cannot be read: the message is complete.
struct CellFault {
    std::string message;
};

// A cell of blanks alone becomes the empty string, so it is treated like an empty cell by the
// callers.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Runs of whitespace count as one separator, so the result holds no empty words.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Reads the cells of one row; every failure names the table's file, the row and the column.
class RowReader {
public:
    // Table and key are kept as references and must outlive the reader.
    RowReader(const ConfigTable& t, const std::string& key) : table_(t), key_(key) {}

    // Marked noreturn so that functions with a result, such as EventOf, may end in a call to it.
    [[noreturn]] void Fail(const std::string& column, const std::string& why) const {
        throw CellFault{"Data/" + table_.Name() + " row \"" + key_ + "\" column \"" + column + "\": " + why};
    }

    // Only a missing cell is a fault here. An empty one comes back as "" and the caller decides
    // what it means.
    std::string Text(const std::string& column) const {
        const std::string* cell = table_.FindCell(key_, column);
        if (!cell) Fail(column, "missing");
        return Trim(*cell);
    }

    int Int(const std::string& column, int lo, int hi) const { return IntOf(column, Text(column), lo, hi); }

    // Takes text already fetched, so a caller can first test for special words such as "*" or
    // "+1". Both bounds are allowed values.
    int IntOf(const std::string& column, const std::string& text, int lo, int hi) const {
        int32_t v = 0;
        if (!ParseDecimalInt(text, v)) Fail(column, "\"" + text + "\" is not a whole number");
        if (v < lo || v > hi)
            Fail(column, std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
        return v;
    }

    // strtof stops at the first character it cannot use, so end must have reached the terminator:
    // "12x" fails although 12 was read. Empty text needs its own test because end is at the
    // terminator there too, and isfinite refuses "inf", "nan" and overflowing values.
    float Float(const std::string& column, const std::string& text) const {
        char* end = nullptr;
        const float v = std::strtof(text.c_str(), &end);
        if (text.empty() || *end != '\0' || !std::isfinite(v))
            Fail(column, "\"" + text + "\" is not a number");
        return v;
    }

    const std::string& key() const { return key_; }

private:
    const ConfigTable& table_;
    const std::string& key_;
};

class ActionReader {
public:
    ActionReader(const RowReader& row, const ConfigTable* language, int pictures)
        : row_(row), language_(language), pictures_(pictures) {}

    // Clauses are separated by ";" and empty ones are skipped, so "shoot off;;finger show" gives
    // two actions and a blank cell gives an empty list without a fault.
    std::vector<GuideAction> Read(const std::string& column) {
        // Remembered for Fail and for the calls to row_.Float, which name the column in their
        // messages.
        column_ = column;
        std::vector<GuideAction> out;
        std::string cell = row_.Text(column);
        size_t start = 0;
        while (start <= cell.size()) {
            size_t end = cell.find(';', start);
            if (end == std::string::npos) end = cell.size();
            const std::vector<std::string> w = Words(cell.substr(start, end - start));
            if (!w.empty()) out.push_back(Clause(w));
            // For the last clause end is cell.size(), so start becomes one more than the size and
            // the loop stops.
            start = end + 1;
        }
        return out;
    }

private:
    // Rejoins the words with single spaces, so the message shows which clause of the cell failed.
    [[noreturn]] void Fail(const std::vector<std::string>& w, const std::string& why) const {
        std::string clause;
        for (const std::string& s : w) clause += (clause.empty() ? "" : " ") + s;
        row_.Fail(column_, "\"" + clause + "\": " + why);
    }

    // Run before w[1] or later words are read, since an index past the end of the vector is
    // undefined.
    void Count(const std::vector<std::string>& w, size_t lo, size_t hi) const {
        if (w.size() < lo || w.size() > hi) Fail(w, "wrong number of words");
    }

    // Reads w[1] unchecked: callers must have made sure that there are at least two words.
    bool OnOff(const std::vector<std::string>& w, const char* on, const char* off) const {
        if (w[1] == on) return true;
        if (w[1] == off) return false;
        Fail(w, std::string("expected ") + on + " or " + off);
    }

    int Number(const std::vector<std::string>& w, const std::string& text, int lo, int hi) const {
        int32_t v = 0;
        if (!ParseDecimalInt(text, v) || v < lo || v > hi)
            Fail(w, "\"" + text + "\" is not a number in " + std::to_string(lo) + ".." + std::to_string(hi));
        return v;
    }

    // Returns the key, not its text. With no language table, or an empty one, the key is accepted
    // unchecked.
    std::string Key(const std::vector<std::string>& w, const std::string& key) const {
        if (!language_ || language_->Empty()) return key;
        for (const char* col : kLanguageColumns)
            if (!language_->FindCell(key, col))
                Fail(w, "\"" + key + "\" has no " + col + " text in Language");
        return key;
    }

    // The words from index `from` on are barrel numbers, and at least one is required.
    // "barrelfinger show 0 3" with from = 2 gives {0, 3}; order and repeats are kept.
    std::vector<int> Barrels(const std::vector<std::string>& w, size_t from) const {
        if (w.size() <= from) Fail(w, "no barrel named");
        std::vector<int> out;
        for (size_t i = from; i < w.size(); ++i) out.push_back(Number(w, w[i], 0, kBarrels - 1));
        return out;
    }

    // Sets only the fields the verb uses; the rest keep the defaults of GuideAction. The list of
    // words must not be empty, which Read ensures.
    GuideAction Clause(const std::vector<std::string>& w) const {
        using Op = GuideAction::Op;
        GuideAction a;
        const std::string& verb = w[0];
        if (verb == "small") {
            Count(w, 2, 2);
            a.op = Op::Small;
            a.key = Key(w, w[1]);
        } else if (verb == "big") {
            Count(w, 3, 3);
            a.op = Op::Big;
            a.key = Key(w, w[1]);
            a.number = Number(w, w[2], 0, pictures_ - 1);
        } else if (verb == "closesmall") {
            Count(w, 1, 1);
            a.op = Op::CloseSmall;
        } else if (verb == "shoot") {
            Count(w, 2, 2);
            a.op = Op::Shoot;
            a.on = OnOff(w, "on", "off");
        } else if (verb == "finger") {
            Count(w, 2, 2);
            a.op = Op::Finger;
            a.on = OnOff(w, "show", "hide");
        } else if (verb == "arrow") {
            // Handled before Count, because a position needs at least three words and "arrow hide"
            // has two.
            if (w.size() == 2 && w[1] == "hide") {
                a.op = Op::ArrowHide;
                return a;
            }
            Count(w, 3, 5);
            a.op = Op::Arrow;
            a.at = {row_.Float(column_, w[1]), row_.Float(column_, w[2])};
            // The optional words may come in either order. "arrow 10 -20 turned add3" gives at
            // (10, -20), rotation 180 and add3 set; if two words give a rotation, the last one
            // wins.
            for (size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "turned")
                    a.rotation = kTurned;
                else if (w[i] == "add3")
                    a.add3 = true;
                else
                    a.rotation = row_.Float(column_, w[i]);
            }
        } else if (verb == "arrowbutton") {
            Count(w, 2, 2);
            a.op = Op::ArrowButton;
            a.number = Number(w, w[1], 1, kButtons);
        } else if (verb == "barrelfinger") {
            if (w.size() < 2) Fail(w, "expected show or hide");
            a.op = Op::BarrelFinger;
            a.on = OnOff(w, "show", "hide");
            a.barrels = Barrels(w, 2);
        } else if (verb == "ownfinger") {
            if (w.size() < 2 || w[1] != "hide") Fail(w, "expected hide");
            a.op = Op::OwnFinger;
            a.barrels = Barrels(w, 2);
        } else if (verb == "fill") {
            a.op = Op::Fill;
            a.barrels = Barrels(w, 1);
        } else if (verb == "maxguide") {
            Count(w, 1, 1);
            a.op = Op::MaxGuide;
        } else if (verb == "step") {
            Count(w, 2, 2);
            a.op = Op::Step;
            a.number = Number(w, w[1], 1, 1000);
        } else if (verb == "later") {
            Count(w, 2, 2);
            a.op = Op::Later;
            a.seconds = row_.Float(column_, w[1]);
            // Zero is refused and exactly 60 is accepted.
            if (!(a.seconds > 0 && a.seconds <= kLongestLater)) Fail(w, "a wait of 0 to 60 seconds");
        } else {
            Fail(w, "unknown action \"" + verb + "\"");
        }
        return a;
    }

    const RowReader& row_;
    const ConfigTable* language_;
    int pictures_;
    std::string column_;
};

// Names must match exactly, including case; any other text is a fault of the "event" column.
GuideHookRule::Event EventOf(const RowReader& row, const std::string& text) {
    using E = GuideHookRule::Event;
    static const std::pair<const char*, E> kEvents[] = {
        {"shoot", E::Shoot},           {"swap", E::Swap},
        {"skillok", E::SkillOk},       {"useskill", E::UseSkill},
        {"openskill", E::OpenSkillUI}, {"downskill", E::DownSkill},
    };
    for (const auto& [name, e] : kEvents)
        if (text == name) return e;
    row.Fail("event", "unknown event \"" + text + "\"");
}

}  // namespace

GuideScript GuideScript::Compile(const ConfigTable& steps, const ConfigTable& hooks,
                                 const ConfigTable* language, int pictures,
                                 std::vector<std::string>& faults) {
    GuideScript s;
    std::set<int> broken;
    // A row whose level cannot be read breaks nothing else: it belongs to no level.
    auto fault = [&](const CellFault& f, int level) {
        // Stored twice: the script keeps its own list, and the caller's list is appended to, not
        // cleared.
        s.faults_.push_back(f.message);
        faults.push_back(f.message);
        if (level > 0) broken.insert(level);
    };
    for (const std::string& key : steps.Keys()) {
        if (key.empty()) continue;
        const RowReader row(steps, key);
        // Stays 0 until the level cell has been read, which is how the handler knows that the row
        // belongs to no level.
        int level = 0;
        try {
            level = row.Int("level", 1, 1 << 30);
            const int step = row.Int("step", 1, 1000);
            // This creates the level's entry even if the rest of the row fails. The handler then
            // marks the level broken, and the final loop erases the entry.
            auto& byStep = s.levels_[level];
            if (byStep.count(step))
                row.Fail("step",
                         "level " + std::to_string(level) + " has step " + std::to_string(step) + " twice");
            byStep[step] = ActionReader(row, language, pictures).Read("do");
        } catch (const CellFault& f) {
            fault(f, level);
        }
    }
    for (const std::string& key : hooks.Keys()) {
        if (key.empty()) continue;
        const RowReader row(hooks, key);
        GuideHookRule r;
        try {
            r.level = row.Int("level", 1, 1 << 30);
            r.event = EventOf(row, row.Text("event"));
            const std::string step = row.Text("step");
            r.step = step == "*" ? GuideHookRule::kAnyStep : row.IntOf("step", step, 1, 1000);
            const std::string next = row.Text("next");
            // Three cases: "+1" gives Plus, "7" gives Set with nextStep 7, and an empty cell
            // leaves the default Keep. "+1" must be tested before the number is parsed.
            if (next == "+1") {
                r.next = GuideHookRule::Next::Plus;
            } else if (!next.empty()) {
                r.next = GuideHookRule::Next::Set;
                r.nextStep = row.IntOf("next", next, 1, 1000);
            }
            r.run = row.IntOf("run", row.Text("run"), 0, 1) == 1;
            r.actions = ActionReader(row, language, pictures).Read("do");
            // Reached only when every cell of the row was read, so a faulty row leaves no partial
            // rule behind.
            s.rules_[r.event].push_back(std::move(r));
        } catch (const CellFault& f) {
            fault(f, r.level);
        }
    }
    // One bad row in either table costs the level both its steps and its hook rules: a level 7
    // with sound steps and one faulty hook ends up with neither. The set makes broken_ ascending
    // and free of repeats, however many faults a level has.
    for (int level : broken) {
        s.levels_.erase(level);
        for (auto& [event, rules] : s.rules_)
            std::erase_if(rules, [level](const GuideHookRule& r) { return r.level == level; });
        s.broken_.push_back(level);
    }
    return s;
}

// A step whose "do" cell is empty gives a pointer to an empty list, unlike a step without a row,
// which gives null. The pointer refers into this script and must not outlive it.
const std::vector<GuideAction>* GuideScript::Step(int level, int step) const {
    const auto l = levels_.find(level);
    if (l == levels_.end()) return nullptr;
    const auto st = l->second.find(step);
    return st == l->second.end() ? nullptr : &st->second;
}

// The shared empty list lets an event without rules be returned by reference, so callers can loop
// without a null test.
const std::vector<GuideHookRule>& GuideScript::Rules(GuideHookRule::Event e) const {
    static const std::vector<GuideHookRule> kNone;
    const auto it = rules_.find(e);
    return it == rules_.end() ? kNone : it->second;
}

}  // namespace hexpop
