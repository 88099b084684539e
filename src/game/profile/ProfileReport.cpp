/*
 * Turns a preference store into a tab-separated listing or an integrity verdict, writing only to
 * the stream it is given.
 */
#include "game/profile/ProfileReport.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace hexpop {
namespace {

std::string Quoted(const std::string& s) {
    // The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw
    // and end the listing at the first bad string.
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool NeedsQuotes(const std::string& key) {
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // would count as control characters.
    return key.empty() || std::any_of(key.begin(), key.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}

}  // namespace

void ProfileReport::Show(const eng::Prefs& prefs, std::ostream& out) {
    std::string text;
    for (const eng::PrefEntry& e : prefs.All()) {
        text += NeedsQuotes(e.key) ? Quoted(e.key) : e.key;
        text += '\t';
        text += eng::PrefTypeName(e.type());
        text += '\t';
        text += e.type() == eng::PrefType::String ? Quoted(std::get<std::string>(e.value))
                                                  : eng::PrefValueText(e.value);
        text += '\n';
    }
    // The text is built first and written in one go, so an exception while formatting leaves no
    // partial listing.
    out << text;
}

bool ProfileReport::Check(const eng::Prefs& prefs, std::ostream& out) {
    const auto problems = prefs.Check();
    if (problems.empty()) {
        out << "ok: " << prefs.File() << " (" << prefs.Count() << " keys)\n";
        return true;
    }
    for (const std::string& p : problems) out << prefs.File() << ": " << p << '\n';
    return false;
}

}  // namespace hexpop
