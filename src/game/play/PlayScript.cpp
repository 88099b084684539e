/*
 * Turns the text of a script into a list of commands without running them. Each line loses its
 * comment, is split on whitespace, and its first word picks the branch that checks the arguments
 * and fills the command. The first bad line throws a ScriptError, so the caller gets the whole
 * list or nothing.
 */
#include "game/play/PlayScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "game/bubbles/BubbleObjKinds.h"

namespace hexpop {

namespace {

// The entire string must be consumed, so "12x" fails; the finite test also turns away "inf", "nan"
// and overflows such as "1e999". On failure out may already have been overwritten.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Goes through a double, so "3.0" and "1e2" are accepted as 3 and 100 while "2.5" is not. The
// limit of one million keeps the cast within int, and out is left alone on failure.
bool ParseInt(const std::string& s, int& out) {
    double d = 0;
    if (!ParseNumber(s, d) || d != std::floor(d) || std::fabs(d) > 1e6) return false;
    out = static_cast<int>(d);
    return true;
}

}  // namespace

std::vector<PlayScript::Command> PlayScript::Parse(const std::string& text, const std::string& source) {
    std::vector<Command> out;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the numbers in errors match the
        // file.
        ++line;
        // A "#" also cuts in the middle of a word: "shoot 90#left" reads as "shoot 90".
        if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        // Builds the exception and leaves the throw to the caller; line and source are captured by
        // reference, so the message carries the current line.
        auto fail = [&](const std::string& why) -> ScriptError {
            return ScriptError(source + " line " + std::to_string(line) + ": " + why);
        };
        Command c;
        c.line = line;
        const std::string& op = w[0];
        if (op == "shoot") {
            if (w.size() < 2 || w.size() > 3) throw fail("expected \"shoot DEG [KEY]\"");
            c.type = Command::Type::Shoot;
            if (!ParseNumber(w[1], c.degrees)) throw fail("\"" + w[1] + "\" is not an angle in degrees");
            if (w.size() == 3) {
                c.key = w[2];
                // Looking the key up here reports a misspelt one with its line number before any
                // command has run.
                if (!BubbleObjKinds::Instance().Find(c.key))
                    throw fail("\"" + c.key + "\" is not a key of the Bubble table");
            }
        } else if (op == "swap") {
            if (w.size() != 1) throw fail("\"swap\" takes no argument");
            c.type = Command::Type::Swap;
        } else if (op == "barrel") {
            // The word count is tested first because w[1] exists only when there are two words;
            // the other commands with arguments rely on the same order.
            if (w.size() != 2 || !ParseInt(w[1], c.barrel) || c.barrel < 1 || c.barrel > 5)
                throw fail("expected \"barrel I\" with I from 1 to 5");
            c.type = Command::Type::Barrel;
        } else if (op == "booster") {
            if (w.size() != 2 || !ParseInt(w[1], c.booster) || c.booster < 1 || c.booster > 3)
                throw fail("expected \"booster N\" with N from 1 to 3");
            c.type = Command::Type::Booster;
        } else if (op == "guide") {
            if (w.size() != 1) throw fail("\"guide\" takes no argument");
            c.type = Command::Type::Guide;
        } else if (op == "wait") {
            // Zero is a valid wait, and so is exactly kMaxWait.
            if (w.size() != 2 || !ParseNumber(w[1], c.seconds) || c.seconds < 0 || c.seconds > kMaxWait)
                throw fail("expected \"wait SECONDS\" with 0 to " +
                           std::to_string(static_cast<int>(kMaxWait)) + " seconds");
            c.type = Command::Type::Wait;
        } else {
            throw fail("unknown command \"" + op + "\" (shoot, swap, barrel, booster, guide, wait)");
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace hexpop
