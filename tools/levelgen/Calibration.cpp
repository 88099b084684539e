/*
 * Turns the text of a calibration file into a map from level number to its measurements. Read
 * loads the text and passes it to Parse, which works line by line and stores an entry only after
 * the whole line has passed its checks. The first fault throws, so a caller never receives a
 * partly read calibration.
 */
#include "Calibration.h"

#include <sstream>

#include "LevelPlan.h"
#include "PlanText.h"

namespace levelgen {
namespace {

bool ToInt(std::string_view s, int& out) {
    return PlanText::ToInt(s, out);
}

}  // namespace

Calibration Calibration::Read(const std::string& path) {
    return Parse(PlanText::Read(path), path);
}

Calibration Calibration::Parse(std::string_view text, const std::string& source) {
    Calibration cal;
    cal.source_ = source;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Everything from the # on is dropped. A line left blank is skipped but still counted, so
        // error messages keep the file's own line numbers.
        if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::string head;
        if (!(words >> head)) continue;
        const std::string here = source + ":" + std::to_string(lineNo) + ": ";
        Measured m;
        m.line = lineNo;
        if (!ToInt(head, m.level) || m.level < 1)
            throw PlanError(here + "\"" + head + "\" is not a level number");
        if (auto it = cal.entries_.find(m.level); it != cal.entries_.end()) {
            throw PlanError(here + "level " + head + " is listed twice (first at line " +
                            std::to_string(it->second.line) + ")");
        }
        bool haveNeed = false, haveShots = false;
        for (std::string w; words >> w;) {
            const size_t eq = w.find('=');
            const std::string key = w.substr(0, eq);
            // A word without = becomes a key with an empty value. The test is needed because npos
            // + 1 wraps to 0, which would make the whole word its own value.
            const std::string value = eq == std::string::npos ? "" : w.substr(eq + 1);
            auto bad = [&] { return PlanError(here + key + ": bad value \"" + value + "\""); };
            if (key == "board") {
                if (value.size() != 16) throw bad();
                m.board = value;
            } else if (key == "need") {
                if (!ToInt(value, m.need) || m.need < 1) throw bad();
                haveNeed = true;
            } else if (key == "shots") {
                if (!ToInt(value, m.shots) || m.shots < 1) throw bad();
                haveShots = true;
            } else if (key == "stars") {
                // For 10/14/20 the slashes are at 2 and 5, so the middle number is the two
                // characters from 3. The thresholds must be above zero and strictly rising; equal
                // slash positions mean that only two numbers were given.
                const size_t a = value.find('/'), b = value.rfind('/');
                if (a == std::string::npos || a == b || !ToInt(value.substr(0, a), m.stars[0]) ||
                    !ToInt(value.substr(a + 1, b - a - 1), m.stars[1]) ||
                    !ToInt(value.substr(b + 1), m.stars[2]) || m.stars[0] <= 0 || m.stars[1] <= m.stars[0] ||
                    m.stars[2] <= m.stars[1]) {
                    throw bad();
                }
                m.hasStars = true;
            } else if (key == "wins") {
                m.wins = value;
            } else {
                throw PlanError(here + "unknown key \"" + key + "\"");
            }
        }
        // Stars mean nothing without the budget they were measured at, so they require shots=. A
        // provisional entry passes with board= and need= alone.
        if (m.board.empty() || !haveNeed || (m.hasStars && !haveShots)) {
            throw PlanError(here + "a level needs board= and need= (and shots= with its stars)");
        }
        cal.entries_[m.level] = m;
    }
    return cal;
}

// The pointer leads into this object's map, so it must not outlive the Calibration. Null means the
// level has no entry.
const Measured* Calibration::Find(int level) const {
    auto it = entries_.find(level);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace levelgen
